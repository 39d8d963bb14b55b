#pragma once
// The area-fill overlay takes one tap per opening: the tool's icon pops up where the player
// tapped and, a moment later, the picture under that point is handed to the painting engine,
// which fills every unfilled region around it.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

class DropperPanel : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::Camera> CavansCamere;
    engine::Ref<engine::GraphicRaycaster> m_Raycaster;
    engine::Ref<engine::Graphic> Dropper;
    engine::Ref<engine::Button> BtnBack;
    engine::Ref<engine::GameObject> FingerAnimation;
    engine::Ref<engine::GameObject> CompleteParticle;
    bool flag_Switch = false;

    void OnEnable() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void TouchPoint(engine::Vector2 position);

  private:
    // A pick that met nothing to fill gives the overlay its tap back.
    void Rearm();
};
