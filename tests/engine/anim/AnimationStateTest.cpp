// Tracks, queued clips and their events, stepped by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

ClipSetPtr Clips() {
    // Only the durations matter here.
    std::string error;
    auto set = ClipSet::Parse(R"({"clips": {
        "init": {"duration": 0.5}, "in": {"duration": 1}, "idle": {"duration": 0.75},
        "other": {"duration": 2}}})",
                              &error);
    EXPECT_TRUE(set) << error;
    return set;
}

struct Recorder {
    std::vector<std::string> events;
    void Attach(AnimationState& state) {
        state.listener = [this](AnimationEvent e, TrackEntry& entry) {
            events.push_back(std::string(AnimationEventName(e)) + " " + entry.name());
        };
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

TEST(AnimationState, AQueuedClipFollowsTheOneBeforeItAtItsEnd) {
    AnimationState state;
    state.SetClips(Clips());
    Recorder rec;
    rec.Attach(state);
    ASSERT_TRUE(state.SetAnimation(0, "in", false));
    auto idle = state.AddAnimation(0, "idle", true, 0);
    ASSERT_TRUE(idle);
    EXPECT_EQ(rec.Take(), (Events{"start in"}));
    EXPECT_EQ(state.QueuedCount(0), 1);

    state.Update(0.75f);
    EXPECT_TRUE(rec.Take().empty());
    // Half a frame past the end: "idle" takes over with the rest of the step.
    state.Update(0.5f);
    EXPECT_EQ(rec.Take(), (Events{"complete in", "end in", "start idle"}));
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_FLOAT_EQ(idle->trackTime, 0.25f);
    // It loops: a complete at every end, and it stays.
    state.Update(0.5f);
    state.Update(0.75f);
    EXPECT_EQ(rec.Take(), (Events{"complete idle", "complete idle"}));
    EXPECT_FLOAT_EQ(idle->ClipTime(), 0);
    EXPECT_EQ(state.GetCurrent(0), idle);
}

TEST(AnimationState, DelaysCountFromTheEndOfTheClipBefore) {
    AnimationState state;
    state.SetClips(Clips());
    Recorder rec;
    rec.Attach(state);

    // After a looping clip the queued one waits for the end of the loop in progress.
    state.SetAnimation(0, "idle", true);
    state.Update(1.0f);  // in its second loop
    state.AddAnimation(0, "init", false, 0.25f);
    rec.Take();
    state.Update(0.6f);  // 1.6: before 1.5 + 0.25
    EXPECT_EQ(rec.Take(), (Events{"complete idle"}));
    state.Update(0.2f);  // 1.8
    EXPECT_EQ(rec.Take(), (Events{"end idle", "start init"}));
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.05f, 1e-5);

    // Queued after a clip that ended long ago, one starts now, not part-way through.
    state.Update(3);
    state.AddAnimation(0, "in", false, -0.3f);
    rec.Take();
    state.Update(0.1f);
    EXPECT_EQ(rec.Take(), (Events{"end init", "start in"}));
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.1f, 1e-5);

    // On an empty track a queued clip starts at once and holds its first pose for its delay.
    auto late = state.AddAnimation(1, "init", false, 0.5f);
    EXPECT_EQ(rec.Take(), (Events{"start init"}));
    state.Update(0.75f);
    EXPECT_FLOAT_EQ(late->ClipTime(), 0.25f);
    EXPECT_EQ(rec.Take(), (Events{}));
    state.Update(0.25f);
    EXPECT_EQ(rec.Take(), (Events{"complete in", "complete init"})) << "track 0 first";
}

TEST(AnimationState, SetAnimationEndsThePlayingClipAndDropsTheQueue) {
    AnimationState state;
    state.SetClips(Clips());
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "init", false);
    state.AddAnimation(0, "in", false, 0);
    state.AddAnimation(0, "idle", true, 0);
    state.SetAnimation(0, "other", true);
    EXPECT_EQ(rec.Take(), (Events{"start init", "end init", "start other"}));
    EXPECT_EQ(state.QueuedCount(0), 0);
    state.ClearTrack(0);
    EXPECT_EQ(rec.Take(), (Events{"end other"}));
    EXPECT_FALSE(state.GetCurrent(0));
}

TEST(AnimationState, EntryCallbacksComeBeforeTheListenerAndMayPlayTheNextClip) {
    AnimationState state;
    state.SetClips(Clips());
    Recorder rec;
    rec.Attach(state);
    std::vector<std::string> order;
    auto init = state.SetAnimation(0, "init", false);
    init->onComplete = [&](TrackEntry& e) {
        order.push_back("own complete " + e.name());
        // Played from inside an event, as the card does between its clips.
        state.SetAnimation(0, "in", false);
    };
    rec.Take();
    state.Update(0.6f);
    EXPECT_EQ(order, (Events{"own complete init"}));
    EXPECT_EQ(rec.Take(), (Events{"complete init", "end init", "start in"}));
    EXPECT_EQ(state.GetCurrent(0)->name(), "in");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->trackTime, 0);
}

TEST(AnimationState, AVeryLongStepOfAShortLoopSendsABoundedNumberOfCompletes) {
    AnimationState state;
    std::string error;
    state.SetClips(ClipSet::Parse(R"({"clips": {"blink": {"duration": 0.001}}})", &error));
    int completes = 0;
    state.listener = [&](AnimationEvent e, TrackEntry&) {
        completes += e == AnimationEvent::Complete;
    };
    state.SetAnimation(0, "blink", true);
    state.Update(1000);
    EXPECT_GT(completes, 0);
    EXPECT_LE(completes, 64);
    completes = 0;
    state.Update(0.0005f);
    EXPECT_LE(completes, 1) << "the backlog is not sent later";
}

}  // namespace
