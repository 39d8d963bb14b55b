#pragma once
// A sequence plays tweens, intervals and callbacks on one timeline, and is itself a tween:
// delay, loops (Restart, Yoyo), ease (Linear unless set), callbacks, kill and the rest work
// on the whole of it.
//
//   auto seq = Sequence::Create();
//   seq->Append(fadeIn)->Join(grow)->AppendInterval(0.5f)->AppendCallback([] { ... });
//   seq->SetLoops(2, LoopType::Yoyo);
//
// Tweens added to a sequence no longer play on their own: the sequence moves them, they
// read their start values when the timeline first reaches them, and they die with the
// sequence. Their delay counts as part of their length; infinite loops inside a sequence are
// cut to one. A sequence is filled before it first plays (the same frame it is made); later
// additions are refused with a log line. Callbacks on the timeline run whenever the playhead
// crosses them, in either direction.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence;
using SequencePtr = std::shared_ptr<Sequence>;

class Sequence final : public Tween {
  public:
    // An empty sequence, registered with the running engine's tween manager.
    static SequencePtr Create();

    // At the end of the timeline.
    SequencePtr Append(TweenPtr tween);
    // At the start, moving everything else later by the tween's length.
    SequencePtr Prepend(TweenPtr tween);
    // At the start time of the last tween appended, prepended or inserted.
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float atTime, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(TweenCallback fn);
    SequencePtr PrependCallback(TweenCallback fn) { return InsertCallback(0, std::move(fn)); }
    SequencePtr InsertCallback(float atTime, TweenCallback fn);

    // Items on the timeline (tweens and callbacks).
    size_t ItemCount() const { return items_.size(); }

    Sequence();

  protected:
    bool Startup() override;
    void Apply(int prevLoop, double prevPosition, bool fromOrigin, bool callbacks) override;
    void Rewind() override;
    void KillChildren() override;
    void Release() override;

  private:
    struct Item {
        double start = 0;
        double length = 0;
        TweenPtr tween;  // or
        TweenCallback callback;
    };
    SequencePtr SelfPtr() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
    bool Accepting(const char* what) const;
    bool Adoptable(const TweenPtr& tween) const;
    static void CutInfiniteLoops(Tween& tween);
    void Place(double at, TweenPtr tween);
    void Shift(double seconds);
    // The timeline position shown for a loop and position, after yoyo and ease.
    double Timeline(int loop, double position) const;
    // Moves the playhead from `from` to `to`, bringing every item crossed along; false when
    // a callback killed the sequence.
    bool Move(double from, double to, bool callbacks);

    std::vector<Item> items_;
    std::vector<size_t> order_;  // items by start time, for playing forwards
    double lastInsert_ = 0;
};

}  // namespace engine
