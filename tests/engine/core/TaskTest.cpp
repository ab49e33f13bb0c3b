/*
 * Checks when coroutine tasks, delayed calls and work posted from another thread run, and when
 * they are dropped instead. StartTask runs a task at once up to its first wait, and World::Step
 * resumes it from there. The tests log the segments a task goes through and count frames of a
 * fixed 1/60 s, so a resume that comes early, late or twice shows up. Work is bound to an owner or
 * a life token, and stops for good when that ends or, for a component's tasks and calls, when it
 * is disabled.
 */
#include "engine/GameObject.h"
#include "engine/Guarded.h"
#include "engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60.0;

// Makes Component's task and call functions public, so that a test can start and stop work from
// outside the component.
class Worker : public Component {
public:
    std::vector<std::string>* log = nullptr;
    using Component::Invoke;
    using Component::InvokeRepeating;
    using Component::StartTask;
    using Component::StopAllTasks;
};

// The tag is taken by value so that the coroutine keeps its own copy across the wait. The log is
// only a reference and has to outlive the task.
Task WaitThenLog(std::vector<std::string>& log, double seconds, bool realtime, std::string tag) {
    log.push_back(tag + ":start");
    if (realtime) co_await WaitForSecondsRealtime(seconds);
    else co_await WaitForSeconds(seconds);
    log.push_back(tag + ":end");
}

Task Child(std::vector<std::string>& log) {
    log.push_back("child:start");
    co_await NextFrame();
    log.push_back("child:end");
}

Task Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent:after-child");
    co_await Child(log);
    log.push_back("parent:end");
}

struct TaskFixture : ::testing::Test {
    std::vector<std::string> log;
    World world;
    Worker& MakeWorker() { return world.CreateObject("worker").AddComponent<Worker>(); }
    // Steps the world until the entry is in the log and returns how many frames that took, or -1
    // if limit frames were not enough. It steps before it looks, so an entry that is already there
    // gives 1 and not 0.
    int FramesUntil(const std::string& entry, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            world.Step(Frame);
            if (std::find(log.begin(), log.end(), entry) != log.end()) return f;
        }
        return -1;
    }
};

} // namespace

TEST_F(TaskFixture, TaskRunsToItsFirstWaitAtOnceAndResumesOnTime) {
    Worker& w = MakeWorker();
    w.StartTask(WaitThenLog(log, 0.1, false, "t"));
    EXPECT_EQ(log, (std::vector<std::string>{"t:start"}));
    EXPECT_EQ(FramesUntil("t:end"), 6); // 6 frames of exactly 1/60 s reach 0.1 s
}

struct ScaledCase {
    double timeScale;
    bool realtime;
    // A value of -1 means that the wait never ends, matching what FramesUntil returns when it
    // gives up.
    int expectedFrames;
};

class ScaledWaits : public TaskFixture, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(ScaledWaits, WaitUsesItsOwnClock) {
    const auto c = GetParam();
    world.SetTimeScale(c.timeScale);
    MakeWorker().StartTask(WaitThenLog(log, 0.5, c.realtime, "t"));
    EXPECT_EQ(FramesUntil("t:end"), c.expectedFrames);
}

// Half a second is 30 frames at scale 1, 60 at scale 0.5 and 15 at scale 2. A realtime wait
// ignores the scale and takes 30 frames even when scaled time stands still, while a scaled wait at
// 0 does not end.
INSTANTIATE_TEST_SUITE_P(TimeScale, ScaledWaits,
                         ::testing::Values(ScaledCase{1.0, false, 30}, ScaledCase{0.5, false, 60},
                                           ScaledCase{2.0, false, 15}, ScaledCase{0.5, true, 30},
                                           ScaledCase{0.0, true, 30}, ScaledCase{0.0, false, -1}));

