#include "screens/painting/GamePanel.h"

#include "engine/log/Log.h"

void GamePanel::PanelInUICanvas() {
    engine::GameObject* canvas = UICanvas ? UICanvas() : nullptr;
    if (canvas)
        gameObject()->SetParent(canvas, 0);
    else
        engine::Log::Warning("GamePanel: no UI canvas to hang in");
    gameObject()->SetActive(true);
    ResetToolOffer();
}

void GamePanel::PanelInCapCanvas() {
    engine::GameObject* canvas = CapCanvas ? CapCanvas() : nullptr;
    if (canvas)
        gameObject()->SetParent(canvas);
    else
        engine::Log::Warning("GamePanel: no snapshot canvas to hang in");
}

void GamePanel::ResetToolOffer() {
    ToolOfferFrameShowing = false;
    TouchTimerStart = -1;
}

void GamePanel::TouchColor() {
    if (ToolOfferFrameShowing) return;
    if (!GraphClickCount || GraphClickCount() <= 0) return;
    TouchTimerStart = engine::Time::time();
}
