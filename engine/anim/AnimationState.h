#pragma once
// Which clips play, on numbered tracks (track 0 first; a higher track's keys win over a lower
// one's). SetAnimation replaces what a track plays, AddAnimation queues a clip after it.
//
// Events, in order, for each entry: Start when it becomes the track's current entry,
// Complete each time it reaches its end (every loop for a looping clip), End when it is
// replaced, cleared or followed by its queued successor. A clip that does not loop stays on
// its last pose after its Complete until something replaces it.
//
// Events are delivered after the state has changed (at the end of Update, SetAnimation,
// AddAnimation or ClearTrack): first to the entry's own callback, then to the state's
// listener. A callback may call back into the state.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ClipSet.h"

namespace engine {

enum class AnimationEvent { Start, Complete, End };
const char* AnimationEventName(AnimationEvent event);

struct TrackEntry {
    int track = 0;
    AnimationClipPtr clip;
    bool loop = false;
    // A queued entry starts this many seconds after the one before it completes (its next
    // loop's end when that one loops); negative starts it early, never before now.
    float delay = 0;
    // Seconds since it became current; below 0 while the delay of a clip queued on an empty
    // track runs.
    float trackTime = 0;
    int completedLoops = 0;
    std::function<void(TrackEntry&)> onStart, onComplete, onEnd;

    const std::string& name() const { return clip->name; }
    float duration() const { return clip->duration; }
    // Where in the clip it is: a looping clip wraps, another holds at its end.
    float ClipTime() const;

  private:
    friend class AnimationState;
    float startAt_ = 0;  // a queued entry: its start, on the track time of the one before it
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
  public:
    static constexpr int kMaxTracks = 8;
    using Listener = std::function<void(AnimationEvent, TrackEntry&)>;

    // Playing entries keep the clips they started with.
    void SetClips(ClipSetPtr clips) { clips_ = std::move(clips); }
    const ClipSetPtr& clips() const { return clips_; }

    // Plays `name` on `track` from its start, dropping what was queued there. An unknown
    // name or a bad track is logged and changes nothing (null).
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after the track's last entry; on an empty track it starts at once, its
    // first `delay` seconds held on its first pose. Null, logged, as SetAnimation.
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntryPtr GetCurrent(int track) const;
    int QueuedCount(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Moves every track on by `seconds` (negative reads as 0).
    void Update(float seconds);

    Listener listener;

  private:
    struct Track {
        TrackEntryPtr current;
        std::deque<TrackEntryPtr> queue;
    };
    // The track for a new entry of clip `name`, made into `entry`; null, logged, for a bad
    // track or an unknown clip.
    Track* TrackFor(int index, const std::string& name, bool loop, TrackEntryPtr* entry);
    // When the head of the queue takes over from the current entry.
    static void ScheduleNext(Track& track);
    void Advance(Track& track, float seconds);
    void Completes(const TrackEntryPtr& entry, float upTo);
    void Queue(AnimationEvent event, const TrackEntryPtr& entry);
    void Drain();

    ClipSetPtr clips_;
    std::vector<Track> tracks_;
    std::vector<std::pair<AnimationEvent, TrackEntryPtr>> events_;
    bool draining_ = false;
};

}  // namespace engine