TEST_F(TaskFixture, TaskNeverResumesAfterItsOwnerIsDisabledOrDestroyed) {
    Worker& disabled = MakeWorker();
    Worker& deactivated = MakeWorker();
    Worker& destroyed = MakeWorker();
    // The waits last 3 frames. The destroyed worker goes at the end of the first, so all three
    // owners are out of action before any wait is due.
    disabled.StartTask(WaitThenLog(log, 0.05, false, "disabled"));
    deactivated.StartTask(WaitThenLog(log, 0.05, false, "deactivated"));
    destroyed.StartTask(WaitThenLog(log, 0.05, false, "destroyed"));
    disabled.SetEnabled(false);
    deactivated.Owner().SetActive(false);
    destroyed.Owner().Destroy();
    for (int i = 0; i < 30; ++i) world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"disabled:start", "deactivated:start", "destroyed:start"}));
    // Enabling again does not bring the stopped task back.
    disabled.SetEnabled(true);
    deactivated.Owner().SetActive(true);
    for (int i = 0; i < 30; ++i) world.Step(Frame);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TaskFixture, ChildTaskRunsToItsEndBeforeTheParentGoesOn) {
    MakeWorker().StartTask(Parent(log));
    for (int i = 0; i < 5; ++i) world.Step(Frame);
    // The parent's line and the second "child:start" follow the first child's end in the same
    // segment; only the children's own waits cost a frame.
    EXPECT_EQ(log, (std::vector<std::string>{"child:start", "child:end", "parent:after-child", "child:start",
                                             "child:end", "parent:end"}));
}

TEST_F(TaskFixture, StoppingTheOwnerFromInsideItsOwnTaskIsSafe) {
    Worker& w = MakeWorker();
    auto selfStop = [](Worker& self, std::vector<std::string>& log) -> Task {
        co_await NextFrame();
        log.push_back("stopping");
        // Stops the very task that is executing. Its coroutine frame has to stay alive until the
        // running segment reaches its next wait, or the lines below would use freed memory.
        self.SetEnabled(false);
        log.push_back("after-stop"); // this frame finishes; the next wait never returns
        co_await NextFrame();
        log.push_back("never");
    };
    w.StartTask(selfStop(w, log));
    for (int i = 0; i < 5; ++i) world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"stopping", "after-stop"}));
}

TEST_F(TaskFixture, WaitUntilResumesOnTheFrameThePredicateHolds) {
    int counter = 0;
    auto waiter = [](int& counter, std::vector<std::string>& log) -> Task {
        co_await WaitUntil([&] { return counter >= 3; });
        log.push_back("done");
    };
    MakeWorker().StartTask(waiter(counter, log));
    for (int i = 0; i < 2; ++i) {
        ++counter;
        world.Step(Frame);
    }
    EXPECT_TRUE(log.empty());
    ++counter;
    // The predicate is tested once a step: it sees 1 and 2 in the loop above, then 3 here, and the
    // task goes on in this same step.
    world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TaskFixture, DelayedAndRepeatingCallsStopWithTheirOwner) {
    Worker& w = MakeWorker();
    int once = 0, repeats = 0;
    w.Invoke(0.1, [&] { ++once; });
    w.InvokeRepeating(0.0, 0.1, [&] { ++repeats; });
    for (int i = 0; i < 36; ++i) world.Step(Frame); // 0.6 s: calls at 0, 0.1, ... 0.6
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeats, 7);
    w.Owner().SetActive(false);
    for (int i = 0; i < 30; ++i) world.Step(Frame);
    // Another 30 frames are 0.5 s, which would have added five calls had the repetition gone on.
    EXPECT_EQ(repeats, 7);
}

TEST_F(TaskFixture, CallAddedByACallWaitsForTheNextFrame) {
    Worker& w = MakeWorker();
    std::vector<long long> frames;
    w.Invoke(0.0, [&] {
        frames.push_back(world.GetTime().frameCount);
        // If a call added here ran in the same pass, one that keeps adding itself without a delay
        // would never let the frame end.
        w.Invoke(0.0, [&] { frames.push_back(world.GetTime().frameCount); });
    });
    for (int i = 0; i < 3; ++i) world.Step(Frame);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(TaskFixture, DispatcherRunsPostedWorkOnTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { world.Dispatcher().Post(world, [&] { ++ran; }); });
    // Once join returns the post has been made, so the check below finds work that is queued but
    // not run, and reads the counter without a race.
    worker.join();
    EXPECT_EQ(ran, 0);
    world.Step(Frame);
    EXPECT_EQ(ran, 1);
}

