/*
 * Lays out ornaments, photos and a star on a cone-shaped tree and moves them each frame between
 * their tree places and random scattered ones. UpdateGallery leads to RebuildSpirals, which
 * destroys the old objects and fills allItems, the list that Update, the photo lights and the tap
 * handling then read. Update advances the morph, writes the item poses, then turns the tree and
 * drives the lights, so later steps can correct what earlier ones wrote. A tap on a scattered
 * photo opens the close-up panel, whose small state machine is also stepped from Update. Generated
 * objects belong to the controller and last until the next rebuild.
 */
#include "events/holiday/TreeVFXController.h"

#include <algorithm>
#include <cmath>
#include <random>

#include <fmt/format.h>

#include "content/TKGameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/EffectGraph.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/Noise.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Primitives.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "events/holiday/HolidayUI.h"

using namespace engine;

// These strings have to match the properties exposed by the effect graphs. Each write is preceded
// by a HasFloat or HasInt check, so a graph without the property is passed over.
const std::string TreeVFXController::HeightProp = "TreeHeight";
const std::string TreeVFXController::RadiusProp = "BaseRadius";
const std::string TreeVFXController::MorphProp = "MorphFactor";
const std::string TreeVFXController::ScatterRadiusProp = "ScatterRadius";
const std::string TreeVFXController::SpinSpeedProp = "SpinSpeedMultiplier";
const std::string TreeVFXController::SnowRateProp = "SnowRate";
const std::string TreeVFXController::SnowTurbulenceProp = "SnowTurbulence";

namespace {

std::mt19937& Rng() {
    return Random::Current().Generator();
}

// An empty or reversed range returns lo without drawing a number, because the standard
// distribution requires lo <= hi. A randomness of 0 on one axis therefore gives exactly 0.
float Uniform(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(Rng());
}

// Draws points in the enclosing cube until one falls inside the sphere, which keeps the density
// even. About half the draws are accepted, so two tries are typical.
Vector3 InsideUnitSphere() {
    Vector3 p;
    do p = {Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1)};
    while (p.SqrMagnitude() > 1);
    return p;
}

// Points very near the centre are drawn again, since normalizing them would divide by almost zero.
Vector3 OnUnitSphere() {
    Vector3 p;
    do p = InsideUnitSphere();
    while (p.SqrMagnitude() < 1e-6f);
    return p.Normalized();
}

// Compares the squared length, so the threshold corresponds to a length of 0.00001.
bool IsZero(Vector3 v) {
    return v.SqrMagnitude() < 1e-10f;
}

// Eases in and out with zero slope at both ends; input outside 0 to 1 is clamped first. For
// example 0.25 gives 0.1875 - 0.03125 = 0.15625.
float SmoothStep01(float x) {
    float c = Mathf::Clamp01(x);
    return 3 * c * c - 2 * c * c * c;
}

// A child object by name, one level down.
GameObject* ChildNamed(GameObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    // Children already being destroyed are passed over, so a caller never picks up an object that
    // is about to vanish.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (GameObject* c = parent->Child(i); c->name() == name && !c->IsDestroying()) return c;
    return nullptr;
}

// The child of the controller by name, made (at identity) when missing.
Transform3D* FindOrCreateChild(GameObject* parent, const std::string& name) {
    GameObject* o = ChildNamed(parent, name);
    if (!o) o = GameObject::Create(name, parent);
    return Transform3D::Of(o);
}

// The position is local to parent, so the light follows the tree as it turns. With pixel false the
// render mode stays at the component's default.
Light* MakePointLight(const std::string& name, Transform3D* parent, Vector3 at, float range,
                      float intensity, Color color, bool pixel) {
    GameObject* o = GameObject::Create(name, parent->gameObject());
    Transform3D::Of(o)->SetLocalPosition(at);
    auto* l = o->AddComponent<Light>();
    l->type = LightType::Point;
    l->range = range;
    l->intensity = intensity;
    l->color = color;
    l->shadows = LightShadows::None;
    if (pixel) l->renderMode = LightRenderMode::ForcePixel;
    return l;
}

}  // namespace

void TreeVFXController::Awake() {
    ShareInstance = this;
}

void TreeVFXController::OnDestroy() {
    // Clears the shared pointer only while it still names this object; another controller may have
    // taken it over in its own Awake.
    if (ShareInstance.Get() == this) ShareInstance = nullptr;
}

void TreeVFXController::OnEnable() {
    Engine::Get().targetFrameRate = 60;
    vfx = gameObject()->GetComponent<EffectGraph>();
    // Starting with the target equal to the current progress keeps the tree still until something
    // sets another target.
    targetMorph = morphProgress;
    if (!starProps) starProps = std::make_shared<MaterialPropertyBlock>();
    if (GameObject* root = inspectUIRoot.Get()) {
        auto* group = root->GetComponent<CanvasGroup>();
        uiCanvasGroup = group ? group : root->AddComponent<CanvasGroup>();
        // The popup scales the outermost element available: the content root, else the frame, else
        // the image itself. With none of them set, only the fade is seen.
        if (inspectContentRoot)
            activeAnimTarget = inspectContentRoot;
        else if (inspectFrameRect)
            activeAnimTarget = inspectFrameRect;
        else if (inspectDisplayImage)
            activeAnimTarget = RectOf(inspectDisplayImage.Get());
        // The panel starts hidden, and the state is set to match, because AnimateInspectUI does
        // nothing while Closed and would not hide it.
        root->SetActive(false);
        currentUiState = UIState::Closed;
    }
    UpdateVFXProperties();
}

