/*
 * Plays clips on numbered tracks, each with a current entry and a queue of entries to follow.
 * Update moves the tracks on through Advance, which hands over to queued entries and counts
 * finished runs through Completes. Events are only collected along the way; Drain sends them once
 * the tracks are settled, because a callback may call back into the state and resize tracks_ or
 * replace entries. Code that changes a track must therefore be done with it before calling Drain.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// A frame far longer than a short looping clip would otherwise send thousands of events.
constexpr int kMaxCompletesAtOnce = 64;
}  // namespace

const char* AnimationEventName(AnimationEvent event) {
    switch (event) {
        case AnimationEvent::Start:
            return "start";
        case AnimationEvent::Complete:
            return "complete";
        case AnimationEvent::End:
            return "end";
    }
    return "?";
}

// With a 2 second clip, track time 5 gives 1 when looping and 2 when not. Track time is negative
// while a delay runs, which reads as 0.
float TrackEntry::ClipTime() const {
    const float d = duration();
    if (trackTime <= 0 || d <= 0) return 0;
    return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

// Checks the index and the clip before changing anything, so a refused call leaves the track as it
// was. The returned pointer lasts only until tracks_ is next resized.
AnimationState::Track* AnimationState::TrackFor(int index, const std::string& name, bool loop,
                                                TrackEntryPtr* entry) {
    if (index < 0 || index >= kMaxTracks) {
        Log::Error(fmt::format("Animation: no track {} (0 to {}) for \"{}\"", index, kMaxTracks - 1,
                               name));
        return nullptr;
    }
    AnimationClipPtr clip = clips_ ? clips_->Find(name) : nullptr;
    if (!clip) {
        TrackEntryPtr playing = GetCurrent(index);
        Log::Error(fmt::format(
            "Animation: no clip \"{}\"; track {} {}", name, index,
            playing ? "keeps playing \"" + playing->name() + "\"" : std::string("stays empty")));
        return nullptr;
    }
    if (static_cast<int>(tracks_.size()) <= index) tracks_.resize(index + 1);
    *entry = std::make_shared<TrackEntry>();
    (*entry)->track = index;
    (*entry)->clip = std::move(clip);
    (*entry)->loop = loop;
    return &tracks_[index];
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    TrackEntryPtr entry;
    Track* t = TrackFor(track, name, loop, &entry);
    if (!t) return nullptr;
    // What was queued never started, so it sends nothing.
    t->queue.clear();
    if (t->current) Queue(AnimationEvent::End, t->current);
    t->current = entry;
    Queue(AnimationEvent::Start, entry);
    // Start goes out here, so an onStart set on the returned entry comes too late, unless this
    // call was itself made from a callback; the listener does hear it.
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                           float delay) {
    TrackEntryPtr entry;
    Track* t = TrackFor(track, name, loop, &entry);
    if (!t) return nullptr;
    entry->delay = std::isfinite(delay) ? delay : 0;
    if (!t->current) {
        // A delay of 0.5 puts the entry at -0.5, yet its Start event is sent at once. A negative
        // delay has no effect on an empty track.
        entry->trackTime = -std::max(entry->delay, 0.0f);
        t->current = entry;
        Queue(AnimationEvent::Start, entry);
    } else {
        t->queue.push_back(entry);
        // Only the front entry gets a start time; the later ones get theirs as they reach the
        // front, since it depends on the entry before them.
        if (t->queue.size() == 1) ScheduleNext(*t);
    }
    Drain();
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    t.queue.clear();
    if (t.current) Queue(AnimationEvent::End, t.current);
    t.current = nullptr;
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

int AnimationState::QueuedCount(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return 0;
    return static_cast<int>(tracks_[track].queue.size());
}

void AnimationState::Update(float seconds) {
    // Written this way round so that NaN becomes 0 too.
    if (!(seconds > 0)) seconds = 0;
    for (Track& track : tracks_) Advance(track, seconds);
    Drain();
}

void AnimationState::ScheduleNext(Track& track) {
    if (!track.current || track.queue.empty()) return;
    const TrackEntry& current = *track.current;
    const float d = current.duration();
    const float end =
        current.loop && d > 0 ? static_cast<float>(current.completedLoops + 1) * d : d;
    // startAt_ is on the current entry's clock. A 2 second loop completed once ends its next run
    // at 4, so a delay of -0.5 gives 3.5; if the track is already at 3.7, the start is 3.7, not a
    // time gone by.
    track.queue.front()->startAt_ = std::max(end + track.queue.front()->delay, current.trackTime);
}

void AnimationState::Advance(Track& track, float seconds) {
    TrackEntryPtr entry = track.current;
    if (!entry) return;
    float to = entry->trackTime + seconds;
    while (!track.queue.empty() && to >= track.queue.front()->startAt_) {
        TrackEntryPtr next = track.queue.front();
        const float at = next->startAt_;
        // Runs finished by the handover are reported ahead of End.
        Completes(entry, at);
        entry->trackTime = at;
        Queue(AnimationEvent::End, entry);
        track.queue.pop_front();
        track.current = next;
        next->trackTime = 0;
        Queue(AnimationEvent::Start, next);
        // The rest of the step goes to the new entry.
        to -= at;
        entry = next;
        // Needs the new current entry in place. The loop condition reads the time set here, so one
        // long step can pass through several short entries.
        ScheduleNext(track);
    }
    Completes(entry, to);
    entry->trackTime = to;
}

void AnimationState::Completes(const TrackEntryPtr& entry, float upTo) {
    if (upTo < 0) return;
    const double d = entry->duration();
    double reached;
    // A clip that does not loop, or has no length, completes once. A 2 second loop at time 5 has
    // reached 2, so with 1 already counted one event is due.
    if (!entry->loop || d <= 0)
        reached = upTo >= d ? 1 : 0;
    else
        reached = std::min(std::floor(upTo / d), static_cast<double>(INT_MAX));
    const double due = reached - entry->completedLoops;
    if (due <= 0) return;
    // Past the cap the count still moves on, so the next frame does not send the rest.
    entry->completedLoops = static_cast<int>(reached);
    for (int i = 0; i < std::min(due, static_cast<double>(kMaxCompletesAtOnce)); ++i)
        Queue(AnimationEvent::Complete, entry);
}

void AnimationState::Queue(AnimationEvent event, const TrackEntryPtr& entry) {
    if (entry) events_.emplace_back(event, entry);
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain sends what a callback queued
    draining_ = true;
    // Indexed, because callbacks can append to events_ during the loop. The pair is copied for the
    // same reason, and the copy keeps the entry alive if its track is cleared.
    for (size_t i = 0; i < events_.size(); ++i) {
        auto [event, entry] = events_[i];
        // Guarded, as leaving the loop early would keep draining_ set and hold back all later
        // events.
        Guarded("animation event", [&] {
            const auto& own = event == AnimationEvent::Start      ? entry->onStart
                              : event == AnimationEvent::Complete ? entry->onComplete
                                                                  : entry->onEnd;
            if (own) own(*entry);
        });
        Guarded("animation event", [&] {
            if (listener) listener(event, *entry);
        });
    }
    events_.clear();
    draining_ = false;
}

}  // namespace engine