namespace {

// The value of how picks a way to finish. With playing false the first three never suspend: an
// early return, which skips "after", a wait whose condition already holds, and a loop that is not
// entered.
Task EndsAtOnce(std::vector<std::string>& log, int how, bool& playing) {
    log.push_back("body");
    switch (how) {
    case 0:
        co_return;
    case 1:
        co_await WaitUntil([] { return true; });
        break;
    case 2:
        while (playing)
            co_await NextFrame();
        break;
    default:
        co_await Child(log);
        break; // a child that waits: the only case that suspends
    }
    log.push_back("after");
}

Task AwaitsAnInstantChild(std::vector<std::string>& log, bool& playing) {
    // The child is already finished when it is awaited, so the parent must go straight on without
    // giving up a frame.
    co_await EndsAtOnce(log, 0, playing);
    log.push_back("parent:after-child");
    co_await NextFrame();
    log.push_back("parent:end");
}

} // namespace

TEST_F(TaskFixture, TaskThatFinishesBeforeItsFirstWaitIsDoneAtStartAndNeverResumed) {
    const struct {
        const char* name;
        int how;
        std::vector<std::string> expected;
    } cases[] = {
        {"early co_return", 0, {"body"}},
        {"wait on what already holds", 1, {"body", "after"}},
        {"loop while nothing plays", 2, {"body", "after"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        bool playing = false;
        Worker& w = MakeWorker();
        const TaskHandle h = w.StartTask(EndsAtOnce(log, c.how, playing));
        // The task ended inside StartTask, so its handle must already read as finished and its
        // owner must have nothing left on its account.
        EXPECT_FALSE(world.GetScheduler().IsRunning(h));
        EXPECT_EQ(world.GetScheduler().CountOwnedBy(w), 0u);
        // Spare frames: if the scheduler had kept the finished task, resuming it here would be an
        // error or add lines to the log.
        for (int i = 0; i < 3; ++i)
            world.Step(Frame);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(TaskFixture, WhatWaitsOnATaskThatFinishesAtOnceRunsOnce) {
    bool playing = false;
    Worker& w = MakeWorker();
    const TaskHandle h = w.StartTask(AwaitsAnInstantChild(log, playing));
    EXPECT_EQ(log, (std::vector<std::string>{"body", "parent:after-child"}));
    for (int i = 0; i < 4; ++i)
        world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"body", "parent:after-child", "parent:end"}));
    EXPECT_FALSE(world.GetScheduler().IsRunning(h));

    // A task that polls for another's end sees it ended in its first segment.
    log.clear();
    const TaskHandle instant = w.StartTask(EndsAtOnce(log, 0, playing));
    int polls = 0;
    w.StartTask([](Scheduler& s, TaskHandle t, int& polls) -> Task {
        co_await WaitWhile([&] { return s.IsRunning(t); });
        ++polls;
    }(world.GetScheduler(), instant, polls));
    for (int i = 0; i < 3; ++i)
        world.Step(Frame);
    // The wait finds its condition already false and does not suspend. A 1 after three more frames
    // shows that the task went on once and was not resumed again.
    EXPECT_EQ(polls, 1);
}

namespace {

// Starts `inner` from its first segment, then goes on running after Start has returned.
Task Starter(Worker& self, std::function<Task()> inner, std::vector<std::string>& log) {
    log.push_back("outer:start");
    // The inner task's first segment runs before StartTask returns, so whatever it does to this
    // task's owner happens while this task is still executing.
    self.StartTask(inner());
    log.push_back("outer:after-start");
    co_await NextFrame();
    log.push_back("outer:next-frame");
}

} // namespace

TEST_F(TaskFixture, TaskWhoseFirstSegmentDisablesTheStartersOwnerLeavesTheStarterWhole) {
    // The starter can be on the stack in two ways, within its own StartTask call or while being
    // resumed by a step, and it has to survive in both.
    for (bool fromUpdate : {false, true}) {
        SCOPED_TRACE(fromUpdate ? "starter resumed by the frame loop" : "starter in its own first segment");
        log.clear();
        GameObject& starterObject = world.CreateObject("starter");
        Worker& starter = starterObject.AddComponent<Worker>();
        // The inner task belongs to this separate object, so switching the starter off must not
        // stop it.
        Worker& helper = world.CreateObject("helper").AddComponent<Worker>();
        auto inner = [&]() -> Task {
            // The body is a lambda without captures that gets what it needs as parameters, so the
            // running coroutine does not depend on the closure that made it.
            return [](GameObject& o, std::vector<std::string>& log) -> Task {
                log.push_back("inner:start");
                o.SetActive(false); // stops every task of the starter, which is still running
                log.push_back("inner:disabled");
                co_await NextFrame();
                log.push_back("inner:next-frame");
            }(starterObject, log);
        };
        if (fromUpdate) {
            // The starter is resumed by the scheduler's update and starts the inner task there.
            starter.StartTask(
                [](Worker& self, std::function<Task()> inner, std::vector<std::string>& log) -> Task {
                    co_await NextFrame();
                    co_await Starter(self, std::move(inner), log);
                }(helper, inner, log));
        } else {
            starter.StartTask(Starter(helper, inner, log));
        }
        for (int i = 0; i < 4; ++i)
            world.Step(Frame);
        // The starter completes the segment it was in, never reaches its next one, and the inner
        // task carries on with its own owner.
        EXPECT_NE(std::find(log.begin(), log.end(), "outer:after-start"), log.end());
        EXPECT_EQ(std::find(log.begin(), log.end(), "outer:next-frame"), log.end());
        EXPECT_NE(std::find(log.begin(), log.end(), "inner:next-frame"), log.end());
        EXPECT_EQ(world.GetScheduler().CountOwnedBy(starter), 0u);
        // Switched on again ahead of the second round, whose steps would log "outer:next-frame" if
        // the stopped task came back to life.
        starterObject.SetActive(true);
    }
}

TEST_F(TaskFixture, TaskThatStopsItsOwnersTasksInItsFirstSegmentEndsThereAndRunsNoFurther) {
    Worker& w = MakeWorker();
    const TaskHandle h = w.StartTask([](Worker& self, std::vector<std::string>& log) -> Task {
        log.push_back("start");
        // Runs while StartTask has not yet returned, so the scheduler has to remember the stop and
        // hand back a handle that already reads as finished.
        self.StopAllTasks();
        log.push_back("still in the segment");
        co_await NextFrame();
        log.push_back("resumed");
    }(w, log));
    EXPECT_FALSE(world.GetScheduler().IsRunning(h));
    for (int i = 0; i < 3; ++i)
        world.Step(Frame);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "still in the segment"}));
}