// Keeps its own copy of the list and rebuilds the whole tree, so item references held from before
// the call are no longer valid.
void TreeVFXController::UpdateGallery(const std::vector<TexturePtr>& textures) {
    galleryTextures = textures;
    RebuildSpirals();
}

// Maps t from 0 to 1 onto a rising spiral: y goes from heightOffset to height * maxHeightRatio
// while the radius shrinks linearly towards the tip. The floor of 0.1, applied before radiusScale,
// keeps items off the axis near the top. height must not be zero, as it divides y.
Vector3 TreeVFXController::SpiralPoint(const SpiralSettings& s, float t) const {
    float startH = s.heightOffset, effH = height * s.maxHeightRatio - s.heightOffset;
    float y = startH + effH * t;
    float angle = s.phaseOffset * Mathf::PI / 180 + s.turns * t * 2 * Mathf::PI;
    float r = s.radiusScale * std::max(0.1f, baseRadius * (1 - y / height));
    return {std::cos(angle) * r, y, std::sin(angle) * r};
}

// Spaces items evenly by distance along the curve rather than by t, which would crowd them where
// the spiral is narrow. The curve is sampled at 201 points with running lengths, and each item's
// distance is looked up in that table. The callback gets the local position, the rotation and the
// index k.
void TreeVFXController::GenerateSpiralSequence(const SpiralSettings& s,
                                               const CreateAction& create) {
    if (s.count <= 0) return;
    constexpr int kSegments = 200;
    Vector3 pts[kSegments + 1];
    float len[kSegments + 1];
    for (int i = 0; i <= kSegments; ++i) {
        pts[i] = SpiralPoint(s, float(i) / kSegments);
        len[i] = i == 0 ? 0 : len[i - 1] + Vector3::Distance(pts[i], pts[i - 1]);
    }
    float total = len[kSegments];
    // The angle of the cone's side, used to tilt items so that they lie along it. A radius of 3
    // and a height of 6 give about -26.6 degrees.
    float slope = -std::atan2(baseRadius, height) * Mathf::Rad2Deg;
    for (int k = 0; k < s.count; ++k) {
        // Five items get fractions 0, 0.25, 0.5, 0.75 and 1. The max with 2 prevents a division by
        // zero when there is a single item.
        float f = float(k) / float(std::max(s.count, 2) - 1);
        if (s.reverseLayout) f = 1 - f;
        float d = total * f;
        Vector3 pos{0, 0, 0};
        for (int j = 0; j < kSegments; ++j)
            if (len[j] <= d && d <= len[j + 1]) {
                // Fraction of the way through the segment that contains d; the lower bound on the
                // divisor covers two samples that coincide.
                float u = Mathf::Clamp01((d - len[j]) / std::max(0.0001f, len[j + 1] - len[j]));
                pos = pts[j] + (pts[j + 1] - pts[j]) * u;
                break;
            }
        // Rounding can leave d slightly beyond the last table entry, where the search finds
        // nothing and pos would stay at the origin. The last item is therefore pinned to its end
        // of the curve.
        if (k == s.count - 1) pos = s.reverseLayout ? pts[0] : pts[kSegments];
        Quaternion rot;
        if (!s.faceCamera) {
            // Looks at the trunk axis, turns 180 degrees to face outward, then tilts by the slope.
            // The order matters, because each factor acts in the frame left by those before it.
            rot = Quaternion::LookRotation({-pos.x, 0, -pos.z}) * Quaternion::Euler(0, 180, 0) *
                  Quaternion::Euler(slope, 0, 0);
            if (!IsZero(s.rotationOffset)) rot = rot * Quaternion::Euler(s.rotationOffset);
            if (!IsZero(s.rotationRandomness)) {
                // The draws are separate statements because C++ leaves the evaluation order of
                // function arguments open; this fixes which axis gets which number.
                float a = Uniform(-s.rotationRandomness.x, s.rotationRandomness.x);
                float b = Uniform(-s.rotationRandomness.y, s.rotationRandomness.y);
                float c = Uniform(-s.rotationRandomness.z, s.rotationRandomness.z);
                rot = rot * Quaternion::Euler(a, b, c);
            }
            if (!IsZero(s.positionRandomness)) {
                float a = Uniform(-s.positionRandomness.x, s.positionRandomness.x);
                float b = Uniform(-s.positionRandomness.y, s.positionRandomness.y);
                float c = Uniform(-s.positionRandomness.z, s.positionRandomness.z);
                pos += Vector3{a, b, c};
            }
        }
        create(pos, rot, k);
    }
}

