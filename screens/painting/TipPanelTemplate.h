#pragma once
// The tip panel's template ("Prefabs/UI/Panel/TipPanel"): a frame for every tip type.
void RegisterTipPanelTemplate();
