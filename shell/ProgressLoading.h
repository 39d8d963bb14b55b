#pragma once
// A download progress bar: a bar eased towards its target, the percentage, and a rolling
// description image. Only its closing step is used so far (when a picture starts playing).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CallBackFunction.h"

class ProgressLoading : public engine::Behaviour {
  public:
    static inline engine::Ref<ProgressLoading> ShareInstance;
    // The language sprite of a description id; unset or null: the image keeps its sprite.
    static inline std::function<engine::SpritePtr(const std::string&)> GetSprite;

    engine::Ref<engine::GameObject> LoadingRoot;
    engine::Ref<engine::Image> BarSlot;
    engine::Ref<engine::Image> ProgressBar;
    engine::Ref<engine::Text> TextProgress;
    std::vector<engine::Ref<engine::Image>> ListDes;
    int indexDes = 0;
    std::vector<int> ListDesInt;
    float Progress = 0;
    std::string des;
    bool dirtyDes = false;
    engine::RoutineHandle UpdateCor;
    CallBackFunction backFunction;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void StartProgress();
    void SetProgress(float f, const std::string& des);
    void AddProgress(float f, const std::string& des, bool Max);
    float getProgress() const { return Progress; }
    void ShowDes(const std::string& des);
    void EndProgress();

    // The next fill on the way from `fill` to `target` after a frame of `dt` seconds.
    static float NextFill(float fill, float target, float dt);

  private:
    engine::Routine Ie_Update();
    void SetDescription(const std::string& d);
    void ShowParts(bool on);
};