// Records both poses of an item and picks its random scatter place. The transform must already
// have its final scale, since UpdateItemsTransform writes originalScale back every frame.
void TreeVFXController::AddItemData(Transform3D* t, Vector3 treePos, Quaternion treeRot,
                                    const SpiralSettings* settings, float baseSpinSpeed,
                                    bool isPhoto, TexturePtr tex) {
    ItemData item;
    item.transform = t;
    item.treePos = treePos;
    item.treeRot = treeRot;
    item.faceCamera = settings && settings->faceCamera;
    item.rotationOffset = settings ? settings->rotationOffset : Vector3{};
    item.isPhoto = isPhoto;
    item.texture = std::move(tex);
    item.originalScale = t ? t->localScale() : Vector3{1, 1, 1};

    // Scattering goes outward from the middle of the trunk, along the item's own direction with a
    // little jitter. An item exactly at the centre has no direction and takes the jitter's alone.
    Vector3 c{0, height * 0.5f, 0};
    Vector3 v = treePos - c;
    float dist = v.Magnitude();
    Vector3 dir = dist > 0.00001f ? v / dist : Vector3{};
    dir = dir + InsideUnitSphere() * 0.2f;
    dir = dir.Magnitude() > 0.00001f ? dir.Normalized() : Vector3{};
    float R = scatterRadius, lo, spread;
    if (isPhoto) {
        R *= photoScatterScale;
        lo = std::max(dist + 0.5f, R * 0.6f);
        spread = 1;
    } else {
        lo = std::max(dist + 2, R * 0.5f);
        spread = 5;
    }
    // The lower bound is beyond the item's tree distance, so it moves outward. With an effective
    // radius of 10 and a distance of 3, a photo lands between 6 and 10 and another item between 5
    // and 10.
    float distance = Uniform(lo, std::max(lo + spread, R));
    item.scatterPos = c + dir * distance;
    // Items that would end up near or under the floor are lifted to at least 1.5 above it, with up
    // to 2 more at random so that they don't line up at one height.
    if (item.scatterPos.y < stageOffsetY + 1.5f)
        item.scatterPos.y = stageOffsetY + 1.5f + Uniform(0, 2);
    item.scatterRot = Quaternion::Random(Rng());
    item.spinAxis = OnUnitSphere();
    item.spinSpeed = Uniform(0.5f, 1.5f) * baseSpinSpeed;
    allItems.push_back(std::move(item));
}

// The references may already be empty if a light went away with its parent, so each is checked
// before its object is destroyed.
void TreeVFXController::DestroyGeneratedLights() {
    for (auto& l : generatedLights)
        if (Light* light = l.Get()) DestroyImmediate(light->gameObject());
    generatedLights.clear();
}

// Tears down the previous tree and builds the next from the current settings and gallery. Items
// come before the lights, which are derived from allItems, and the stage comes after the clearing,
// because it lives under the same root.
void TreeVFXController::RebuildSpirals() {
    for (auto& item : allItems)
        if (Transform3D* t = item.transform.Get()) DestroyImmediate(t->gameObject());
    allItems.clear();
    DestroyGeneratedLights();

    // The lighting show is available once the gallery has at least as many pictures as the photo
    // spiral has places; below that the progress widgets are shown.
    _isLightTree = static_cast<int>(galleryTextures.size()) >= photoSpiral.count;
    if (!itemsRoot) itemsRoot = FindOrCreateChild(gameObject(), "SpiralItemsRoot");
    if (Transform3D* b = ballRoot.Get()) DestroyImmediate(b->gameObject());
    ballRoot = FindOrCreateChild(gameObject(), "BallRoot");
    // Removes whatever is left under the root, including the old stage. The loop relies on
    // DestroyImmediate lowering ChildCount at once; a deferred destroy would never let it end.
    GameObject* items = itemsRoot->gameObject();
    while (items->ChildCount() > 0) DestroyImmediate(items->Child(items->ChildCount() - 1));

    if (ornamentSpiral.active && !ornamentPrefab.empty())
        GenerateSpiralSequence(ornamentSpiral,
                               [this](Vector3 p, Quaternion r, int k) { PlaceOrnament(p, r, k); });
    if (photoSpiral.active && !photoPrefab.empty())
        GenerateSpiralSequence(photoSpiral,
                               [this](Vector3 p, Quaternion r, int k) { PlacePhoto(p, r, k); });
    if (!starPrefab.empty()) {
        if (GameObject* star = Templates::Get().Instantiate(starPrefab, items)) {
            Transform3D* t = Transform3D::Of(star);
            Vector3 at{0, height + starHeightOffset, 0};
            t->SetLocalPose(at, Quaternion::Identity());
            t->SetLocalScale(Vector3::one() * starScale);
            StarInstance = star;
            starRenderer = star->GetComponentInChildren<MeshRenderer>(true);
            MeshRenderer* r = starRenderer.Get();
            if (r && starDormantMat) r->SetSharedMaterial(starDormantMat);
            // The star joins the item list too, so it scatters and returns with the others.
            // Without spiral settings it never turns to the camera.
            AddItemData(t, at, Quaternion::Identity(), nullptr, scatterRotateSpeed, false, nullptr);
        }
    }
    GenerateProxyLights();
    GenerateStage();
    // A rebuild returns the show to its start, so playLightTree has to be set again for the lights
    // to run.
    lightFactor = 0;
    _lightTime = 0;
    starLit_ = false;
    playLightTree = false;
    ApplyProgressUI();
}

