#pragma once
// The tip panel's template ("Prefabs/UI/Panel/TipPanel"): a frame for every tip type.
#include <functional>

class TipPanel;

// `finish`, when set, runs on every panel built, its frames still hidden (the shell places the
// frames' sounds there).
void RegisterTipPanelTemplate(std::function<void(TipPanel*)> finish = {});
