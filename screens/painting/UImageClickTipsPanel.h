#pragma once
// The options for a started or completed picture; opening it calls the caller back.
#include <string>

#include "engine/core/Engine.h"
#include "screens/painting/PaintingTypes.h"

class UImageClickTipsPanel : public engine::Behaviour {
  public:
    std::string GraphID;

    void ShowImage(const std::string& cGraphData, CallBackFunction callBack) {
        GraphID = cGraphData;
        callBack_ = std::move(callBack);
        gameObject()->SetActive(true);
    }
    // The player chose to open the picture.
    void OnClickOpen() {
        auto callBack = callBack_;
        gameObject()->SetActive(false);
        if (callBack) callBack();
    }

  private:
    CallBackFunction callBack_;
};

// The privacy-consent panel.
class UPrivacypanel : public engine::Behaviour {
  public:
    void OnShow() { gameObject()->SetActive(true); }
};