void TreeVFXController::ApplyProgressUI() {
    // Each widget is the scene's to give; a missing one is reported and its step skipped.
    auto missing = [](const char* name) {
        Log::Warning(
            fmt::format("TreeVFXController: {} is not assigned; its step is skipped", name));
    };
    auto show = [&](Ref<GameObject>& o, const char* name, bool on) {
        if (GameObject* g = o.Get())
            g->SetActive(on);
        else
            missing(name);
    };
    // Exactly one of the two widgets is meant to be visible: the button for a full gallery, the
    // progress icon otherwise.
    show(btnExpand, "btnExpand", _isLightTree);
    show(iconShowProgress, "iconShowProgress", !_isLightTree);
    if (_isLightTree) return;
    // With 3 pictures and a goal of 12 the text reads 3/12 and the bar is filled to 0.25.
    int n = static_cast<int>(galleryTextures.size()), goal = photoSpiral.count;
    if (Text* t = textProgress.Get())
        t->SetText(fmt::format("{}/{}", n, goal));
    else
        missing("textProgress");
    if (Image* i = iconFillProgress.Get())
        i->SetFillAmount(goal > 0 ? float(n) / float(goal) : 0);
    else
        missing("iconFillProgress");
}

void TreeVFXController::PlaceOrnament(Vector3 p, Quaternion r, int k) {
    GameObject* o = Templates::Get().Instantiate(ornamentPrefab, ballRoot->gameObject());
    if (!o) return;
    Transform3D* t = Transform3D::Of(o);
    t->SetLocalPose(p, r);
    t->SetLocalScale(Vector3::one() * ornamentSpiral.itemScale);
    if (auto* mr = o->GetComponentInChildren<MeshRenderer>(true)) {
        // A material the scene did not give leaves the template's own.
        if (const MaterialPtr& m = k % 2 == 0 ? goldMaterial : redMaterial)
            mr->SetSharedMaterial(m);
        // The existing block is read first so that its other values survive. Using a block changes
        // this ornament only, not the material it shares with others.
        MaterialPropertyBlock b;
        mr->GetPropertyBlock(b);
        b.SetFloat("_Metallic", ornamentMetallic);
        b.SetFloat("_Smoothness", ornamentSmoothness);
        mr->SetPropertyBlock(b);
    }
    if (!sparklePrefab.empty())
        if (GameObject* s = Templates::Get().Instantiate(sparklePrefab, o))
            Transform3D::Of(s)->SetLocalPose({0, 0, 0}, Quaternion::Identity());
    AddItemData(t, p, r, &ornamentSpiral, scatterRotateSpeed, false, nullptr);
}

// The texture's name serves as the graph id here. No manager, no record or a size that is not
// positive counts as square, so callers can divide by the result.
float TreeVFXController::ArtworkAspect(const std::string& graphId) {
    TKGameManager* gm = TKGameManager::ShareInstance.Get();
    if (!gm) return 1;
    CGraphDataPtr e = gm->GetCGraphData(graphId);
    if (!e || e->SvgHeight <= 0 || e->SvgWidth <= 0) return 1;
    return e->SvgWidth / e->SvgHeight;
}

