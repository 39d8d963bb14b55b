/*
 * Runs an overlay that accepts one tap and turns it into a fill position. Enabling it clears the
 * latch flag_Switch and shrinks the icon to nothing; a release inside the panel's rectangle sets
 * the latch, pops the icon up at that point and schedules TouchPoint. TouchPoint raycasts the same
 * screen position and passes a hit named "Puzzle" to the ToolPanel hook, or calls Rearm when the
 * pick is no use. While the latch is set, further releases are ignored.
 */
#include "screens/painting/DropperPanel.h"

#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/ParticleHelper.h"
#include "painting/PaintingHooks.h"
#include "painting/ToolPanel.h"

using engine::Vector2;

void DropperPanel::OnEnable() {
    if (!m_Raycaster) m_Raycaster = gameObject()->GetComponentInParent<engine::GraphicRaycaster>();
    // Overlay canvases map screen points without a camera.
    if (!CavansCamere && m_Raycaster) CavansCamere = m_Raycaster->eventCamera();
    if (!CompleteParticle && ToolPanel::DefaultCompleteParticle)
        CompleteParticle = ToolPanel::DefaultCompleteParticle();
    flag_Switch = false;
    if (Dropper) {
        // A scale tween left from the last opening would go on writing the scale, so it is killed
        // before the icon is set to zero.
        engine::Tween::KillTarget(engine::RectOf(Dropper.Get()));
        engine::RectOf(Dropper.Get())->SetLocalScale({0, 0, 0});
    }
    if (BtnBack) BtnBack->SetInteractable(true);
    if (FingerAnimation) FingerAnimation->SetActive(true);
    if (CompleteParticle) CompleteParticle->SetActive(false);
    engine::Log::Info("DropperPanel: waiting for a pick");
}

void DropperPanel::OnPointerDown(engine::PointerEventData&) {
    if (FingerAnimation) FingerAnimation->SetActive(false);
}

void DropperPanel::OnPointerUp(engine::PointerEventData& e) {
    if (flag_Switch) return;
    m_Raycaster = gameObject()->GetComponentInParent<engine::GraphicRaycaster>();
    engine::RectTransform* rect = engine::RectOf(gameObject());
    Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            rect, e.position, CavansCamere.Get(), local) ||
        !rect->rect().Contains(local)) {
        engine::Log::Info("在范围外面");
        return;
    }
    if (BtnBack) BtnBack->SetInteractable(false);
    flag_Switch = true;
    // Copied out of the event, because the delayed call below runs after this handler has
    // returned.
    const Vector2 position = e.position;
    engine::Ref<DropperPanel> self(this);
    if (engine::Graphic* icon = Dropper.Get()) {
        engine::RectTransform* rt = engine::RectOf(icon);
        icon->SetColor(engine::Color::white());
        engine::Vector3 world;
        if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                rect, position, CavansCamere.Get(), world))
            rt->SetPosition(world);
        engine::UITweens::Scale(rt, 1, 0.25f)->SetEase(engine::Ease::OutSine);
    }
    // The delay adds up to 1 s: 0.25 s for the icon's scale-in and 0.75 s of rest. The Ref is
    // tested when the call fires, as the panel may be gone by then.
    Invoke(
        [self, position] {
            if (self) self->TouchPoint(position);
        },
        0.25 + 0.75);
}

void DropperPanel::Rearm() {
    flag_Switch = false;
    if (BtnBack) BtnBack->SetInteractable(true);
    if (Dropper) engine::UITweens::Scale(engine::RectOf(Dropper.Get()), 0, 0.15f);
}

void DropperPanel::TouchPoint(Vector2 position) {
    std::vector<engine::RaycastResult> hits;
    if (m_Raycaster)
        m_Raycaster->Raycast(position, hits);
    else
        hits = engine::EventSystem::Get().RaycastAll(position);
    bool puzzle = false;
    Vector2 at;
    // One hit on the "Ignore" layer rejects the pick wherever it stands in the list, even after a
    // "Puzzle" hit. With several "Puzzle" hits the last one's position is used.
    for (const engine::RaycastResult& hit : hits) {
        if (hit.layer() == "Ignore") {
            Rearm();
            return;
        }
        if (hit.name() == "Puzzle") {
            puzzle = true;
            at = hit.screenPosition;
        }
    }
    // Off the picture nothing would be filled, yet the tool would be spent.
    if (!puzzle) {
        engine::Log::Info("DropperPanel: the pick is off the picture; the overlay waits again");
        Rearm();
        return;
    }
    if (CompleteParticle) ParticleHelper::PlayAt(CompleteParticle.Get(), position);
    if (ToolPanel::Tool_Dropper_TouchPosition) ToolPanel::Tool_Dropper_TouchPosition(at);
    if (Calderwyn::PaintingHooks::PlaySound) Calderwyn::PaintingHooks::PlaySound("reward");
}
