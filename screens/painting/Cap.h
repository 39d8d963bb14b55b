#pragma once
// Snapshots of the painted picture, written as PNG files into the data folder.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "screens/painting/PaintingTypes.h"

class Cap : public engine::Behaviour {
  public:
    static inline engine::Ref<Cap> ShareInstance;
    // Renders the picture's rectangle with the snapshot camera and answers PNG bytes; set by
    // the render layer. None: no snapshot can be taken.
    static inline std::function<std::optional<std::string>(const std::string& id)> RenderPng;

    bool InProgress = false;

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    void TakePhoto(const std::string& id, const std::string& saveName,
                   CallBackAftetTakePhotoFunction callBackFunction, CallBackFunction startF,
                   CallBackFunction endF, float delay);
};
