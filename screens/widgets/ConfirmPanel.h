#pragma once
// The sheet that asks before a picture is restarted or deleted: one group of texts and
// buttons per question; it slides up over a dimmed background.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/CallBackFunction.h"

enum class ConfirmType { CT_Restart = 0, CT_Delete = 1 };

struct ConfirmGroup {
    ConfirmType confirm = ConfirmType::CT_Restart;
    engine::Ref<engine::GameObject> GameRoot;
};

class ConfirmPanel : public engine::Behaviour {
  public:
    static constexpr float kSlideSeconds = 0.25f;

    // At anchored (0, 0) the sheet is out of view, at (0, its height) it is shown.
    engine::Ref<engine::RectTransform> FrameRoot;
    engine::Ref<engine::Image> BgImage;
    std::vector<ConfirmGroup> ListConfirmGroup;
    CallBackFunction CallBackfunction;
    engine::Ref<engine::RectTransform> rt;

    void Awake() override;
    void ShowPanel(ConfirmType confirm, CallBackFunction callBackFunction);
    // The confirm buttons of the two groups: the callback runs once, then the panel goes.
    void OnClickRestart() { Confirm(); }
    void OnClickDelete() { Confirm(); }
    // Cancel and the background: animates out and goes; the callback never runs.
    void OnClickClosed();

  private:
    void Confirm();
    bool done_ = false;  // confirmed or closing: no further answer counts
};
