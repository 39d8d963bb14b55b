// The tree in a window, for the window test: it opens scattered, with every photo filled, and
// prints where one photo that the camera sees lies in window pixels (from the top-left), so
// that a real click can be sent there. It stops after a long while in any case.
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/WindowInput.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "events/holiday/TreeContent.h"
#include "events/holiday/TreeVFXController.h"

using namespace engine;

int main() {
    test::Harness harness;
    auto& renderer = harness.engine().Service<Renderer>();
    const int w = 360, h = 640;
    if (!renderer.Start({false, w, h, "Tessera Tree"})) {
        std::fprintf(stderr, "tree-window: no window\n");
        return 77;
    }
    Input::Get().SetSource(renderer.windowInput());
    auto text = TextSystem::Install();
    TreeContent::Tree tree = TreeContent::Build();
    TreeVFXController* c = tree.controller.Get();
    std::vector<TexturePtr> pics;
    for (int i = 0; i < 12; ++i) {
        auto t = Texture2D::Create(64, 64, TextureFormat::RGBA32, "art" + std::to_string(i));
        t->SetPixels32(std::vector<Color32>(
            64 * 64, Color32{200, static_cast<std::uint8_t>(i * 20), 90, 255}));
        t->Apply();
        pics.push_back(t);
    }
    c->UpdateGallery(pics);
    c->rotationSpeed = 0;  // the photo stays where it was reported
    c->targetMorph = 1;
    bool told = false;
    for (int frame = 0; frame < 60 * 120 && !harness.engine().QuitRequested(); ++frame) {
        harness.Step();
        if (told || c->morphProgress < 1) continue;
        for (auto& item : c->allItems) {
            if (!item.isPhoto) continue;
            Vector3 s = tree.camera->WorldToScreenPoint(item.transform->position());
            auto hit = Physics3D::Raycast(tree.camera->ScreenPointToRay({s.x, s.y}));
            if (!hit || hit->transform != item.transform.Get()) continue;
            Log::Info("tree-window: photo " + item.texture->name() + " at " +
                      std::to_string(static_cast<int>(s.x)) + " " +
                      std::to_string(h - 1 - static_cast<int>(s.y)));
            told = true;
            break;
        }
    }
    return 0;
}