void TreeVFXController::PlacePhoto(Vector3 p, Quaternion r, int k) {
    int n = static_cast<int>(galleryTextures.size());
    GameObject* o = Templates::Get().Instantiate(photoPrefab, itemsRoot->gameObject());
    if (!o) return;
    Transform3D* t = Transform3D::Of(o);
    t->SetLocalPose(p, r);
    TexturePtr tex;
    float a = 1;
    // Places beyond the end of the gallery show the empty-slot texture and keep the neutral aspect
    // of 1.
    if (k < n) {
        tex = galleryTextures[k];
        if (tex) a = ArtworkAspect(tex->name());
    } else {
        tex = emptySlotTexture;
    }
    float sx = 1, sy = 1;
    if (tex && tex->height() > 0 && frameBaseHeight > 0) {
        // Compares the picture's shape with the frame's and stretches one side, never shrinking.
        // With a square base frame, a 512 by 256 texture gives sx = 2, and a 256 by 512 one gives
        // sy = 2.
        float q = (float(tex->width()) / float(tex->height())) / (frameBaseWidth / frameBaseHeight);
        if (q >= 1)
            sx = q;
        else
            sy = 1 / q;
    }
    float s = photoSpiral.itemScale;
    t->SetLocalScale({sx * s, sy * s, s});
    // HandlePhotoTap finds photos by ray cast, so each needs a collider.
    if (!o->GetComponent<BoxCollider>()) o->AddComponent<BoxCollider>();
    // Templates may name the picture surface either way; failing both, the first child is taken.
    GameObject* canvas = ChildNamed(o, "Canvas");
    if (!canvas) canvas = ChildNamed(o, "Canvas_Quad");
    if (!canvas && o->ChildCount() > 0) canvas = o->Child(0);
    if (auto* mr = canvas ? canvas->GetComponent<MeshRenderer>() : nullptr) {
        // With two or more materials the picture goes into the second slot, and the first is left
        // alone.
        int slot = mr->sharedMaterials.size() > 1 ? 1 : 0;
        MaterialPropertyBlock b;
        mr->GetPropertyBlock(b, slot);
        if (tex) {
            // Both names are set so that the picture appears whichever one the shader reads.
            b.SetTexture("_MainTex", tex);
            b.SetTexture("_BaseMap", tex);
        }
        b.SetFloat("_Metallic", canvasMetallic);
        b.SetFloat("_Smoothness", canvasSmoothness);
        b.SetVector("_MainTex_ST", {1, 1, 0, 0});
        b.SetVector("_BaseMap_ST", {1, 1, 0, 0});
        mr->SetPropertyBlock(b, slot);
    }
    if (GameObject* frame = ChildNamed(o, "Frame")) {
        Transform3D* ft = Transform3D::Of(frame);
        // Shrinks the frame's shorter side by the artwork's own aspect: 0.5 halves the width, 2
        // halves the height. This multiplies with the scale set on the parent above.
        if (a < 1)
            ft->SetLocalScale({a, 1, 1});
        else if (a > 1)
            ft->SetLocalScale({1, 1 / a, 1});
    }
    // An empty slot is recorded as not a photo, which keeps it out of tapping and the photo lights
    // and gives it the wider scatter spread used for ornaments.
    AddItemData(t, p, r, &photoSpiral, photoScatterRotateSpeed, k < n, tex);
    allItems.back().originalScale = t->localScale();
}

// The order of generatedLights is the order in which they light up: photos as placed, then the
// base light. Update waits for the last entry before lighting the star.
void TreeVFXController::GenerateProxyLights() {
    DestroyGeneratedLights();
    for (const ItemData& item : allItems) {
        if (!item.isPhoto || !item.texture || item.texture == emptySlotTexture) continue;
        // Scaling the position pulls the light inward and also slightly down: (2, 4, 0) becomes
        // (1.7, 3.4, 0).
        generatedLights.push_back(MakePointLight("ProxyLight_Photo", itemsRoot.Get(),
                                                 item.treePos * 0.85f, proxyLightRange,
                                                 proxyLightIntensity, proxyLightColor, true));
    }
    generatedLights.push_back(MakePointLight("BaseLight", itemsRoot.Get(), {0, height * 0.3f, 0},
                                             15, baseLightIntensity, baseLightColor, false));
}

Texture2DPtr TreeVFXController::CreateGridTexture(int size, int lines, Color bg, Color line) {
    size = std::max(1, size);
    // Fewer than one line would divide by zero; more than one a pixel draws nothing new.
    lines = std::clamp(lines, 1, size);
    auto tex = Texture2D::Create(size, size, TextureFormat::RGBA32, "StageGrid");
    tex->filterMode = FilterMode::Point;
    tex->wrapMode = TextureWrapMode::Repeat;
    // The clamp above keeps cell at 1 or more, so the modulo below is valid. At size 512 with 8
    // lines a cell is 64 pixels, and with a thickness of 2 its first two rows and columns are line
    // colour.
    int cell = size / lines, T = gridLineThickness;
    std::vector<Color32> px(static_cast<size_t>(size) * size);
    Color32 b = Texture2D::ToColor32(bg), l = Texture2D::ToColor32(line);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) {
            bool inside = i >= T && j >= T && i <= size - T && j <= size - T && i % cell >= T &&
                          j % cell >= T;
            px[static_cast<size_t>(i) * size + j] = inside ? b : l;
        }
    tex->SetPixels32(px);
    tex->Apply();
    return tex;
}

