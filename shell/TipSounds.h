#pragma once
// The sounds of the tip frames that tell the player of something gained: each plays its clip
// whenever its frame is shown.
class TipPanel;

void PlaceTipSounds(TipPanel* panel);
