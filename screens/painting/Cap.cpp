/*
 * Serves snapshot requests one at a time from a queue, each as a routine spread over several
 * frames. TakePhoto queues a request and StartNext copies it into the shared members (PhotoId,
 * _saveName and the three callbacks), so these describe only the request in progress. Ie_Capture
 * then grabs the pixels through Screenshot, scales and centres them, encodes and saves them, and
 * ends in Finish. Finish answers the caller and starts the next request. The flag busy_ is what
 * keeps two captures from overwriting each other's members.
 */
#include "screens/painting/Cap.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;

void Cap::Awake() {
    ShareInstance = this;
}

void Cap::OnDestroy() {
    // Cleared only while it still points here, so destroying an older instance leaves a newer one
    // registered.
    if (ShareInstance == this) ShareInstance.Reset();
}

void Cap::OnDisable() {
    // Without a running capture there is nothing to answer: TakePhoto and Finish both call
    // StartNext when idle, so requests stay in the queue only behind a busy one.
    if (!busy_) return;
    StopRoutine(routine_);
    engine::Log::Error("Cap: snapshot " + _saveName + " cut short");
    // Every waiting request is answered too: nothing would run them while switched off.
    std::deque<Request> waiting;
    // The queue is emptied before Finish, because Finish calls StartNext and would otherwise begin
    // the next waiting request while the object is being switched off.
    waiting.swap(queue_);
    Finish(std::nullopt);
    for (Request& r : waiting)
        if (r.callBack) r.callBack(std::nullopt);
}

void Cap::TakePhoto(const std::string& id, const std::string& saveName,
                    CallBackAftetTakePhotoFunction callBackFunction, CallBackFunction startF,
                    CallBackFunction endF, float delay) {
    queue_.push_back(
        {id, saveName, std::move(callBackFunction), std::move(startF), std::move(endF), delay});
    // When a capture is running the request just waits; Finish picks it up later, in order of
    // arrival.
    if (!busy_) StartNext();
}

void Cap::StartNext() {
    if (queue_.empty()) return;
    Request r = std::move(queue_.front());
    queue_.pop_front();
    PhotoId = r.id;
    _saveName = r.saveName;
    function = std::move(r.callBack);
    startFunction = std::move(r.start);
    endFunction = std::move(r.end);
    // Set before the check below, so that a request refused there goes through Finish like any
    // other.
    busy_ = true;
    if (!gameObject()->activeInHierarchy() || !enabled()) {
        engine::Log::Error("Cap: switched off; snapshot " + _saveName + " not taken");
        // Finish calls StartNext again, so with the object switched off the whole queue is worked
        // through here, each request answered with none.
        Finish(std::nullopt);
        return;
    }
    routine_ = StartRoutine(Ie_Capture(r.delay));
}

void Cap::Finish(std::optional<std::string> path) {
    // The callback is moved out and busy_ cleared before the call, because the callback may itself
    // call TakePhoto. That call can then start a capture at once and fill the members anew without
    // touching the callback being run.
    CallBackAftetTakePhotoFunction done = std::move(function);
    function = nullptr;
    busy_ = false;
    if (done) done(std::move(path));
    // Checked again, since the callback may already have started the next capture.
    if (!busy_) StartNext();
}

engine::Rect Cap::GetWorldRect(engine::RectTransform& rt) {
    // The corners of the target's own rectangle: its anchored position is already in its
    // world position, so adding it again would frame a rectangle beside the picture.
    const engine::Rect r = rt.rect();
    engine::Vector2 lo{r.xMin(), r.yMin()}, hi{r.xMax(), r.yMax()};
    // With Cap512 set, the target's own size is ignored and a square of 2048 local units around
    // its centre is framed instead.
    if (Cap512) {
        const engine::Vector2 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        lo = {c.x - 1024, c.y - 1024};
        hi = {c.x + 1024, c.y + 1024};
    }
    const Vector3 a = rt.TransformPoint({lo.x, lo.y, 0});
    const Vector3 b = rt.TransformPoint({hi.x, hi.y, 0});
    engine::Camera* cam = camera.Get();
    if (!cam) return {};
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float aspect = cam->aspect();
    // orthographicSize is half the visible height. A rectangle wider in proportion than the view
    // is fitted by width, any other by height. With dx 200, dy 100 and aspect 0.5, the ratio 2
    // exceeds 0.5, so the size is 200 * 0.5 / 0.5 = 200: a view 400 high and 200 wide. The test on
    // dy avoids a division by zero.
    cam->orthographicSize = dy != 0 && dx / dy > aspect ? dx * 0.5f / aspect : dy * 0.5f;
    cam->position = {(a.x + b.x) / 2, (a.y + b.y) / 2, cam->position.z};
    // Projected only after the camera has been moved and sized, as the screen points depend on
    // both.
    const Vector3 sa = cam->WorldToScreenPoint(a), sb = cam->WorldToScreenPoint(b);
    return {sa.x, sa.y, sb.x - sa.x, sb.y - sa.y};
}