void TreeVFXController::GenerateStage() {
    if (!enableStage) return;
    GameObject* items = itemsRoot->gameObject();
    // Removing an earlier stage first lets this method run on its own without leaving two floors.
    if (GameObject* old = ChildNamed(items, "StageEnvironment")) DestroyImmediate(old);
    GameObject* env = GameObject::Create("StageEnvironment", items);
    Transform3D::Of(env);
    GameObject* floor = GameObject::Create("StageFloor", env);
    Transform3D* ft = Transform3D::Of(floor);
    ft->SetLocalScale({stageRadius * 0.2f, 1, stageRadius * 0.2f});
    ft->SetLocalPose({0, stageOffsetY, 0}, Quaternion::Euler(0, stageRotationY, 0));
    auto* mr = floor->AddComponent<MeshRenderer>();
    mr->mesh = Primitives::Plane();
    mr->receiveShadows = receiveShadows;
    mr->castShadows = false;
    // A floor material from the scene wins, then the grid, then a plain colour.
    if (customFloorMaterial) {
        mr->SetSharedMaterial(customFloorMaterial);
    } else if (useGrid) {
        auto mat = Material::Create(LitMaterial::kShader, "StageFloor");
        if (!mat->shaderFound()) mat->SetShader(LitMaterial::kFallbackShader);
        // The texture is made once and kept across rebuilds, so later changes to grid density or
        // colours don't alter it.
        if (!cachedGridTexture)
            cachedGridTexture = CreateGridTexture(512, gridDensity, floorBaseColor, gridColor);
        mat->SetMainTexture(cachedGridTexture);
        LitMaterial::SetTextureScale(*mat, "_MainTex", {5, 5});
        if (LitMaterial::HasProperty(*mat, "_BaseMap")) {
            mat->SetTexture("_BaseMap", cachedGridTexture);
            LitMaterial::SetTextureScale(*mat, "_BaseMap", {5, 5});
        }
        // White leaves the texture's own colours unchanged, as the tint is multiplied with them.
        mat->SetColor({1, 1, 1, 1});
        if (LitMaterial::HasProperty(*mat, "_BaseColor")) mat->SetColor("_BaseColor", {1, 1, 1, 1});
        mat->SetFloat("_Smoothness", 0.2f);
        if (!receiveShadows) {
            LitMaterial::EnableKeyword(*mat, "_RECEIVE_SHADOWS_OFF");
            if (LitMaterial::HasProperty(*mat, "_ReceiveShadows"))
                mat->SetFloat("_ReceiveShadows", 0);
        }
        cachedGridTexture->filterMode = FilterMode::Point;
        mr->SetMaterial(mat);
    } else {
        mr->SetSharedMaterial(Material::Create(LitMaterial::kShader, "StageFloor"));
        MaterialPropertyBlock b;
        b.SetColor("_BaseColor", floorBaseColor);
        b.SetColor("_Color", floorBaseColor);
        b.SetFloat("_Smoothness", 0.2f);
        mr->SetPropertyBlock(b);
    }
    if (addStageSpotlight) {
        GameObject* spot = GameObject::Create("StageSpotlight", env);
        // Placed 10 units above the treetop and pitched 90 degrees to shine straight down. It
        // casts soft shadows, while the point lights made here cast none.
        Transform3D::Of(spot)->SetLocalPose({0, height + 10, 0}, Quaternion::Euler(90, 0, 0));
        auto* l = spot->AddComponent<Light>();
        l->type = LightType::Spot;
        l->range = 60;
        l->spotAngle = 50;
        l->intensity = 2;
        l->color = {1, 1, 1, 1};
        l->shadows = LightShadows::Soft;
    }
}

// Steps the panel's fade and scale; Open and Closed are resting states that cost nothing. A
// duration of zero or less finishes on the first step.
void TreeVFXController::AnimateInspectUI(float dt) {
    if (currentUiState == UIState::Closed || currentUiState == UIState::Open) return;
    uiAnimTimer += dt;
    float p = uiAnimDuration > 0 ? Mathf::Clamp01(uiAnimTimer / uiAnimDuration) : 1;
    CanvasGroup* group = uiCanvasGroup.Get();
    RectTransform* target = activeAnimTarget.Get();
    if (currentUiState == UIState::Opening) {
        if (group) group->SetAlpha(p);
        if (target) target->SetLocalScale(Vector3::one() * uiPopupCurve.Evaluate(p));
        if (p >= 1) currentUiState = UIState::Open;
    } else {
        // Closing eases from full size to 0.8 while fading out. Halfway, e is 0.5, giving an alpha
        // of 0.5 and a scale of 0.9.
        float e = 3 * p * p - 2 * p * p * p;
        if (group) group->SetAlpha(1 - e);
        if (target) target->SetLocalScale(Vector3::one() * (0.8f + 0.2f * (1 - e)));
        if (p >= 1) {
            currentUiState = UIState::Closed;
            // The root is switched off only when the fade is over, since doing so earlier would
            // cut it short.
            if (GameObject* root = inspectUIRoot.Get()) root->SetActive(false);
        }
    }
}