TEST_F(TaskFixture, PostedWorkIsDroppedWhenItsOwnerIsGoneByTheDrain) {
    auto owner = std::make_unique<Trackable>();
    LifeScope scope;
    int ownerRuns = 0, scopeRuns = 0, staleRuns = 0;
    std::thread worker([&] {
        world.Dispatcher().Post(*owner, [&] { ++ownerRuns; });
        world.Dispatcher().Post(scope.Token(), [&] { ++staleRuns; });
    });
    // Both posts are made before the owner is destroyed below, so the worker thread never uses an
    // owner that is gone.
    worker.join();
    owner.reset();
    scope.Renew(); // what was bound to the old life is stale
    // This token is taken after Renew and belongs to the new life, so its work runs although the
    // same scope's earlier post is dropped.
    world.Dispatcher().Post(scope.Token(), [&] { ++scopeRuns; });
    world.Step(Frame);
    EXPECT_EQ(ownerRuns, 0);
    EXPECT_EQ(staleRuns, 0);
    EXPECT_EQ(scopeRuns, 1);
    // Dropped work has to leave the queue as well, not just be skipped.
    EXPECT_EQ(world.Dispatcher().Pending(), 0u);

    scope.End();
    Guarded<void(int)> add(scope.Token(), [&](int n) { scopeRuns += n; });
    // The scope has already ended, so the call does nothing; had it run, scopeRuns would be 1 + 5
    // = 6.
    add(5);
    EXPECT_FALSE(add.Alive());
    EXPECT_EQ(scopeRuns, 1);
}
