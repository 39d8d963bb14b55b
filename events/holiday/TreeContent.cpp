/*
 * Builds the tree's part of the scene in code: the camera, the canvas with its close-up and
 * progress widgets, the effects, and the controller that gets references to them. The ornament,
 * sparkle, star and photo are registered as templates, and the controller gets their names, not
 * objects. Build registers them and wires the controller first, and asks for the spirals last.
 * Meshes and common materials are made once per engine and shared between the copies.
 */
#include "events/holiday/TreeContent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/EffectGraph.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Primitives.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "events/holiday/TreeVFXController.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "framework/TextIds.h"

using namespace engine;

namespace TreeContent {

namespace {

// The photo's window: 2 x 2.5 as the controller's frame base, at a fifth of the size.
constexpr float kWindowW = 0.4f, kWindowH = 0.5f, kBar = 0.05f;

// Emission is set only when red, green and blue add up to more than zero, so the default leaves
// the shader's own value; alpha doesn't count.
MaterialPtr Lit(const std::string& name, Color base, float metallic, float smoothness,
                Color emission = {0, 0, 0, 0}) {
    auto m = Material::Create(LitMaterial::kShader, name);
    m->SetColor("_BaseColor", base);
    m->SetFloat("_Metallic", metallic);
    m->SetFloat("_Smoothness", smoothness);
    if (emission.r + emission.g + emission.b > 0) m->SetColor("_EmissionColor", emission);
    return m;
}

// The materials fill the mesh's slots in order, so the list has to match the slots the mesh has:
// two for the ornament.
MeshRenderer* AddMesh(GameObject* o, Mesh3DPtr mesh, std::vector<MaterialPtr> materials) {
    Transform3D::Of(o);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sharedMaterials = std::move(materials);
    return r;
}

// One set serves all copies, so a change to a mesh or material here shows on every object that
// uses it. To change a single object, give its renderer another material instead of editing the
// shared one.
struct Shared {
    Mesh3DPtr ornament = Primitives::Ornament(), star = Primitives::Star(),
              quad = Primitives::Quad(),
              frame = Primitives::FrameBars(kWindowW, kWindowH, kBar, 0.04f);
    MaterialPtr cap = Lit("OrnamentCap", {0.8f, 0.8f, 0.82f, 1}, 0.9f, 0.7f);
    MaterialPtr frameMat = Lit("PhotoFrame", {0.55f, 0.33f, 0.15f, 1}, 0.1f, 0.4f);
    MaterialPtr canvasMat = Lit("PhotoCanvas", {1, 1, 1, 1}, 0, 0.2f);
};

std::shared_ptr<Shared> SharedParts() {
    // Made per engine: materials and meshes hold GPU data of that engine's context.
    struct Holder {
        explicit Holder(Engine&) {}
        std::shared_ptr<Shared> parts = std::make_shared<Shared>();
    };
    return Engine::Get().Service<Holder>().parts;
}

// A box of fixed size placed by its centre: the progress label, 50 high at -35 from the top edge,
// covers 10 to 60 below that edge.
RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 pos,
                    Vector2 size) {
    RectTransform* rt = RectOf(CreateUIObject(name, parent));
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

// The text ignores taps, so they reach the button behind it. With an empty term there is no
// Localize to overwrite what code writes, as for the count.
Text* Label(GameObject* parent, const std::string& term, int size) {
    GameObject* o = CreateStretchedUIObject("Text", parent);
    auto* t = o->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetColor(Color::white());
    t->raycastTarget = false;
    o->AddComponent<FontLocalize>();
    if (!term.empty()) o->AddComponent<Localize>()->SetTerm(term);
    return t;
}

}  // namespace

// Paints a dashed border and a plus sign on a paper colour. The size must be at least 16, because
// size / 16 is also a divisor below. At 256 the border starts 16 pixels in, its stroke is 6 wide,
// and the arms of the plus stay within 42 pixels of the centre.
Texture2DPtr MakeEmptySlotTexture(int size) {
    auto tex = Texture2D::Create(size, size, TextureFormat::RGBA32, "EmptySlot");
    std::vector<Color32> px(static_cast<size_t>(size) * size);
    const Color32 paper{236, 228, 210, 255}, ink{170, 150, 120, 255};
    int border = size / 16, arm = size / 6, stroke = std::max(2, size / 40);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int edge = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            // Bands of x + y make dashes along all four sides with one test. At size 256 the pixel
            // (16, 112) falls in band 8 and is ink, while (16, 100) falls in band 7 and stays
            // paper.
            bool dash =
                edge >= border && edge < border + stroke && ((x + y) / (size / 16)) % 2 == 0;
            int dx = std::abs(x - size / 2), dy = std::abs(y - size / 2);
            bool plus = (dx < stroke && dy < arm) || (dy < stroke && dx < arm);
            px[static_cast<size_t>(y) * size + x] = dash || plus ? ink : paper;
        }
    tex->SetPixels32(px);
    tex->Apply();
    return tex;
}

