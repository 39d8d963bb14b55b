#pragma once
// The 3D Christmas tree of the showcase: ornaments and photo frames wound on two spirals
// around a cone, a star on top, lights near the photos, and a stage with a grid floor and a
// spotlight. Every frame it morphs between the tree and a scattered gallery, turns, lets a
// scattered photo be tapped open in a close-up panel, drives the tree's and the snow's effect
// graphs, and, once the gallery is full and the event gives the signal, lights the tree up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/scene3d/MaterialPropertyBlock.h"
#include "engine/scene3d/Quaternion.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Camera3D;
class CanvasGroup;
class EffectGraph;
class GameObject;
class Image;
class Light;
class MeshRenderer;
class RawImage;
class RectTransform;
class Text;
class Transform3D;
}  // namespace engine

class TreeVFXController : public engine::Behaviour {
  public:
    enum class UIState { Closed = 0, Opening = 1, Open = 2, Closing = 3 };

    struct SpiralSettings {
        bool active = true;
        int count = 20;
        float turns = 4;
        float radiusScale = 1.2f;
        float heightOffset = 0.5f;
        float maxHeightRatio = 0.85f;
        float phaseOffset = 0;  // degrees
        float itemScale = 1;
        bool faceCamera = false;
        engine::Vector3 rotationOffset;  // degrees
        bool reverseLayout = false;
        engine::Vector3 positionRandomness;
        engine::Vector3 rotationRandomness;  // degrees
    };

    struct ItemData {
        engine::Ref<engine::Transform3D> transform;
        engine::Vector3 treePos;
        engine::Quaternion treeRot;
        engine::Vector3 scatterPos;
        engine::Quaternion scatterRot;
        engine::Vector3 spinAxis;
        float spinSpeed = 0;  // degrees a second
        bool faceCamera = false;
        engine::Vector3 rotationOffset;
        bool isPhoto = false;
        engine::Vector3 originalScale{1, 1, 1};
        engine::TexturePtr texture;
        CGraphDataPtr GraphData;  // not set
    };

    static inline engine::Ref<TreeVFXController> ShareInstance;
    static const std::string HeightProp, RadiusProp, MorphProp, ScatterRadiusProp, SpinSpeedProp,
        SnowRateProp, SnowTurbulenceProp;

    engine::Ref<engine::Camera3D> TreeCamera;
    // Tree shape.
    float height = 5;
    float baseRadius = 1.5f;
    float rotationSpeed = 10;
    bool enableRotationInEditor = false;
    // Scatter.
    float scatterRadius = 15;
    float photoscatterRadius = 2;
    float morphDuration = 2;
    float scatterRotateSpeed = 50;
    float photoScatterRotateSpeed = 10;
    float photoScatterScale = 0.5f;
    engine::AnimationCurve morphCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float morphProgress = 0;
    float targetMorph = 0;
    // Close-up.
    bool enableInteraction = true;
    engine::Ref<engine::GameObject> inspectUIRoot;
    engine::Ref<engine::RectTransform> inspectContentRoot;
    engine::Ref<engine::RawImage> inspectDisplayImage;
    engine::Ref<engine::RectTransform> inspectFrameRect;
    float uiFrameWidthThickness = 80;
    float uiFrameHeightThickness = 70;
    float maxScreenRatio = 0.8f;
    float uiAnimDuration = 0.5f;
    engine::AnimationCurve uiPopupCurve{{{0, 0, 0, 0}, {0.7f, 1.05f, 0, 0}, {1, 1, 0, 0}}};
    bool isInspecting = false;
    UIState currentUiState = UIState::Closed;
    float uiAnimTimer = 0;
    engine::Ref<engine::CanvasGroup> uiCanvasGroup;
    engine::Ref<engine::RectTransform> activeAnimTarget;
    // Stage.
    bool enableStage = true;
    bool rotateStage = false;
    float stageRadius = 20;
    float stageOffsetY = -2;
    float stageRotationY = 16;
    engine::MaterialPtr customFloorMaterial;
    bool useGrid = true;
    bool receiveShadows = false;
    engine::Color floorBaseColor{0.12f, 0.12f, 0.15f, 1};
    engine::Color gridColor{0.3f, 0.3f, 0.3f, 1};
    int gridDensity = 10;
    int gridLineThickness = 1;
    bool addStageSpotlight = true;
    // Star. Templates are resource paths of the engine's object templates; empty: none.
    std::string starPrefab;
    float starHeightOffset = 0.5f;
    float starScale = 1.5f;
    engine::MaterialPtr starDormantMat, starActiveMat;
    engine::Ref<engine::MeshRenderer> starRenderer;
    engine::Color starEmissionColor{2, 1.2f, 0, 2};
    float starPulseSpeed = 3;
    engine::Vector2 starEmissionIntensity{1.5f, 4};
    std::shared_ptr<engine::MaterialPropertyBlock> starProps;
    // Ornaments.
    SpiralSettings ornamentSpiral = [] {
        SpiralSettings s;
        s.count = 40, s.turns = 5, s.radiusScale = 1.1f, s.maxHeightRatio = 0.9f,
        s.itemScale = 0.8f;
        return s;
    }();
    std::string ornamentPrefab, sparklePrefab;
    engine::MaterialPtr redMaterial, goldMaterial;
    float ornamentMetallic = 0.95f;
    float ornamentSmoothness = 0.85f;
    // Photos.
    SpiralSettings photoSpiral = [] {
        SpiralSettings s;
        s.count = 12, s.turns = 3.5f, s.radiusScale = 1.3f, s.itemScale = 1.5f,
        s.maxHeightRatio = 0.8f;
        s.phaseOffset = 180, s.rotationRandomness = {5, 10, 15};
        return s;
    }();
    std::string photoPrefab;
    float frameBaseWidth = 2;
    float frameBaseHeight = 2.5f;
    bool fixTextureRotation = false;
    float canvasMetallic = 0;
    float canvasSmoothness = 0.2f;
    engine::TexturePtr emptySlotTexture;
    std::vector<engine::TexturePtr> galleryTextures;
    // Lights.
    int proxyLightCount = 8;
    float proxyLightIntensity = 2;
    float proxyLightRange = 5;
    engine::Color proxyLightColor{1, 0.9f, 0.6f, 1};
    engine::Color baseLightColor{0.1f, 0.2f, 0.4f, 1};
    float baseLightIntensity = 0.5f;
    engine::Color photoLightColor{1, 0.95f, 0.8f, 1};
    float photoLightIntensity = 1.2f;
    float photoLightRange = 4;
    // Snow.
    engine::Ref<engine::EffectGraph> snowVFX;
    int snowRate = 200;
    float snowTurbulence = 0.5f;
    // Progress UI.
    engine::Ref<engine::GameObject> btnExpand, iconShowProgress;
    engine::Ref<engine::Image> iconFillProgress;
    engine::Ref<engine::Text> textProgress;

