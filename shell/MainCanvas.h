#pragma once
// The main scene's UI as a designer would lay it out: the main canvas with the UI root on it,
// the home screen, the tutorial, the parents of the panels, the picture tips, the loading
// mask and the logo screen, in draw order; and the hooks that join the screens to the root.
#include "shell/UIManager.h"

// Builds the canvas in the scene being built and returns its UI root.
UIManager* BuildMainCanvas();

// Goes back one step on Escape: out of the painting screen, the tips or the picture card (not
// while the card opens its picture).
class BackKey : public engine::Behaviour {
  public:
    void Update() override;
    static bool GoBack();
};

// Keeps the canvas scaler's match to the screen's aspect when the window is resized.
class ResolutionFollower : public engine::Behaviour {
  public:
    void Update() override;

  private:
    long seen_ = -1;
};