// Each entry is a function that builds a new object under the given parent, so copies share parts
// but not objects. The shared parts are fetched when a copy is made, not at registration.
void RegisterTemplates() {
    Templates& t = Templates::Get();
    t.Register(kOrnament, [](GameObject* parent) {
        auto parts = SharedParts();
        GameObject* o = GameObject::Create("Ornament", parent);
        Transform3D::Of(o);
        // Slot 0 takes the controller's gold or red; slot 1 is the cap. The ball is a little
        // smaller than a unit, so that forty of them leave room for the photos.
        GameObject* ball = GameObject::Create("Ball", o);
        AddMesh(ball, parts->ornament, {parts->cap, parts->cap});
        // The scale is on the child, so one set on the ornament itself multiplies it: 1.5 there
        // gives 0.9.
        Transform3D::Of(ball)->SetLocalScale({0.6f, 0.6f, 0.6f});
        return o;
    });
    t.Register(kSparkle, [](GameObject* parent) {
        GameObject* o = GameObject::Create("Sparkle", parent);
        Transform3D::Of(o);
        auto* ps = o->AddComponent<ParticleSystem3D>();
        // Three a second, each living 0.8 seconds, keep about 2.4 alive, well under the cap of 8.
        ps->emissionRate = 3;
        ps->startLifetime = 0.8f;
        ps->startSpeed = 0.15f;
        ps->startSize = 0.12f;
        ps->sizeOverLifeEnd = 0.2f;
        ps->shapeRadius = 0.3f;
        ps->startColor = {1, 0.9f, 0.6f, 1};
        ps->endColor = {1, 0.8f, 0.4f, 0};
        ps->maxParticles = 8;
        return o;
    });
    t.Register(kStar, [](GameObject* parent) {
        GameObject* o = GameObject::Create("Star", parent);
        // This material is only a start: the gamification layer swaps in its dormant or active
        // one, and finds the glow as a Light among the star's children.
        AddMesh(o, SharedParts()->star, {Lit("StarDormant", {0.5f, 0.42f, 0.2f, 1}, 0.6f, 0.5f)});
        // The star's glow: off until the tree's lock opens.
        GameObject* glow = GameObject::Create("StarGlow", o);
        // Offset to -z, the side the camera stands on, so that an unturned star is lit on the face
        // the player sees.
        Transform3D::Of(glow)->SetLocalPosition({0, 0, -0.4f});
        auto* light = glow->AddComponent<Light>();
        light->color = {1, 0.85f, 0.45f, 1};
        light->intensity = 2.5f;
        light->range = 6;
        light->SetEnabled(false);
        return o;
    });
    t.Register(kPhoto, [](GameObject* parent) {
        auto parts = SharedParts();
        GameObject* o = GameObject::Create("Photo", parent);
        Transform3D::Of(o);
        // Taps hit the whole frame.
        auto* hit = o->AddComponent<BoxCollider>();
        // 0.4 plus two bars of 0.05 makes 0.5 wide; the height comes to 0.6 in the same way.
        hit->size = {kWindowW + 2 * kBar, kWindowH + 2 * kBar, 0.06f};
        GameObject* canvas = GameObject::Create("Canvas", o);
        AddMesh(canvas, parts->quad, {parts->canvasMat});
        auto* ct = Transform3D::Of(canvas);
        // The quad faces -z; turned so the picture reads the right way from the front (+z).
        ct->SetLocalPose({0, 0, 0.005f}, Quaternion::Euler(0, 180, 0));
        ct->SetLocalScale({kWindowW, kWindowH, 1});
        GameObject* frame = GameObject::Create("Frame", o);
        AddMesh(frame, parts->frame, {parts->frameMat});
        return o;
    });
}

