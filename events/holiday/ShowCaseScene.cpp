/*
 * Assembles the showcase in one pass: the tree and its canvas come from TreeContent::Build, then
 * the gift box, the widgets on that canvas and the layer that ties them together. The widgets and
 * logic components are created inside one construction scope, so they wake with their references
 * filled in. At run time control goes from the two expand buttons to the layer's handler, and from
 * the claim button to the tracker and to the listener that hides the pop-up.
 */
#include "events/holiday/ShowCaseScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/MaterialPropertyBlock.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Primitives.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/holiday/ChristmasSceneController.h"
#include "events/holiday/ChristmasTreeGamification.h"
#include "events/holiday/EventCompletionTracker.h"
#include "events/holiday/HolidayUI.h"
#include "events/holiday/TreeContent.h"
#include "events/holiday/TreeVFXController.h"
#include "framework/Localization.h"
#include "framework/TextIds.h"

using namespace engine;
using GameAssets::ShowCase::_2025_Christmas::Scripts::ChristmasSceneController;
using HolidayUI::Box;
using HolidayUI::Label;

namespace ShowCaseScene {

namespace {

MaterialPtr Lit(const std::string& name, Color base, float metallic, float smoothness) {
    auto m = Material::Create(LitMaterial::kShader, name);
    m->SetColor("_BaseColor", base);
    m->SetFloat("_Metallic", metallic);
    m->SetFloat("_Smoothness", smoothness);
    return m;
}

// A box with a collider of the same size, so that a ray hits just what is drawn. Both are centred
// on `at`, in the parent's space.
GameObject* Part(const std::string& name, GameObject* parent, Vector3 size, Vector3 at,
                 const MaterialPtr& material) {
    GameObject* o = GameObject::Create(name, parent);
    Transform3D::Of(o)->SetLocalPosition(at);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = Primitives::Box(size);
    r->sharedMaterials = {material};
    o->AddComponent<BoxCollider>()->size = size;
    return o;
}

// The Image gives the button its colour and the area that takes taps. With an empty term the label
// stays blank, as for the expand button, which gets an icon instead.
Button* TextButton(GameObject* parent, const std::string& name, const std::string& term,
                   Vector2 anchor, Vector2 size, Vector2 at, Color color) {
    RectTransform* rt = Box(parent, name, anchor, size, at);
    rt->gameObject()->AddComponent<Image>()->SetColor(color);
    auto* b = rt->gameObject()->AddComponent<Button>();
    Label(CreateStretchedUIObject("Text", rt->gameObject()), term, 44);
    return b;
}

// The gift box in front of the tree, on the stage floor: the lid rests at its own origin, its
// mesh on top of the box.
struct Gift {
    GameObject* root;
    Transform3D* lid;
    ParticleSystem3D* particles;
};
// The body is 1.1 high about y = -1.45, so it stands on y = -2. The root has no parent, which the
// layer's tap check relies on.
Gift BuildGift() {
    const MaterialPtr red = Lit("GiftBox", {0.75f, 0.08f, 0.1f, 1}, 0.2f, 0.5f);
    const MaterialPtr gold = Lit("GiftRibbon", {1, 0.78f, 0.3f, 1}, 0.8f, 0.7f);
    GameObject* root = GameObject::Create("GiftBox");
    Transform3D::Of(root)->SetLocalPose({1.9f, -1.45f, -4.8f}, Quaternion::Euler(0, -20, 0));
    Part("Body", root, {1.1f, 1.1f, 1.1f}, {0, 0, 0}, red);
    // Slightly larger than the body, 1.13 against 1.1, so that the ribbon stands out 0.015 on each
    // side and doesn't flicker against the body's faces.
    Part("RibbonX", root, {1.13f, 1.12f, 0.2f}, {0, 0, 0}, gold);
    Part("RibbonZ", root, {0.2f, 1.12f, 1.13f}, {0, 0, 0}, gold);
    GameObject* lid = GameObject::Create("GiftBoxLid", root);
    Transform3D::Of(lid);
    // Only the meshes are raised: the lid's top spans 0.54 to 0.78 and just overlaps the body,
    // which ends at 0.55. The lid object stays at the identity pose, to which CloseTree returns
    // it.
    Part("LidTop", lid, {1.22f, 0.24f, 1.22f}, {0, 0.66f, 0}, red);
    Part("LidRibbon", lid, {0.22f, 0.26f, 1.24f}, {0, 0.66f, 0}, gold);
    GameObject* burst = GameObject::Create("GiftParticles", root);
    Transform3D::Of(burst)->SetLocalPosition({0, 0.8f, 0});
    auto* ps = burst->AddComponent<ParticleSystem3D>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->duration = 1.5f;
    // There is no steady stream: the particles come from a single burst of 120, under the cap of
    // 200, when the layer calls Play.
    ps->emissionRate = 0;
    ps->bursts = {{0, 120}};
    ps->startLifetime = 1.6f;
    ps->startSpeed = 3.5f;
    ps->startSize = 0.16f;
    ps->gravity = 2;
    ps->shape = ParticleShape::Cone;
    ps->coneAngle = 35;
    ps->shapeRadius = 0.4f;
    ps->startColor = {1, 0.85f, 0.4f, 1};
    ps->endColor = {1, 0.3f, 0.2f, 0};
    ps->maxParticles = 200;
    return {root, Transform3D::Of(lid), ps};
}

}  // namespace

void Build(Scene&) {
    TreeContent::Tree tree = TreeContent::Build();
    GameObject* canvas = tree.canvas.Get();
    // Over the main scene's canvas, scaled like it, and taking its own taps.
    canvas->GetComponent<Canvas>()->sortingOrder = 10;
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    canvas->AddComponent<GraphicRaycaster>();

    Gift gift = BuildGift();

    // Lasts to the end of Build. If they woke earlier, the layer and the tracker would find their
    // buttons unset and attach no listener.
    Engine::ConstructionScope scope;
    // Anchored at the top left: 240 wide about x = 150, it covers 30 to 270. No listener is added
    // here.
    TextButton(canvas, "Closed", TextIds::xmas_closed, {0, 1}, {240, 110}, {150, -110},
               {0, 0, 0, 0.45f});
    // The expand icon: grey while the tree is locked.
    Button* expand =
        TextButton(canvas, "BtnExpandIcon", "", {1, 1}, {150, 150}, {-110, -120}, {0, 0, 0, 0.45f});
    RectTransform* icon = Box(expand->gameObject(), "Icon", {0.5f, 0.5f}, {100, 100}, {0, 0});
    auto* iconImage = icon->gameObject()->AddComponent<Image>();
    // Lets a tap on the icon reach the button's own image.
    iconImage->raycastTarget = false;
    Label(CreateStretchedUIObject("Glyph", icon->gameObject()), "", 80, {0.1f, 0.3f, 0.15f, 1})
        ->SetText("✦");

    RectTransform* toast = Box(canvas, "Toast", {0.5f, 0.5f}, {900, 140}, {0, 250});
    toast->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.7f});
    Text* toastText = Label(CreateStretchedUIObject("Text", toast->gameObject()), "", 42);

    // Added to the canvas last, so it lies over the other widgets, the close-up included.
    GameObject* reward = CreateStretchedUIObject("RewardPopup", canvas);
    reward->AddComponent<Image>()->SetColor({0, 0, 0, 0.6f});
    RectTransform* panel = Box(reward, "Panel", {0.5f, 0.5f}, {860, 700}, {0, 0});
    panel->gameObject()->AddComponent<Image>()->SetColor({0.06f, 0.3f, 0.17f, 1});
    Label(Box(panel->gameObject(), "Title", {0.5f, 1}, {800, 110}, {0, -110})->gameObject(),
          TextIds::xmas_reward_title, 72, {1, 0.85f, 0.35f, 1});
    Label(Box(panel->gameObject(), "Text", {0.5f, 0.5f}, {760, 240}, {0, 20})->gameObject(),
          TextIds::xmas_reward_text, 40);
    Button* claim = TextButton(panel->gameObject(), "BtnClaim", TextIds::xmas_reward_ok, {0.5f, 0},
                               {420, 120}, {0, 120}, {0.72f, 0.09f, 0.12f, 1});
    // The claim button gets two listeners, the tracker's and the one below, and neither depends on
    // which runs first.
    auto* tracker = claim->gameObject()->AddComponent<Analytics::EventCompletionTracker>();
    tracker->completeButton = claim;
    Ref<GameObject> rewardRef(reward);
    claim->onClick.AddListener([rewardRef] {
        if (GameObject* r = rewardRef.Get()) r->SetActive(false);
    });

    GameObject* layerObject = GameObject::Create("ChristmasTreeGamification");
    auto* layer = layerObject->AddComponent<ChristmasTreeGamification>();
    TreeVFXController* c = tree.controller.Get();
    layer->treeController = c;
    layer->giftBoxRoot = gift.root;
    layer->giftBoxLid = gift.lid;
    layer->openGiftVFX = gift.particles;
    layer->expandButton = expand;
    layer->expandButtonIcon = iconImage;
    layer->toastMessage = toast->gameObject();
    layer->toastText = toastText;
    layer->rewardPopupUI = reward;
    // starTopperObj stays unset, so the layer works on the tree's own star, with the same two
    // materials as the controller.
    layer->starDormantMat = c->starDormantMat;
    layer->starActiveMat = c->starActiveMat;
    // The tree's own gallery button, shown once the gallery is full, does the same.
    if (GameObject* own = c->btnExpand.Get())
        if (auto* b = own->GetComponent<Button>()) {
            // Goes through the same handler, so the lock and the open flag cover both buttons.
            Ref<ChristmasTreeGamification> ref(layer);
            b->onClick.AddListener([ref] {
                if (ref) ref->OnExpandButtonClicked();
            });
        }

    GameObject* controllerObject = GameObject::Create("ChristmasSceneController");
    auto* controller = controllerObject->AddComponent<ChristmasSceneController>();
    controller->treeVFXController = c;
    controller->gamification = layer;
}

}  // namespace ShowCaseScene
