/*
 * Saves images to the gallery in two ways. DownLoadPngToGalley reads a stored snapshot and saves
 * it within the call, so its callbacks run before it returns. DownLoadPngToGallyFromBytes hands
 * the bytes to the gallery's worker, whose answer is put in a mutex-guarded inbox that a frame
 * hook empties on the main thread.
 */
#include "screens/painting/DownLoadPng.h"

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "framework/Localization.h"
#include "sdk/Gallery.h"
#include "sdk/Toast.h"

namespace {

// Answers of the gallery's worker, run by the main thread at the start of the next frame.
// The worker holds the inbox, not the pump, so a save that ends after the engine went
// drops its answer instead of touching freed state.
struct Inbox {
    // Guards answers, which the worker fills and the main thread drains.
    std::mutex mutex;
    std::vector<std::function<void()>> answers;
};

class DownLoadPngPump {
  public:
    explicit DownLoadPngPump(engine::Engine& engine) : inbox(std::make_shared<Inbox>()) {
        engine.AddFrameHook(engine::FrameStage::Input, [in = inbox] {
            std::vector<std::function<void()>> ready;
            {
                std::lock_guard lock(in->mutex);
                // Only the swap happens under the lock. The answers run after it is released, so
                // one that starts another save cannot block on the mutex, and the worker never
                // waits for a callback.
                ready.swap(in->answers);
            }
            for (auto& answer : ready) answer();
        });
    }
    std::shared_ptr<Inbox> inbox;
};

// The confirmation of a save, in the player's language.
void ToastSaved() {
    DownLoadPng::toastText(LocalizationManager::GetTranslation("toast_save_finish").value_or(""));
}

}  // namespace

// For id 12 on day 5 at 09:03:07 the title is "12image5937.png".
std::string DownLoadPng::SnapshotTitle(const std::string& id, const std::tm& local) {
    return fmt::format("{}image{}{}{}{}.png", id, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec);
}

void DownLoadPng::toastText(const std::string& text) {
    sdk::Toast::Get().Show(text);
}

void DownLoadPng::DownLoadPngToGalley(const std::string& id, CallBackFunction,
                                      CallBackFunction TakePhotoEnd,
                                      CallBackFunction FailedCallBack) {
    auto& engine = engine::Engine::Get();
    const auto path = engine.GetPaths().data / (id + "c.png");
    const std::tm local = engine::WallClock::Local(engine.Wall().UnixNow());
    auto bytes = engine::ReadFile(path);
    // A missing snapshot is an expected case, logged as information, but the caller is still told
    // through FailedCallBack.
    if (!bytes) {
        engine::Log::Info(path.string() + " not' exist $$$$$$");
        if (FailedCallBack) FailedCallBack();
        return;
    }
    const auto result = sdk::Gallery::SaveImageNow(*bytes, Album, SnapshotTitle(id, local));
    if (!result.success) {
        engine::Log::Error("SaveImageToGalleryFromBytes " + result.error);
        if (FailedCallBack) FailedCallBack();
        return;
    }
    engine::Log::Info("SaveImageToGalleryFromBytes " + result.path.string());
    ToastSaved();
    if (TakePhotoEnd) TakePhotoEnd();
}

void DownLoadPng::DownLoadPngToGallyFromBytes(std::string bytes, const std::string& filename,
                                              std::function<void(bool saved)> SuccedCallBack) {
    engine::Log::Info("DownLoadPngToGallyFromBytes  " + filename);
    // The shared pointer is copied into the worker's callback below, which keeps the inbox alive
    // however long the save takes.
    auto inbox = engine::Engine::Get().Service<DownLoadPngPump>().inbox;
    sdk::Gallery::Get().SaveImage(
        std::move(bytes), Album, filename,
        [inbox, filename, done = std::move(SuccedCallBack)](sdk::GallerySaveResult result) {
            std::lock_guard lock(inbox->mutex);
            // The worker only queues this closure; the log line, the toast and the caller's
            // callback all wait for the next frame. Name, callback and result are captured by
            // value because the call has long returned by then.
            inbox->answers.push_back([filename, done, result] {
                if (result.success) {
                    engine::Log::Info("下载完成" + filename);
                    ToastSaved();
                } else {
                    engine::Log::Error("DownLoadPngToGallyFromBytes " + filename + ": " +
                                       result.error);
                }
                if (done) done(result.success);
            });
        });
}
