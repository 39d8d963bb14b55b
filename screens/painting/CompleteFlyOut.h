#pragma once
// The objects that carry a finished picture from the painting area to the picture card: a
// framed, clipped copy of the picture with a light that sweeps over it.
namespace engine {
class GameObject;
}
namespace Calderwyn {
class CWSVGManager;
}

// Builds them over the painting screen `panel`, hidden, and hands them to `manager`.
void BuildCompleteFlyOut(engine::GameObject* panel, Calderwyn::CWSVGManager& manager);