// Renders the capture camera into a temporary target of screen size and reads back only the
// picture's rectangle. Returns null when something needed is absent, the render or the read fails,
// or the rectangle has no visible part.
std::shared_ptr<Texture2D> Cap::Screenshot() {
    engine::Renderer* renderer = engine::Renderer::Active();
    if (!renderer || !camera || !target) {
        engine::Log::Error("Cap: no renderer, camera or target for " + _saveName);
        return nullptr;
    }
    engine::GameObject* camObject = camera->gameObject();
    auto* ct = camObject->GetComponent<engine::CameraTarget>();
    if (!ct) ct = camObject->AddComponent<engine::CameraTarget>();
    // The camera may already have a target of its own; that and its onDemand flag are put back
    // below, whether or not the render succeeded.
    const engine::RenderTexturePtr previous = ct->target;
    const bool previousOnDemand = ct->onDemand;
    const engine::Screen& screen = engine::Screen::Get();
    auto rt = engine::RenderTexture::Create(screen.width(), screen.height(), "Cap");
    ct->target = rt;
    ct->onDemand = true;
    ct->clear = true;
    ct->background = {0, 0, 0, 0};
    RenderRect = GetWorldRect(*target);
    std::shared_ptr<Texture2D> shot;
    if (renderer->RenderCamera(*camera)) {
        // The part of the rectangle that lies on the target.
        const int x0 = std::max(0, static_cast<int>(std::lround(RenderRect.x)));
        const int y0 = std::max(0, static_cast<int>(std::lround(RenderRect.y)));
        // Cut at the far edge of the screen: a rectangle starting at 100 and 800 wide on a 720
        // pixel screen gives 620. A result of zero or less means nothing is visible.
        const int w = std::min(static_cast<int>(RenderRect.width), screen.width() - x0);
        const int h = std::min(static_cast<int>(RenderRect.height), screen.height() - y0);
        if (w > 0 && h > 0) {
            shot = Texture2D::Create(w, h);
            if (!rt->ReadPixels(*shot, x0, y0, w, h)) shot.reset();
        } else {
            engine::Log::Error("Cap: the picture of " + _saveName + " is off the screen");
        }
    }
    ct->target = previous;
    ct->onDemand = previousOnDemand;
    rt->Release();
    return shot;
}

// The longer side becomes c and the other follows in proportion, rounded down. For c = 512, 800 x
// 600 gives 512 x 384 and 600 x 800 gives 384 x 512. A very thin picture can come out with a side
// of 0, which Ie_Capture raises to 1.
Vector2 Cap::FitSize(int w, int h, int c) {
    if (w <= 0 || h <= 0) return {0, 0};
    if (w > h) return {static_cast<float>(c), std::trunc(static_cast<float>(h) * c / w)};
    return {std::trunc(static_cast<float>(w) * c / h), static_cast<float>(c)};
}

