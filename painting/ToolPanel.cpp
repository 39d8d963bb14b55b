#include "painting/ToolPanel.h"

#include "framework/ParticleHelper.h"
#include "painting/PaintingHooks.h"

void ToolPanel::OnTap(engine::Vector2 screenPoint) {
    if (Tool != ToolType::Dropper) return;
    if (!CompleteParticle && DefaultCompleteParticle) CompleteParticle = DefaultCompleteParticle();
    ParticleHelper::PlayAt(CompleteParticle.Get(), screenPoint);
    if (Tool_Dropper_TouchPosition) Tool_Dropper_TouchPosition(screenPoint);
    if (Calderwyn::PaintingHooks::PlaySound) Calderwyn::PaintingHooks::PlaySound("reward");
}
