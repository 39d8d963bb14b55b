/*
 * Carries a frame from window events to presented pixels. Start() opens the context, builds the
 * device and hooks event pumping and frame drawing into the engine's stages; Stop() takes that
 * down with the context last. The drawing paths share one shape: make sure the target exists,
 * Bind() it to get known masks and a clear, then hand over to the drawers or the device. The
 * on-demand calls also put back the framebuffer that was bound before, so they can be made between
 * other draws. An open context is what counts as started, and drawing calls do nothing without
 * one.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/GL.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/WindowInput.h"
#include "engine/storage/Files.h"

namespace engine {

Renderer::Renderer(Engine& engine)
    : engine_(engine), input_(std::make_shared<WindowInput>()), window_(engine) {}

// Runs before the members are destroyed, so their GL objects are released while the context is
// still open.
Renderer::~Renderer() {
    Stop();
}

Renderer* Renderer::Active() {
    Engine* e = Engine::Current();
    Renderer* r = e ? e->FindService<Renderer>() : nullptr;
    return r && r->started() ? r : nullptr;
}

bool Renderer::Start(const RendererOptions& options) {
    // A second call keeps the running context and ignores the new options.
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
    if (!device_.Init()) {
        Log::Error("Renderer: the default shader does not build");
        // With the context closed, started() is false again, so a later Start() begins from the
        // top instead of returning early.
        context_.Close();
        return false;
    }
    Log::Info(std::string("Renderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              ", OpenGL " + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              (options.headless ? ", offscreen" : ""));
    // Uses the size the context reports, not the one asked for, so layout follows the real
    // surface.
    engine_.Service<Screen>().SetSize(context_.width(), context_.height());
    renderHook_ = engine_.AddFrameHook(FrameStage::Render, [this] { RenderFrame(); });
    inputHook_ = engine_.AddFrameHook(FrameStage::Input, [this] { PumpEvents(); });
    return true;
}

void Renderer::Stop() {
    // A hook id of 0 means none. Hooks go first, so no later frame stage calls into a renderer
    // that is being taken down.
    if (renderHook_) engine_.RemoveFrameHook(renderHook_);
    if (inputHook_) engine_.RemoveFrameHook(inputHook_);
    renderHook_ = inputHook_ = 0;
    if (!context_.isOpen()) return;
    // Everything that holds GL objects lets go before the context closes. The loop runs over a
    // copy, so a drawer that changes drawers_ from ReleaseGpu() does not invalidate the iteration.
    for (FrameDrawer* d : std::vector<FrameDrawer*>(drawers_)) d->ReleaseGpu();
    fences_.Release();
    device_.Release();
    frame_.Release();
    context_.Close();
}

void Renderer::PumpEvents() {
    if (!started()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The size test has to precede the general window test, which would otherwise take those
        // events too. Whatever is not a quit or window event goes to the input source along with
        // the current window size.
        if (e.type == SDL_QUIT) {
            engine_.Quit();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            context_.RefreshSize();
            engine_.Service<Screen>().SetSize(context_.width(), context_.height());
            Log::Info(fmt::format("Renderer: window resized to {}x{}", context_.width(),
                                  context_.height()));
        } else if (e.type == SDL_WINDOWEVENT) {
            window_.Feed(e.window.event);
        } else {
            input_->Feed(e, context_.width(), context_.height());
        }
    }
}

// frame_ is not touched here; the next RenderFrame() resizes it from Screen.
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
    // glClear obeys the write masks, so a mask left by an earlier draw would keep parts of the
    // target from being cleared.
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearStencil(0);
    if (clear) {
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Colour and depth stay so that new drawing goes on top, but stencil values left from
        // earlier drawing would upset the stencil tests of what follows.
        glClear(GL_STENCIL_BUFFER_BIT);
    }
}

// A drawer already in the list keeps its place, whatever `under` says. Each `under` drawer goes to
// the very front, so adding A and then B that way asks B before A.
void Renderer::AddDrawer(FrameDrawer* drawer, bool under) {
    if (std::find(drawers_.begin(), drawers_.end(), drawer) == drawers_.end())
        drawers_.insert(under ? drawers_.begin() : drawers_.end(), drawer);
}

void Renderer::RemoveDrawer(FrameDrawer* drawer) {
    std::erase(drawers_, drawer);
}

void Renderer::DrawInto(RenderTexture& target, Camera* camera) {
    // The request carries the target's size, which need not be the screen's. A null camera stands
    // for the screen's own frame.
    DrawRequest request{camera, target.width(), target.height()};
    for (FrameDrawer* d : std::vector<FrameDrawer*>(drawers_)) {
        // A drawer may make render targets of its own; every one starts on this target.
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
        glViewport(0, 0, target.width(), target.height());
        d->Draw(device_, request);
    }
}

bool Renderer::RenderCamera(Camera& camera) {
    auto* t = camera.gameObject()->GetComponent<CameraTarget>();
    // Create() is tested last, so GL objects are made only for a started renderer and a camera
    // that has a target.
    if (!started() || !t || !t->target || !t->target->Create()) {
        Log::Error("Renderer: camera '" + camera.gameObject()->name() +
                   "' has no target to render into");
        return false;
    }
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Bind(*t->target, t->clear, t->background);
    DrawInto(*t->target, &camera);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

void Renderer::RenderFrame() {
    if (!started()) return;
    Screen& screen = engine_.Service<Screen>();
    // The clamp matters because Resize() refuses sizes below 1 and would leave the old size in
    // place. With an unchanged size the call keeps the existing objects.
    frame_.Resize(std::max(1, screen.width()), std::max(1, screen.height()));
    if (!frame_.Create()) return;

    // Cameras with targets first, by depth, so the frame can show what they drew.
    std::vector<std::pair<Camera*, CameraTarget*>> targeted;
    // Cameras marked onDemand are left out here; RenderCamera() still draws them when asked.
    for (auto& ref : Camera::All())
        if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled())
            if (CameraTarget* t = c->target(); t && !t->onDemand) targeted.emplace_back(c, t);
    // Stable, so cameras of equal depth keep their order from Camera::All(): depths 2, 1, 1 are
    // drawn as second, third, first.
    std::stable_sort(targeted.begin(), targeted.end(),
                     [](auto& a, auto& b) { return a.first->depth < b.first->depth; });
    for (auto [c, t] : targeted) {
        // A target that cannot be made costs only its own camera's picture; the rest of the frame
        // goes on.
        if (!t->target->Create()) continue;
        Bind(*t->target, t->clear, t->background);
        DrawInto(*t->target, c);
    }
    Bind(frame_, true, clearColor);
    DrawInto(frame_, nullptr);
    for (FrameDrawer* d : std::vector<FrameDrawer*>(drawers_)) d->EndFrame();
    // Has to wait until the camera targets and the frame are both drawn, as merged buffers count
    // as unused by what was executed since the last call.
    device_.EndFrame();

    if (!context_.offscreen()) {
        // Read and draw are bound apart: the frame is the source, framebuffer 0 the window. When
        // the sizes differ the blit scales, so a 1080x1920 frame in a 540x960 window is halved
        // with linear filtering.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, frame_.width(), frame_.height(), 0, 0, context_.width(),
                          context_.height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        context_.Present();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    fences_.EndFrame();
    // Counted only for frames that got this far, which lets CaptureFrame() take 0 to mean that
    // there is no picture yet.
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

bool Renderer::DrawMesh(RenderTexture& target, const MeshData& mesh, Texture* texture, Rect view,
                        const Material* material, bool clear, Color background) {
    if (!started() || !target.Create()) return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Bind(target, clear, background);
    DrawList list;
    // `view` is stretched over the whole target: a view of 2x1 units in a square target comes out
    // twice as tall as its true proportions.
    list.viewProjection = Matrix4::Ortho(view.xMin(), view.xMax(), view.yMin(), view.yMax());
    DrawCommand& c = list.commands.emplace_back();
    c.state.material = material;
    c.state.texture = texture;
    c.batchable = &mesh;
    c.batchId = reinterpret_cast<std::uintptr_t>(&mesh);
    // The id is the mesh's address, which a later mesh may reuse. A stamp that grows with each
    // call keeps the device from taking a buffer kept for the earlier mesh as still valid.
    c.batchStamp = ++oneOffStamp_;
    device_.Execute(list);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return true;
}

bool Renderer::DrawSprite(RenderTexture& target, const Sprite& sprite, const Material* material,
                          bool clear, Color background) {
    MeshData mesh;
    // The vertex list sets the length and shorter arrays are filled up, with zero for coordinates
    // and opaque white for colours. Four vertices with three colours thus give a white fourth one,
    // and the attribute arrays stay equally long.
    for (size_t i = 0; i < sprite.vertices().size(); ++i) {
        mesh.positions.push_back({sprite.vertices()[i].x, sprite.vertices()[i].y, 0});
        mesh.uv0.push_back(i < sprite.uv().size() ? sprite.uv()[i] : Vector2{});
        mesh.uv2.push_back(i < sprite.uv2().size() ? sprite.uv2()[i] : Vector2{});
        mesh.colors.push_back(i < sprite.colors().size() ? sprite.colors()[i]
                                                         : Color32{255, 255, 255, 255});
    }
    mesh.uv1.assign(mesh.positions.size(), {});
    mesh.uv3.assign(mesh.positions.size(), {});
    mesh.indices = sprite.triangles();
    // Turns centre and size into a corner and size: centre (1, 2) with size (4, 6) gives a view
    // that starts at (-1, -1).
    Vector2 c = sprite.boundsCenter(), s = sprite.boundsSize();
    Rect view{c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
    return DrawMesh(target, mesh, sprite.texture().get(), view, material, clear, background);
}

}  // namespace engine
