#pragma once
// The two messages: no rewarded video is ready, and a picture needs the network. Each copy
// shows as loaded and goes when closed.
#include "engine/core/Component.h"

class NoAdsPanel : public engine::Behaviour {
  public:
    void OnShowPanel();
    void OnClickClosed();
};

class NoNetwork : public engine::Behaviour {
  public:
    void OnClickClosed();
};