Tree Build() {
    World3D::Get();  // the lit shaders and the drawer
    RegisterTemplates();
    Tree out;
    TreeVFXController* c = nullptr;
    {
        // Every component is added and wired before any of them wakes.
        Engine::ConstructionScope scope;

        GameObject* camObj = GameObject::Create("TreeCamera");
        // The gift layer casts its taps through Camera3D::main(), so this camera is tagged as the
        // main one.
        camObj->tag = "MainCamera";
        auto* ct = Transform3D::Of(camObj);
        Vector3 eye{0, 4.5f, -17.5f}, look{0, 2.2f, 0};
        // Looks about 7.5 degrees down: 2.3 lower over a distance of 17.5.
        ct->SetLocalPose(eye, Quaternion::LookRotation(look - eye));
        auto* cam = camObj->AddComponent<Camera3D>();
        cam->fieldOfView = 52;
        cam->backgroundColor = {0.02f, 0.03f, 0.07f, 1};
        out.camera = cam;

        // The close-up panel and the progress widgets, over the 3D scene.
        GameObject* canvas = CreateUIObject("TreeCanvas");
        canvas->AddComponent<Canvas>();
        out.canvas = canvas;
        GameObject* inspect = CreateStretchedUIObject("InspectPanel", canvas);
        inspect->AddComponent<Image>()->SetColor({0, 0, 0, 0.75f});
        RectTransform* content = Rect(inspect, "Content", {0.5f, 0.5f}, {0, 60}, {1000, 1200});
        RectTransform* frame =
            Rect(content->gameObject(), "Frame", {0.5f, 0.5f}, {0, 0}, {1000, 1000});
        frame->gameObject()->AddComponent<Image>()->SetColor({0.55f, 0.33f, 0.15f, 1});
        GameObject* window = CreateStretchedUIObject("Window", frame->gameObject());
        // Leaves a frame border of 40 at the sides and 35 above and below, so the window is 920 by
        // 930 inside the 1000 square. The mask clips a picture that grows past it.
        RectOf(window)->SetOffsetMin({40, 35});
        RectOf(window)->SetOffsetMax({-40, -35});
        window->AddComponent<RectMask2D>();
        window->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
        RectTransform* picture = Rect(window, "Picture", {0.5f, 0.5f}, {0, 0}, {900, 900});
        auto* raw = picture->gameObject()->AddComponent<RawImage>();
        raw->raycastTarget = false;

        GameObject* progress = CreateUIObject("ProgressIcon", canvas);
        {
            RectTransform* r = RectOf(progress);
            r->SetAnchors({0.5f, 0}, {0.5f, 0});
            r->SetSizeDelta({420, 150});
            r->SetAnchoredPosition({0, 170});
            progress->AddComponent<Image>()->SetColor({0, 0, 0, 0.45f});
        }
        RectTransform* labelBox = Rect(progress, "Label", {0.5f, 1}, {0, -35}, {400, 50});
        Label(labelBox->gameObject(), TextIds::christmas_tree_progress, 32);
        // The bar covers 28 to 52 above the box's bottom edge, just under the count's box, which
        // starts at 55.
        RectTransform* barBack = Rect(progress, "Bar", {0.5f, 0}, {0, 40}, {360, 24});
        barBack->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.2f});
        GameObject* fillObj = CreateStretchedUIObject("Fill", barBack->gameObject());
        auto* fill = fillObj->AddComponent<Image>();
        fill->SetColor({1, 0.8f, 0.3f, 1});
        fill->SetType(Image::Type::Filled);
        fill->SetFillMethod(Image::FillMethod::Horizontal);
        RectTransform* countBox = Rect(progress, "Count", {0.5f, 0.5f}, {0, 5}, {300, 50});
        Text* count = Label(countBox->gameObject(), "", 40);

        // Shares the place of the progress widgets, with the same anchor and offset. Its click is
        // wired by the showcase scene, not here.
        RectTransform* expand = Rect(canvas, "BtnExpand", {0.5f, 0}, {0, 170}, {420, 120});
        expand->gameObject()->AddComponent<Image>()->SetColor({0.75f, 0.15f, 0.15f, 1});
        expand->gameObject()->AddComponent<Button>();
        Label(expand->gameObject(), TextIds::christmas_tree_expand, 40);

        GameObject* tree = GameObject::Create("ChristmasTree");
        Transform3D::Of(tree);
        out.root = tree;
        out.glow = EffectPrograms::AddTreeGlow(tree);
        GameObject* sky = GameObject::Create("Snow");
        Transform3D::Of(sky)->SetLocalPosition({0, -2, 0});
        out.snow = EffectPrograms::AddSnow(sky, 16, 14);

        c = tree->AddComponent<TreeVFXController>();
        out.controller = c;
        c->TreeCamera = cam;
        c->ornamentPrefab = kOrnament;
        c->sparklePrefab = kSparkle;
        c->starPrefab = kStar;
        c->photoPrefab = kPhoto;
        c->redMaterial = Lit("OrnamentRed", {0.8f, 0.06f, 0.06f, 1}, 0.95f, 0.85f);
        c->goldMaterial = Lit("OrnamentGold", {1, 0.72f, 0.25f, 1}, 0.95f, 0.85f);
        // Has the same values as the star template's own material, so a locked tree looks the same
        // before and after the swap.
        c->starDormantMat = Lit("StarDormant", {0.5f, 0.42f, 0.2f, 1}, 0.6f, 0.5f);
        c->starActiveMat = Lit("StarActive", {1, 0.85f, 0.3f, 1}, 0.3f, 0.6f, {2, 1.2f, 0, 1});
        c->emptySlotTexture = MakeEmptySlotTexture();
        c->receiveShadows = true;
        c->snowVFX = out.snow;
        c->inspectUIRoot = inspect;
        c->inspectContentRoot = content;
        c->inspectFrameRect = frame;
        c->inspectDisplayImage = raw;
        c->btnExpand = expand->gameObject();
        c->iconShowProgress = progress;
        c->iconFillProgress = fill;
        c->textProgress = count;
        // A tap on the dimmed backdrop closes the close-up.
        auto* closer = inspect->AddComponent<Button>();
        Ref<TreeVFXController> ref = c;
        closer->onClick.AddListener([ref] {
            if (TreeVFXController* t = ref.Get()) t->CloseInspectUI();
        });
        // The close-up covers the progress widgets.
        inspect->SetAsLastSibling();
    }
    // Comes after the scope has closed, so the controller is awake and fully wired when it builds.
    c->RebuildSpirals();
    return out;
}

}  // namespace TreeContent