engine::Routine Cap::Ie_Capture(float delay) {
    co_await engine::NextFrame();
    if (delay > 0) co_await engine::WaitSeconds(delay);
    if (startFunction) startFunction();
    // Size and path are fixed here, before the later waits, so a change to TakePhotoSize during
    // the capture cannot mix two sizes.
    const int c = TakePhotoSize;
    const std::filesystem::path file = engine::Paths::Current().data / (_saveName + ".png");
    std::shared_ptr<Texture2D> shot = Screenshot();
    if (!shot) {
        Finish(std::nullopt);
        co_return;
    }
    const Vector2 size = FitSize(shot->width(), shot->height(), c);
    co_await engine::NextFrame();
    std::shared_ptr<Texture2D> resized = ReSetTextureSize(
        *shot, std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    co_await engine::NextFrame();
    std::shared_ptr<Texture2D> square = resized ? ExpandTextureSize(*resized, c, c) : nullptr;
    // A resized picture larger than the square is written at its own size.
    if (resized && !square) square = resized;
    bool written = false;
    if (square) {
        const std::vector<std::uint8_t> png = engine::ImageConversion::EncodeToPNG(*square);
        // An empty encoding counts as a failure and leaves the file untouched, as the write is
        // then skipped.
        written =
            !png.empty() &&
            engine::WriteFileAtomic(
                file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    if (!written) {
        engine::Log::Error("Cap: snapshot " + file.string() + " not written");
        Finish(std::nullopt);
        co_return;
    }
    engine::Log::Info("截屏了一张图片: " + file.string());
    // Kept under the picture id, so that the card finds the finished image in the cache.
    if (AddTexture2DToList) AddTexture2DToList(PhotoId, square);
    co_await engine::NextFrame();
    // Must run before Finish, which may start the next request and replace endFunction. It is
    // reached only after a successful save.
    if (endFunction) endFunction();
    Finish(file.string());
}

std::shared_ptr<Texture2D> Cap::ReSetTextureSize(const Texture2D& tex, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    engine::Renderer* renderer = engine::Renderer::Active();
    // Preferred path: the texture is drawn as a unit quad into a target of the new size. If the
    // draw or the read fails, control falls through to the CPU version below.
    if (renderer && renderer->started()) {
        engine::RenderTexture rt(width, height, "ReSetTextureSize");
        engine::MeshData quad;
        quad.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        quad.uv0 = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        quad.uv1 = quad.uv2 = quad.uv3 = std::vector<Vector2>(4);
        quad.colors.assign(4, {255, 255, 255, 255});
        quad.indices = {0, 1, 2, 2, 3, 0};
        auto out = Texture2D::Create(width, height);
        if (renderer->DrawMesh(rt, quad, const_cast<Texture2D*>(&tex), {0, 0, 1, 1}) &&
            rt.ReadPixels(*out)) {
            rt.Release();
            return out;
        }
        rt.Release();
    }
    // Without a GL context: a bilinear resample on the CPU.
    auto out = Texture2D::Create(width, height);
    const int sw = tex.width(), sh = tex.height();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel centres are mapped onto pixel centres, hence the two halves. Shrinking 4
            // pixels to 2, x = 0 gives u = 0.5, an even mix of source pixels 0 and 1.
            const float u = (static_cast<float>(x) + 0.5f) * sw / width - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) * sh / height - 0.5f;
            // Needs floor, not a plain cast: enlarging 2 pixels to 4, x = 0 gives u = -0.25, which
            // must become x0 = -1 with fx = 0.75. A cast would give 0 and a negative weight.
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const float fx = u - x0, fy = v - y0;
            const engine::Color c00 = tex.GetPixel(x0, y0), c10 = tex.GetPixel(x0 + 1, y0),
                                c01 = tex.GetPixel(x0, y0 + 1), c11 = tex.GetPixel(x0 + 1, y0 + 1);
            const engine::Color top = c00 * (1 - fx) + c10 * fx;
            const engine::Color bottom = c01 * (1 - fx) + c11 * fx;
            out->SetPixel(x, y, top * (1 - fy) + bottom * fy);
        }
    out->Apply();
    return out;
}

std::shared_ptr<Texture2D> Cap::ExpandTextureSize(const Texture2D& tex, int width, int height) {
    if (width < tex.width()) {
        engine::Log::Info("ExpandTextureSize  textureWidth:" + std::to_string(tex.width()) +
                          " Bigger than width:" + std::to_string(width));
        return nullptr;
    }
    if (height < tex.height()) {
        engine::Log::Info("ExpandTextureSize  textureWidth:" + std::to_string(tex.height()) +
                          " Bigger than width:" + std::to_string(height));
        return nullptr;
    }
    auto out = Texture2D::Create(width, height);
    // A 384 x 512 picture in a 512 square gets ox = 64 and oy = 0. An odd remainder leaves the
    // extra pixel on the far side.
    const int ox = (width - tex.width()) / 2, oy = (height - tex.height()) / 2;
    const std::vector<engine::Color32> src = tex.GetPixels32();
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x)
            out->SetPixel32(ox + x, oy + y, src[static_cast<size_t>(y * tex.width() + x)]);
    out->Apply();
    return out;
}