void TreeVFXController::HandlePhotoTap() {
    // Photos can be opened only while the tree is mostly scattered. The test uses the raw
    // progress, not the value shaped by morphCurve.
    if (!enableInteraction || morphProgress <= 0.8f) return;
    if (currentUiState != UIState::Closed && currentUiState != UIState::Closing) return;
    Vector2 at;
    if (!HolidayUI::PrimaryPress(at)) return;
    Camera3D* cam = TreeCamera ? TreeCamera.Get() : Camera3D::main();
    if (!cam) return;
    auto hit = Physics3D::Raycast(cam->ScreenPointToRay(at));
    if (!hit) return;
    Transform3D* target = hit->transform;
    Transform3D* parent = target->parent();
    // The ray may hit a part of the photo instead of its root. Items are direct children of
    // itemsRoot, so a hit one level deeper is moved up to its parent before the comparison.
    if (parent && parent != itemsRoot.Get() && parent->parent() == itemsRoot.Get()) target = parent;
    for (const ItemData& item : allItems) {
        if (!item.isPhoto || item.transform.Get() != target) continue;
        if (item.texture && item.texture != emptySlotTexture) {
            Log::Info("TreeVFXController: photo " + item.texture->name() + " opened");
            ShowInspectUI(item);
        }
        break;
    }
}

// Light k starts at lightDelay + k * lightTimeInterval and fades in over lightUpFadeDuration. With
// a delay of 1, an interval of 0.5 and a fade of 2, light 3 starts at 2.5 and is at half strength
// at 3.5. Outside the show the factor is 1.
float TreeVFXController::LightUpFactor(int k) const {
    if (!_isLightTree || !playLightTree) return 1;
    return SmoothStep01((_lightTime - lightTimeInterval * k - lightDelay) /
                        std::max(1e-6f, lightUpFadeDuration));
}

void TreeVFXController::Update() {
    float dt = Time::deltaTime();
    float T = static_cast<float>(Time::realtimeSinceStartup());
    AnimateInspectUI(dt);
    HandlePhotoTap();

    // Progress moves at a constant rate, a full morph taking morphDuration seconds but at least
    // 0.1. Within 0.001 it snaps to the target.
    if (std::fabs(morphProgress - targetMorph) > 0.001f)
        morphProgress =
            Mathf::MoveTowards(morphProgress, targetMorph, dt / std::max(0.1f, morphDuration));
    else
        morphProgress = targetMorph;
    float m = morphCurve.Evaluate(morphProgress);

    if (EffectGraph* g = vfx.Get()) {
        if (g->HasFloat(MorphProp)) g->SetFloat(MorphProp, m);
        if (g->HasFloat(ScatterRadiusProp)) g->SetFloat(ScatterRadiusProp, scatterRadius);
        if (g->HasFloat(SpinSpeedProp)) g->SetFloat(SpinSpeedProp, 5);
    }
    if (EffectGraph* s = snowVFX.Get()) {
        if (s->HasInt(SnowRateProp)) s->SetInt(SnowRateProp, snowRate);
        if (s->HasFloat(SnowTurbulenceProp)) s->SetFloat(SnowTurbulenceProp, snowTurbulence);
    }
    // This has to run before UpdateFacing, because it overwrites every item's rotation.
    UpdateItemsTransform(m, dt);

    if (!isInspecting && rotationSpeed != 0) {
        Transform3D::Of(gameObject())->Rotate({0, 1, 0}, dt * rotationSpeed);
        // The stage is a descendant of the turning tree, so its world rotation is set back each
        // frame to make the floor appear still.
        if (!rotateStage && itemsRoot)
            if (GameObject* env = ChildNamed(itemsRoot->gameObject(), "StageEnvironment"))
                Transform3D::Of(env)->SetRotation(Quaternion::Euler(0, stageRotationY, 0));
        if (m < 0.1f) UpdateFacing();
    }

    bool lighting = _isLightTree && playLightTree;
    if (lighting) _lightTime += dt;
    int count = static_cast<int>(generatedLights.size());
    for (int k = 0; k < count; ++k)
        if (Light* l = generatedLights[k].Get()) {
            // The offset of 10 per light reads a different part of the noise, so the lights
            // flicker independently. Intensity is set afresh here each frame, which keeps the fade
            // factor below from accumulating.
            l->intensity = (Noise::Perlin(2 * T, 10.0f * k) + 0.5f) * proxyLightIntensity;
            if (lighting) l->intensity *= LightUpFactor(k);
        }
    if (lighting) {
        MeshRenderer* star = starRenderer.Get();
        if (star && LightUpFactor(count - 1) >= 1) {
            if (starActiveMat) star->SetSharedMaterial(starActiveMat);
            if (!starLit_) Log::Info("TreeVFXController: the star is lit");
            starLit_ = true;
            // Brings the sine into 0 to 1 to blend between the two emission limits; limits of 1
            // and 3 give 2 at the midpoint.
            float c = (std::sin(T * starPulseSpeed) + 1) * 0.5f;
            float intensity =
                starEmissionIntensity.x + (starEmissionIntensity.y - starEmissionIntensity.x) * c;
            star->GetPropertyBlock(*starProps);
            starProps->SetColor("_EmissionColor", starEmissionColor * intensity);
            star->SetPropertyBlock(*starProps);
        }
    }
    UpdateVFXProperties();
}

