/*
 * Registers listeners on the notification bus, dispatches events and checks who was called, in
 * what order and what was logged. The bus is used through static functions over one shared table,
 * so the fixture empties it around each test. Listeners write into a common record, and a hook in
 * them can change the bus or throw in the middle of a dispatch. The last test brings in engine
 * objects to cover a listener that dies while still registered.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"

using namespace Torvesk;
using Bus = CWNotificationDelegateCenter;

namespace {

const std::string kEvent = "test-event";

// One list shared by the listeners, so that it shows the order of calls across them.
struct Recorder {
    std::vector<std::string> calls;
};

// A screen-like listener with doEvent member handlers.
struct Listener {
    std::string id;
    Recorder* out;
    // Runs after the id is recorded, so a listener that throws or clears the bus still appears in
    // the list. Left empty, it is skipped.
    std::function<void()> whenCalled;
    void doEventA(const Notification&) {
        out->calls.push_back(id);
        if (whenCalled) whenCalled();
    }
    void doEventB(const Notification&) { out->calls.push_back(id + ".B"); }
    // The delegate refers to this object by address, so the listener must stay in place while it
    // is registered.
    CWOnNotificationDelegate A() { return {this, &Listener::doEventA}; }
};

// The handler is declared here and merely inherited by Derived, so naming it through either class
// gives the same member pointer.
struct Base {
    virtual ~Base() = default;
    int hits = 0;
    void doEventBase(const Notification&) { ++hits; }
};
struct Derived : Base {};

// A real engine component, so that it can be destroyed. It counts through a pointer because the
// counter has to outlive it.
struct Panel : engine::Behaviour {
    int* hits = nullptr;
    void doEventToken(const Notification&) { ++*hits; }
};

class BusTest : public ::testing::Test {
  protected:
    // The table outlives a test. Entries left in it would point at listeners of a fixture that is
    // gone.
    void SetUp() override { Bus::removeAllEventListener(); }
    void TearDown() override { Bus::removeAllEventListener(); }
    // Declared before the listeners, which keep its address.
    Recorder rec;
    Listener a{"A", &rec, {}}, b{"B", &rec, {}}, c{"C", &rec, {}}, d{"D", &rec, {}};
};

TEST_F(BusTest, RegistrationOrderAndDuplicates) {
    Bus::addEventListener(kEvent, a.A());
    Bus::addEventListener(kEvent, b.A());
    Bus::addEventListener(kEvent, a.A());                      // same handler, same object: ignored
    Bus::addEventListener(kEvent, {&a, &Listener::doEventB});  // another handler of it: kept
    Bus::addEventListener(kEvent, c.A());
    Bus::dispatchEvent(kEvent);
    // The ignored duplicate does not move A: it keeps its first place.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B", "A.B", "C"}));

    rec.calls.clear();
    // Removing first makes the next registration a new one, which goes to the end. The other
    // handler of the same object stays where it was.
    Bus::removeEventListener(kEvent, a.A());
    Bus::addEventListener(kEvent, a.A());
    Bus::dispatchEvent(kEvent);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"B", "A.B", "C", "A"}));
}

TEST_F(BusTest, ListenerEqualityIsHandlerAndObject) {
    Derived x, y;
    Bus::addEventListener(kEvent, {&x, &Derived::doEventBase});
    // The same member through the base, and through a base pointer, is the same listener.
    Bus::addEventListener(kEvent, {static_cast<Base*>(&x), &Base::doEventBase});
    // Same handler, different object: a second listener.
    Bus::addEventListener(kEvent, {&y, &Base::doEventBase});
    Bus::dispatchEvent(kEvent);
    EXPECT_EQ(x.hits, 1);
    EXPECT_EQ(y.hits, 1);

    // A lambda has no object and member to compare, so two delegates made from the same code
    // differ, while copies of one delegate are equal.
    auto anonymous = CWOnNotificationDelegate::Anonymous([&](const Notification&) { ++x.hits; });
    Bus::addEventListener(kEvent, anonymous);
    Bus::addEventListener(kEvent, anonymous);  // a copy of itself: equal
    Bus::addEventListener(
        kEvent, CWOnNotificationDelegate::Anonymous([&](const Notification&) { ++x.hits; }));
    // The four are x, y, the first anonymous delegate and the separately made one. The repeated
    // copy added nothing.
    EXPECT_EQ(Bus::eventListerners().at(kEvent).size(), 4u);
    Bus::removeEventListener(kEvent, anonymous);
    EXPECT_EQ(Bus::eventListerners().at(kEvent).size(), 3u);
}

TEST_F(BusTest, DispatchWorksOnTheListAsItWasWhenItBegan) {
    // A removes itself and B, and adds D; B and C still run in this dispatch, D does not.
    a.whenCalled = [&] {
        // These calls change the stored list while the dispatch is still running over its entries.
        Bus::removeEventListener(kEvent, a.A());
        Bus::removeEventListener(kEvent, b.A());
        Bus::addEventListener(kEvent, d.A());
    };
    Bus::addEventListener(kEvent, a.A());
    Bus::addEventListener(kEvent, b.A());
    Bus::addEventListener(kEvent, c.A());
    Bus::dispatchEvent(kEvent);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B", "C"}));

    rec.calls.clear();
    Bus::dispatchEvent(kEvent);
    // The first dispatch left C and D in the table. A is gone, so its hook does not run again.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"C", "D"}));
}

TEST_F(BusTest, ClearingTheBusDuringDispatchStillCallsTheRest) {
    a.whenCalled = [] { Bus::removeAllEventListener(); };
    Bus::addEventListener(kEvent, a.A());
    Bus::addEventListener(kEvent, b.A());
    Bus::dispatchEvent(kEvent);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B"}));
    // Clearing everything removes the event's list itself, unlike removing the listeners of one
    // event, which leaves an empty list.
    EXPECT_FALSE(Bus::hasEventListener(kEvent));
}

TEST_F(BusTest, MissingListLogsAndEmptiedListStaysSilent) {
    engine::LogCapture log;
    Bus::dispatchEvent(MsgEvent::Msg_TokenRewardInGamePabel);
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    // A missing list is reported as information, not as an error, and the dispatch returns
    // normally.
    EXPECT_EQ(entries[0].type, engine::LogType::Info);
    EXPECT_EQ(entries[0].message, "Notify list not found in dispatchEvent: 5001");

    log.Clear();
    Bus::addEventListener(kEvent, a.A());
    Bus::removeEventListener(kEvent);
    // The list is empty but still there, so the dispatch below finds it and logs nothing.
    EXPECT_TRUE(Bus::hasEventListener(kEvent));
    Bus::dispatchEvent(kEvent);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_TRUE(log.Lines().empty());

    // Removing what is not there changes nothing.
    Bus::removeEventListener("never-added", a.A());
    Bus::removeEventListener("never-added");
    EXPECT_FALSE(Bus::hasEventListener("never-added"));

    // With the list itself gone, the same event logs its message again.
    Bus::removeAllEventListener();
    Bus::dispatchEvent(kEvent);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"Notify list not found in dispatchEvent: " + kEvent}));
}

TEST_F(BusTest, TableDispatchHandsTheVeryTable) {
    std::vector<const Notification*> seen;
    NotificationData table = MakeNotificationData({{"year", 2026}, {"id", std::string("t7")}});
    int year = 0;
    std::string id;
    Bus::addEventListener(kEvent, CWOnNotificationDelegate::Anonymous([&](const Notification& n) {
                              // This form of dispatch passes a table and no sender.
                              EXPECT_FALSE(n.sender);
                              EXPECT_EQ(n.name, kEvent);
                              EXPECT_EQ(n.data, table);
                              year = n.GetInt("year");
                              id = n.GetString("id");
                              // "id" holds a string, so reading it as an integer gives the
                              // fallback -1.
                              EXPECT_EQ(n.GetInt("id", -1), -1)
                                  << "a value of another type reads as the fallback";
                              // The address is kept for comparison alone; it is not followed after
                              // the dispatch.
                              seen.push_back(&n);
                          }));
    Bus::addEventListener(kEvent, CWOnNotificationDelegate::Anonymous(
                                      [&](const Notification& n) { seen.push_back(&n); }));
    Bus::dispatchEvent(kEvent, table);
    EXPECT_EQ(year, 2026);
    EXPECT_EQ(id, "t7");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]) << "every listener gets the same notification";
}

TEST_F(BusTest, ThrowingListenerIsReportedAndTheRestRun) {
    engine::LogCapture log;
    a.whenCalled = [] { throw std::runtime_error("listener broke"); };
    Bus::addEventListener(kEvent, a.A());
    Bus::addEventListener(kEvent, b.A());
    Bus::dispatchEvent(kEvent);
    // A is in the list because it records its id before it throws. B shows that the exception did
    // not end the dispatch.
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"A", "B"}));
    auto entries = log.Entries();
    // One entry for one throw, with the exception's own text as its message.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, engine::LogType::Exception);
    EXPECT_EQ(entries[0].message, "listener broke");
}

TEST_F(BusTest, DestroyedComponentIsNotCalled) {
    engine::test::Harness h;
    int hits = 0;
    auto* go = engine::GameObject::Create("TokenHUD");
    auto* panel = go->AddComponent<Panel>();
    panel->hits = &hits;
    Bus::addEventListener(MsgEvent::Msg_TokenChange, {panel, &Panel::doEventToken});
    Bus::dispatchEvent(MsgEvent::Msg_TokenChange);
    EXPECT_EQ(hits, 1);

    // Its owner forgot to remove it: the bus keeps the entry but never calls into a dead object.
    engine::Destroy(go);
    // The step lets the destruction finish before the next dispatch.
    h.Step();
    Bus::dispatchEvent(MsgEvent::Msg_TokenChange);
    EXPECT_EQ(hits, 1);
    // Dispatching skips the dead entry but does not remove it.
    EXPECT_EQ(Bus::eventListerners().at(MsgEvent::Msg_TokenChange).size(), 1u);

    // The next registration drops it, so that a new object at the dead one's address is not
    // taken for a duplicate and left unregistered.
    auto* other = engine::GameObject::Create("TokenHUD")->AddComponent<Panel>();
    other->hits = &hits;
    Bus::addEventListener(MsgEvent::Msg_TokenChange, {other, &Panel::doEventToken});
    // Still one entry: the dead one went out as the new one came in.
    EXPECT_EQ(Bus::eventListerners().at(MsgEvent::Msg_TokenChange).size(), 1u);
    Bus::dispatchEvent(MsgEvent::Msg_TokenChange);
    // The size alone could also mean that the new panel was refused. The second hit shows that it
    // is the one registered.
    EXPECT_EQ(hits, 2);
}

}  // namespace
