#pragma once
// The number-label search over one region: the grid point inside the outline that lies
// farthest from it. Two forms give the same points and radii bit for bit: the literal one
// tests every grid point against every edge; the fast one finds each row's crossings once and
// stops measuring a point as soon as an edge is no farther than the best so far.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <span>

#include "engine/core/Math.h"
#include "painting/SVGRecords.h"

namespace Calderwyn {

enum class LabelForm { Literal, Fast };

struct LabelPass {
    bool found = false;
    engine::Vector2 point;  // layer coordinates
    float radius = 0;
};

// One grid pass over a region: `vertices` in mask coordinates (layer + half the design size),
// `edges` in layer coordinates.
LabelPass SearchLabelPass(LabelForm form, std::span<const engine::Vector2> vertices,
                          std::span<const strPair> edges, float step, float minInterval,
                          float svgWidth, float svgHeight);

// A search's cancellation and completion: the painting controller cancels it when the picture
// is closed or replaced; a cancelled search writes nothing more.
class LabelSearchToken {
  public:
    void Cancel() { cancelled_.store(true, std::memory_order_release); }
    bool cancelled() const { return cancelled_.load(std::memory_order_acquire); }
    bool finished() const { return finished_.load(std::memory_order_acquire); }
    void Finish();
    // Tests and benchmarks wait for a worker; the game polls instead.
    void Wait() const;

  private:
    std::atomic<bool> cancelled_{false}, finished_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable done_;
};

}  // namespace Calderwyn