void TreeVFXController::UpdateItemsTransform(float t, float dt) {
    float k = Mathf::Clamp01(t);
    for (ItemData& item : allItems) {
        Transform3D* tr = item.transform.Get();
        if (!tr) continue;
        // The spin accumulates in scatterRot itself and pauses while the tree is assembled, where
        // treeRot decides the pose.
        if (t > 0.01f)
            item.scatterRot =
                item.scatterRot * Quaternion::AngleAxis(item.spinSpeed * dt, item.spinAxis);
        tr->SetLocalRotation(Quaternion::Slerp(item.treeRot, item.scatterRot, t));
        // Uses the clamped factor, so a morph curve that overshoots 1 cannot carry an item beyond
        // its scatter place.
        tr->SetLocalPosition(item.treePos + (item.scatterPos - item.treePos) * k);
        tr->SetLocalScale(item.originalScale);
    }
}

// Sets world rotations, so the result holds however the tree is turned. Only items whose spiral
// asked for faceCamera are affected, and without TreeCamera nothing happens.
void TreeVFXController::UpdateFacing() {
    Camera3D* cam = TreeCamera.Get();
    if (!cam) return;
    Vector3 eye = Transform3D::Of(cam->gameObject())->position();
    for (ItemData& item : allItems)
        if (Transform3D* t = item.transform.Get(); t && item.faceCamera)
            t->SetRotation(Quaternion::LookRotation(eye - t->position()));
}

// Runs every frame, so new dimensions reach the glow at once, whereas the placed items keep their
// positions until RebuildSpirals.
void TreeVFXController::UpdateVFXProperties() {
    EffectGraph* g = vfx.Get();
    if (!g) return;
    if (g->HasFloat(HeightProp)) g->SetFloat(HeightProp, height);
    if (g->HasFloat(RadiusProp)) g->SetFloat(RadiusProp, baseRadius);
}

void TreeVFXController::ShowInspectUI(const ItemData& item) {
    GameObject* root = inspectUIRoot.Get();
    RawImage* image = inspectDisplayImage.Get();
    if (!root || !image) {
        Log::Warning("Inspect UI Root or Image not assigned!");
        return;
    }
    if (!item.texture) return;
    float aw = static_cast<float>(item.texture->width()),
          ah = static_cast<float>(item.texture->height());
    // The size in the graph's record takes precedence over the texture's, so the frame follows the
    // artwork's proportions even if the texture has others.
    if (TKGameManager* gm = TKGameManager::ShareInstance.Get())
        if (CGraphDataPtr e = gm->GetCGraphData(item.texture->name()))
            aw = e->SvgWidth, ah = e->SvgHeight;
    image->SetTexture(item.texture);
    image->SetColor({1, 1, 1, 1});
    Vector2 screen;
    if (Canvas* c = image->gameObject()->GetComponentInParent<Canvas>())
        screen = RectOf(c)->rect().size();
    else
        screen = {float(Screen::Get().width()), float(Screen::Get().height())};
    float aspect = ah > 0 ? aw / ah : 1;
    float availW = screen.x - 40 - uiFrameWidthThickness;
    float availH = screen.y - 600 - uiFrameHeightThickness;
    // Fits the width first and falls back to the height. On a 1080 by 1920 canvas with no frame
    // thickness the room is 1040 by 1320: aspect 1 gives 1040 by 1040, while aspect 0.5 would need
    // a height of 2080 and becomes 660 by 1320.
    float hw = availW / aspect;
    Vector2 area = hw <= availH ? Vector2{availW, hw} : Vector2{aspect * availH, availH};
    if (RectTransform* frame = inspectFrameRect.Get())
        frame->SetSizeDelta({uiFrameWidthThickness + area.x, uiFrameHeightThickness + area.y});
    // The panel must be active and its layout refreshed before the frame's child is measured
    // below; otherwise the size read could be from an earlier layout.
    root->SetActive(true);
    Canvas::ForceUpdateCanvases();
    if (RectTransform* frame = inspectFrameRect.Get();
        frame && frame->gameObject()->ChildCount() > 0) {
        Vector2 inner = RectOf(frame->gameObject()->Child(0))->rect().size();
        // The image is made a square of the longer inner side, so an inner area of 660 by 1320
        // gives 1320 by 1320.
        float side = std::max(inner.x, inner.y);
        RectOf(image)->SetSizeDelta({side, side});
    }
    // Hidden only after measuring, so that the opening animation starts from nothing without a
    // flash at full size.
    if (RectTransform* t = activeAnimTarget.Get()) t->SetLocalScale({0, 0, 0});
    if (CanvasGroup* g = uiCanvasGroup.Get()) g->SetAlpha(0);
    currentUiState = UIState::Opening;
    uiAnimTimer = 0;
    isInspecting = true;
}

// Only starts the closing; AnimateInspectUI hides the root at the end. isInspecting is cleared at
// once, so the tree turns again during the fade.
void TreeVFXController::CloseInspectUI() {
    if (currentUiState != UIState::Closed) {
        currentUiState = UIState::Closing;
        uiAnimTimer = 0;
    }
    isInspecting = false;
}