    bool autoRebuild = true;
    engine::Ref<engine::EffectGraph> vfx;
    std::vector<ItemData> allItems;
    std::vector<engine::Ref<engine::Light>> generatedLights;
    engine::Ref<engine::Transform3D> itemsRoot, ballRoot;
    engine::Texture2DPtr cachedGridTexture;
    float lightFactor = 0;
    float lightDelay = 3;
    float lightTimeInterval = 0.5f;
    float lightUpFadeDuration = 1;
    float _lightTime = 0;
    bool _isLightTree = false;
    bool playLightTree = false;
    engine::Ref<engine::GameObject> StarInstance;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateGallery(const std::vector<engine::TexturePtr>& textures);
    void RebuildSpirals();
    void ShowInspectUI(const ItemData& item);
    void CloseInspectUI();
    void UpdateItemsTransform(float t, float dt);
    void UpdateFacing();
    void UpdateVFXProperties();
    using CreateAction = std::function<void(engine::Vector3, engine::Quaternion, int)>;
    void GenerateSpiralSequence(const SpiralSettings& settings, const CreateAction& createAction);
    void AddItemData(engine::Transform3D* t, engine::Vector3 treePos, engine::Quaternion treeRot,
                     const SpiralSettings* settings, float baseSpinSpeed, bool isPhoto,
                     engine::TexturePtr tex);
    void GenerateProxyLights();
    void GenerateStage();
    engine::Texture2DPtr CreateGridTexture(int size, int lines, engine::Color bg,
                                           engine::Color line);

    // The point of the spiral at parameter t in 0..1, local to the controller.
    engine::Vector3 SpiralPoint(const SpiralSettings& s, float t) const;
    // The artwork's width over height for a picture id: 1 when the catalogue does not know it.
    static float ArtworkAspect(const std::string& graphId);
    // The light-up factor of light k now (1 when no light-up is running).
    float LightUpFactor(int k) const;

  private:
    void AnimateInspectUI(float dt);
    void HandlePhotoTap();
    void PlaceOrnament(engine::Vector3 p, engine::Quaternion r, int k);
    void PlacePhoto(engine::Vector3 p, engine::Quaternion r, int k);
    void DestroyGeneratedLights();
    void ApplyProgressUI();
    bool starLit_ = false;  // the light-up has reached the star since the last rebuild
};
