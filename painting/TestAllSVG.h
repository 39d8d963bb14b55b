#pragma once
// The catalogue walk of the auto-play: hands out the catalogue's picture ids one at a time and
// opens the one in `_id` in the painting controller once its texture is there. Its switch
// `Flag_Test` also makes the UI root start the rewarded video at once for a picture that
// needs an ad unlock.
#include <functional>
#include <optional>
#include <string>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"

namespace Calderwyn {

class TestAllSVG : public engine::Behaviour {
  public:
    static inline engine::Ref<TestAllSVG> ShareInstance;

    // The content client's texture list: true once the picture's texture has arrived. Unset,
    // there is no texture to wait for.
    static inline std::function<bool(const std::string& id)> HasGraphTexture;
    // The catalogue entry of an id; unset, the catalogue of the game data is searched.
    static inline std::function<CGraphDataPtr(const std::string& id)> GetCGraphData;
    // The UI root hides the home screen and the picture card.
    static inline std::function<void()> HideCoverAndGraphPanel;

    bool Flag_Test = false;
    int Index = 0;
    std::string _id;

    void Awake() override;

    bool AutoColor() const;
    std::optional<std::string> GetTestSVGID();
    bool PlayTest() const { return false; }
    // Waits, one check a frame, for the texture of `_id`, then opens the picture.
    engine::Routine UpdateGraphTexture();
    // Starts UpdateGraphTexture unless it runs already; false when it could not start.
    bool StartUpdateGraphTexture();
    bool Waiting() const { return !routine_.IsDone(); }

  private:
    engine::RoutineHandle routine_;
};

}  // namespace Calderwyn
