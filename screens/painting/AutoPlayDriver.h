#pragma once
// The auto-play: opens each catalogue picture in turn (or one given picture), paints it with
// taps on each numbered region's label point, colour by colour in palette order, waits for
// its completion, and goes on. How a picture is opened, a colour chosen and a tap made are
// functions, so that the UI root can route them through its own screens; the defaults go
// straight to the painting controller, making one from its template when there is none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "painting/SVGColorGroup.h"

namespace Calderwyn {
class CWSVGManager;
}

class AutoPlayDriver : public engine::Behaviour {
  public:
    // Opens the picture; the driver then watches the painting controller for it. False when
    // the picture cannot be opened at all (no such picture).
    std::function<bool(const std::string& id)> OpenPicture;
    // A palette tap on the colour's button.
    std::function<void(Calderwyn::SVGColorGroup* group)> SelectColor;
    // A tap at a screen point on the picture; true when it filled a region.
    std::function<bool(engine::Vector2 screenPoint)> Tap;
    // True once a completed picture's aftermath (its snapshot, its card) is over; unset: at
    // once. The next picture, or the end of the run, waits for it.
    std::function<bool(const std::string& id)> Settled;
    // True once nothing covers the painting screen any more; unset: at once. Painting starts
    // then.
    std::function<bool()> Uncovered;
    // Told once every picture was played (completed, not completed).
    std::function<void(int completed, int failed)> OnFinished;

    // One picture only; else the whole catalogue.
    std::optional<std::string> OnlyId;
    // Limits in game seconds; a picture past them is logged and left.
    double OpenTimeLimit = 120;
    double PaintTimeLimit = 900;
    // After the completion starts: how long the completion stamp may take to appear.
    double CompletionWait = 3;
    // After the completion stamp: how long its snapshot and card may take.
    double SettleTimeLimit = 20;

    int Completed = 0, Failed = 0;
    std::vector<std::string> Played;
    bool Finished() const { return finished_; }

    void Start() override;

    // The screen point over a region's label point.
    static engine::Vector2 LabelScreenPoint(const Calderwyn::SVGColorBlock& block);

  private:
    engine::Routine Run();
    engine::Routine PlayOne(std::string id);
    engine::Routine WaitSettled(std::string id);
    void InstallDefaults();
    Calderwyn::SVGColorBlock* NextRegion(Calderwyn::CWSVGManager& manager,
                                         Calderwyn::SVGColorGroup*& group) const;
    bool finished_ = false;
    std::vector<const Calderwyn::SVGColorBlock*> missed_;
};
