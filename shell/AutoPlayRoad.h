#pragma once
// The auto-play's road through the screens, as a player takes it: back to the home screen,
// a tap on the picture's cell (the UI root's ShowGraph), "Continue" on the tips of a started
// picture or "Paint again" on the card of a finished one, then the painting screen. After a
// completion it holds the driver until the snapshot is written and the card shows.
#include <string>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"

class AutoPlayDriver;
class UIManager;

class AutoPlayRoad : public engine::Behaviour {
  public:
    engine::Ref<UIManager> ui;
    // Game seconds for each screen on the road to appear.
    double StepTimeLimit = 30;

    // Puts a road on the UI root's object and routes the driver's openings through it.
    static AutoPlayRoad* Install(AutoPlayDriver& driver, UIManager& root);

    // Starts the walk to the picture; false when there is no such picture.
    bool Open(const std::string& id);
    // The snapshot of the completed picture is written (or given up) and its card shows.
    bool Settled(const std::string& id) const;
    bool Uncovered() const;

  private:
    engine::Routine Walk(CGraphDataPtr entry);
    bool AtHome() const;
    bool InPainting(const std::string& id) const;
    engine::RoutineHandle walk_;
};
