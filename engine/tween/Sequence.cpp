/*
 * Places tweens and callbacks on a timeline and moves a playhead over them. While the sequence is
 * being filled, the adding methods check Accepting, and for tweens Adoptable, before changing
 * items_ and duration_. Startup then sorts indexes into order_, so items_ must keep its layout
 * from there on. During play, Apply turns a change of loop and position into one or more Move
 * sweeps, and Move brings the items it crosses to their new state.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {
namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

Sequence::Sequence() {
    ease_ = Ease::Linear;
}

SequencePtr Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

bool Sequence::Accepting(const char* what) const {
    // Once played, order_ and the children's states depend on the items, so filling is over. A
    // sequence that is off its origin without having started is also reported as started.
    if (active_ && !nested_ && !started_ && atOrigin_) return true;
    Log::Warning(fmt::format("Sequence {} refused: the sequence already {}", what,
                             !active_  ? "was killed"
                             : nested_ ? "is inside another sequence"
                                       : "started"));
    return false;
}

bool Sequence::Adoptable(const TweenPtr& tween) const {
    const char* why = nullptr;
    // The null test has to come first, as the later ones read the tween.
    if (!tween)
        why = "no tween";
    else if (tween.get() == this)
        why = "a sequence cannot hold itself";
    else if (!tween->active_)
        why = "the tween was killed";
    else if (tween->nested_)
        why = "the tween is in a sequence already";
    else if (!tween->atOrigin_ || tween->delayElapsed_ > 0)
        why = "the tween has already played";
    if (!why) return true;
    Log::Warning(fmt::format("tween not added to the sequence: {}", why));
    return false;
}

void Sequence::CutInfiniteLoops(Tween& tween) {
    if (tween.loops_ != -1) return;
    Log::Warning("infinite loops inside a sequence; playing one loop");
    tween.loops_ = 1;
}

void Sequence::Place(double at, TweenPtr tween) {
    CutInfiniteLoops(*tween);
    tween->nested_ = true;
    double length = tween->ItemLength();
    items_.push_back({at, length, std::move(tween), nullptr});
    // An item inside the timeline does not shorten it: with duration 2, a 1 second tween at 0.5
    // leaves 2, and one at 1.5 makes it 2.5.
    duration_ = static_cast<float>(std::max<double>(duration_, at + length));
    lastInsert_ = at;
}

void Sequence::Shift(double seconds) {
    for (auto& item : items_) item.start += seconds;
    // Moves along with the items so that a following Join still lines up with the same tween.
    lastInsert_ += seconds;
    duration_ = static_cast<float>(duration_ + seconds);
}

SequencePtr Sequence::Append(TweenPtr tween) {
    if (Accepting("Append") && Adoptable(tween)) Place(duration_, std::move(tween));
    return SelfPtr();
}

SequencePtr Sequence::Prepend(TweenPtr tween) {
    if (Accepting("Prepend") && Adoptable(tween)) {
        // Done before the length is read, so that the shift and the placed item agree. Place
        // repeats the call, which then finds nothing to cut.
        CutInfiniteLoops(*tween);
        Shift(tween->ItemLength());
        Place(0, std::move(tween));
    }
    return SelfPtr();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    if (Accepting("Join") && Adoptable(tween)) Place(lastInsert_, std::move(tween));
    return SelfPtr();
}

SequencePtr Sequence::Insert(float atTime, TweenPtr tween) {
    if (Accepting("Insert") && Adoptable(tween))
        Place(ValidSeconds(atTime, "insert time"), std::move(tween));
    return SelfPtr();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // A gap is no item, just a longer duration_, after which the next Append starts.
    if (Accepting("AppendInterval")) duration_ += ValidSeconds(seconds, "interval");
    return SelfPtr();
}

SequencePtr Sequence::PrependInterval(float seconds) {
    if (Accepting("PrependInterval")) Shift(ValidSeconds(seconds, "interval"));
    return SelfPtr();
}

SequencePtr Sequence::AppendCallback(TweenCallback fn) {
    return InsertCallback(duration_, std::move(fn));
}

SequencePtr Sequence::InsertCallback(float atTime, TweenCallback fn) {
    if (Accepting("InsertCallback")) {
        double at = ValidSeconds(atTime, "callback time");
        // lastInsert_ stays as it is, so Join after a callback still refers to the last tween.
        items_.push_back({at, 0, nullptr, std::move(fn)});
        duration_ = static_cast<float>(std::max<double>(duration_, at));
    }
    return SelfPtr();
}

bool Sequence::Startup() {
    order_.resize(items_.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Stable, so items with equal start play in the order they were added.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](size_t a, size_t b) { return items_[a].start < items_[b].start; });
    return true;
}

double Sequence::Timeline(int loop, double position) const {
    if (duration_ <= 0) return 0;
    // Odd Yoyo loops are mirrored: with duration 4, position 1 of loop 1 shows 3.
    bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    // Linear (the usual case) keeps exact times: no round trip through 0..1.
    if (ease_ == Ease::Linear) return backwards ? duration_ - position : position;
    float t = static_cast<float>(position / duration_);
    if (backwards) t = 1 - t;
    return static_cast<double>(EasedProgress(t)) * duration_;
}

bool Sequence::Move(double from, double to, bool callbacks) {
    if (from == to) return active_;
    bool forward = to > from;
    size_t n = order_.size();
    for (size_t k = 0; k < n; ++k) {
        // Going backwards takes the items in reverse, so where tweens overlap the later one is
        // undone first.
        Item& item = items_[order_[forward ? k : n - 1 - k]];
        double start = item.start, end = item.start + item.length;
        // The interval includes `to` but not `from`, so a callback at 1 fires on the move from 0.5
        // to 1 and not again from 1 to 1.5.
        bool crossed = forward ? (start <= to && end > from) : (end >= to && start < from);
        if (!crossed) continue;
        if (item.tween) {
            // The clamp also turns infinite targets into the item's start or end.
            item.tween->GotoLocal(std::clamp(to - start, 0.0, item.length), forward, callbacks);
        } else if (callbacks) {
            Fire(item.callback, "sequence callback");
        }
        if (!active_) return false;
    }
    return true;
}

void Sequence::Apply(int prevLoop, double prevPosition, bool fromOrigin, bool callbacks) {
    // Starting from minus infinity lets items at time 0 count as crossed; starting from 0 would
    // skip a callback there.
    double from = fromOrigin ? -kInf : Timeline(prevLoop, prevPosition);
    if (fromOrigin) prevLoop = 0;
    double to = Timeline(loop_, position_);
    if (loop_ == prevLoop) {
        Move(from, to, callbacks);
        return;
    }
    bool restart = loopType_ != LoopType::Yoyo;
    if (loop_ > prevLoop) {
        // Finish the loop that was playing, then begin the new one.
        if (!Move(from, Timeline(prevLoop, duration_), callbacks)) return;
        if (restart) {
            // Puts the tweens back to their starts without firing callbacks. The new loop then
            // begins before time 0, so items there are crossed again.
            if (!Move(kInf, -kInf, false)) return;
            from = -kInf;
        } else {
            // For neighbouring loops both positions are normally the same and nothing moves. A
            // jump from loop 0 to loop 2 sweeps back over the loop between them.
            if (!Move(Timeline(prevLoop, duration_), Timeline(loop_, 0), callbacks)) return;
            from = Timeline(loop_, 0);
        }
    } else {
        // Played backwards by an outer sequence.
        if (!Move(from, Timeline(prevLoop, 0), callbacks)) return;
        if (restart) {
            // The mirror of the forward case: tweens jump silently to their ends, then play back
            // from beyond the end.
            if (!Move(-kInf, kInf, false)) return;
            from = kInf;
        } else {
            if (!Move(Timeline(prevLoop, 0), Timeline(loop_, duration_), callbacks)) return;
            from = Timeline(loop_, duration_);
        }
    }
    Move(from, to, callbacks);
}

void Sequence::Rewind() {
    // Crosses the items from last to first and leaves each tween at its start. Before Startup
    // order_ is empty and nothing moves.
    Move(kInf, -kInf, false);
}

void Sequence::KillChildren() {
    for (auto& item : items_)
        if (item.tween) item.tween->KillNow();
}

void Sequence::Release() {
    Tween::Release();
    for (auto& item : items_)
        if (item.tween) item.tween->Release();
    items_.clear();
    // Cleared together with items_, whose positions it holds.
    order_.clear();
}

}  // namespace engine
