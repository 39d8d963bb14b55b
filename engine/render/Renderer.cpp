#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/GL.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/WindowInput.h"
#include "engine/storage/Files.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

Renderer::Renderer(Engine& engine) : engine_(engine), input_(std::make_shared<WindowInput>()) {}

Renderer::~Renderer() {
    Stop();
}

Renderer* Renderer::Active() {
    Engine* e = Engine::Current();
    Renderer* r = e ? e->FindService<Renderer>() : nullptr;
    return r && r->started() ? r : nullptr;
}

bool Renderer::Start(const RendererOptions& options) {
    if (started()) return true;
    RenderContextOptions o;
    o.offscreen = options.headless;
    o.width = std::max(1, options.width);
    o.height = std::max(1, options.height);
    o.title = options.title;
    if (!context_.Open(o)) {
        Log::Error("Renderer: " + context_.error());
        return false;
    }
    if (!painter_.Init()) {
        Log::Error("Renderer: the default shader does not build");
        context_.Close();
        return false;
    }
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              (options.headless ? ", offscreen" : ""));
    engine_.Service<Screen>().SetSize(context_.width(), context_.height());
    renderHook_ = engine_.AddFrameHook(FrameStage::Render, [this] { RenderFrame(); });
    inputHook_ = engine_.AddFrameHook(FrameStage::Input, [this] { PumpEvents(); });
    return true;
}

void Renderer::Stop() {
    if (renderHook_) engine_.RemoveFrameHook(renderHook_);
    if (inputHook_) engine_.RemoveFrameHook(inputHook_);
    renderHook_ = inputHook_ = 0;
    if (!context_.isOpen()) return;
    ui_.EndFrame();
    ui_.EndFrame();  // twice: the first marks everything unseen, the second drops it
    frame_.Release();
    context_.Close();
}

void Renderer::PumpEvents() {
    if (!started()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            engine_.Quit();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            context_.RefreshSize();
            engine_.Service<Screen>().SetSize(context_.width(), context_.height());
        } else {
            input_->Feed(e, context_.height());
        }
    }
}

void Renderer::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Renderer: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not valid");
        return;
    }
    context_.SetSize(width, height);
    engine_.Service<Screen>().SetSize(width, height);
}

void Renderer::Bind(RenderTexture& target, bool clear, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glViewport(0, 0, target.width(), target.height());
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearStencil(0);
    if (clear) {
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_STENCIL_BUFFER_BIT);
    }
}

void Renderer::RenderFrame() {
    if (!started()) return;
    Screen& screen = engine_.Service<Screen>();
    frame_.Resize(std::max(1, screen.width()), std::max(1, screen.height()));
    if (!frame_.Create()) return;

    // Root canvases by where they draw; order within: camera canvases by camera depth, then
    // overlays, each by sorting order, ties in the order they were enabled.
    std::vector<Canvas*> roots;
    for (auto& ref : engine_.Service<UISystem>().Canvases())
        if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled() && c->isRootCanvas())
            roots.push_back(c);
    auto depth = [](Canvas* c) {
        Camera* cam =
            c->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->EventCamera();
        return cam ? cam->depth : 1e30f;
    };
    std::stable_sort(roots.begin(), roots.end(), [&](Canvas* a, Canvas* b) {
        if (depth(a) != depth(b)) return depth(a) < depth(b);
        return a->sortingOrder < b->sortingOrder;
    });
    std::map<CameraTarget*, std::vector<Canvas*>> targeted;
    std::vector<Canvas*> onScreen;
    for (Canvas* c : roots) {
        Camera* cam =
            c->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? nullptr : c->EventCamera();
        CameraTarget* t = cam ? cam->gameObject()->GetComponent<CameraTarget>() : nullptr;
        if (t && t->enabled() && t->target)
            targeted[t].push_back(c);
        else
            onScreen.push_back(c);
    }
    for (auto& [t, canvases] : targeted) {
        if (!t->target->Create()) continue;
        Bind(*t->target, t->clear, t->background);
        for (Canvas* c : canvases) ui_.DrawCanvas(*c, t->target->width(), t->target->height());
    }
    Bind(frame_, true, clearColor);
    for (Canvas* c : onScreen) ui_.DrawCanvas(*c, frame_.width(), frame_.height());
    ui_.EndFrame();

    if (!context_.offscreen()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, context_.width(),
                          context_.height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        context_.Present();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++frames_;
}

std::shared_ptr<Texture2D> Renderer::CaptureFrame() {
    if (!started() || frames_ == 0) return nullptr;
    return frame_.ToTexture2D();
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
    auto frame = CaptureFrame();
    if (!frame) {
        Log::Error("Screenshot " + file.string() + ": no frame has been drawn");
        return false;
    }
    auto png = ImageConversion::EncodeToPNG(*frame);
    if (png.empty()) return false;
    if (!WriteFileAtomic(file,
                         std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
        Log::Error("Screenshot " + file.string() + ": cannot write the file");
        return false;
    }
    return true;
}

bool Renderer::DrawMesh(RenderTexture& target, const UIMesh& mesh, Texture* texture, Rect view,
                        const Material* material, bool clear, Color background) {
    if (!started() || !target.Create()) return false;
    Bind(target, clear, background);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    painter_.SetProjection(Ortho(view.xMin(), view.xMax(), view.yMin(), view.yMax()));
    std::vector<PaintVertex> verts;
    ToPaintVertices(mesh, Affine2D{}, verts);
    painter_.DrawImmediate(verts, mesh.indices, texture, material, 1, ClipState{});
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

bool Renderer::DrawSprite(RenderTexture& target, const Sprite& sprite, const Material* material,
                          bool clear, Color background) {
    UIMesh mesh;
    for (size_t i = 0; i < sprite.vertices().size(); ++i) {
        mesh.positions.push_back(sprite.vertices()[i]);
        mesh.uv0.push_back(i < sprite.uv().size() ? sprite.uv()[i] : Vector2{});
        mesh.uv2.push_back(i < sprite.uv2().size() ? sprite.uv2()[i] : Vector2{});
        mesh.colors.push_back(i < sprite.colors().size() ? sprite.colors()[i]
                                                         : Color32{255, 255, 255, 255});
    }
    mesh.uv1.assign(mesh.positions.size(), {});
    mesh.uv3.assign(mesh.positions.size(), {});
    mesh.indices = sprite.triangles();
    Vector2 c = sprite.boundsCenter(), s = sprite.boundsSize();
    Rect view{c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
    return DrawMesh(target, mesh, sprite.texture().get(), view, material, clear, background);
}

}  // namespace engine
