#include "screens/painting/Cap.h"

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

void Cap::TakePhoto(const std::string& id, const std::string& saveName,
                    CallBackAftetTakePhotoFunction callBackFunction, CallBackFunction startF,
                    CallBackFunction endF, float delay) {
    if (InProgress) return;
    InProgress = true;
    engine::Ref<Cap> self(this);
    Invoke(
        [self, id, saveName, callBackFunction, startF, endF] {
            if (!self) return;
            if (startF) startF();
            auto png = RenderPng ? RenderPng(id) : std::nullopt;
            auto path = engine::Paths::Current().data / (saveName + ".png");
            bool written = png && engine::WriteFileAtomic(path, *png);
            if (!written) engine::Log::Error("Cap: snapshot " + saveName + " not written");
            self->InProgress = false;
            if (endF) endF();
            if (written && callBackFunction) callBackFunction(path.string());
        },
        delay);
}
