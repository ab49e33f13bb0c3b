/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline and play them as a
 * unit. Sequences are created on the fixture's target while the nested tweens animate a and b,
 * which keeps the sequence's owner apart from the values it drives. Most tests compose a sequence,
 * step frames, then compare values and the log. Composition has to be finished before the first
 * step, since a sequence that has started refuses additions.
 */
#include "TweenFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using tweentest::Frame;
using tweentest::Target;
using tweentest::TweenFixture;

namespace {

// The state expected at one moment. The time is in seconds from the call to Expect, and callbacks
// is the running total in the log, not the number since the previous sample.
struct Sample {
    double at;
    float a, b;
    int callbacks;
};

struct SequenceFixture : TweenFixture {
    Target a, b;
    // Linear easing lets expected values be read straight off the time: a quarter of the way to 10
    // is 2.5.
    Tween Linear(Target& on, float end, double duration) {
        return Value(end, duration, &on).SetEase(Ease::Linear);
    }
    // Steps to each sample time in turn and checks the values there.
    void Expect(const std::vector<Sample>& samples) {
        // Counts from zero on every call, so a second Expect in a test measures from where the
        // first one stopped.
        int frame = 0;
        for (const auto& s : samples) {
            SCOPED_TRACE(s.at);
            // Rounding the absolute time, not each gap, keeps errors from adding up. Samples must
            // be in ascending order, because a negative difference steps nothing.
            const int to = FramesOf(s.at);
            Steps(to - frame);
            frame = to;
            EXPECT_NEAR(a.value, s.a, 1e-3f);
            EXPECT_NEAR(b.value, s.b, 1e-3f);
            EXPECT_EQ(Count("callback"), s.callbacks);
        }
    }
};

} // namespace

TEST_F(SequenceFixture, InsertPlacesATweenAtASetTime) {
    Sequence s = tweens.CreateSequence(target);
    // The insert runs from 0.5 to 1.5 and so extends the sequence past the first tween's end. The
    // interval is added after that, which puts the callback at 2.0.
    s.Append(Linear(a, 10, 1.0)).Insert(0.5, Linear(b, 10, 1.0)).AppendInterval(0.5).AppendCallback([this] {
        log.push_back("callback");
    });
    Record(s, "s");
    EXPECT_DOUBLE_EQ(s.Duration(), 2.0);
    Expect({
        {0.25, 2.5f, 0, 0},
        {0.5, 5, 0, 0},
        {0.75, 7.5f, 2.5f, 0},
        {1.0, 10, 5, 0},
        {1.5, 10, 10, 0},
        {1.9, 10, 10, 0},
        {2.0, 10, 10, 1},
        {3.0, 10, 10, 1},
    });
    EXPECT_EQ(Count("s:complete"), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, JoinAndPrependIntervalShiftTheTimeline) {
    Sequence s = tweens.CreateSequence(target);
    // Join starts b together with a, and the prepended interval then moves both by 0.5: a runs
    // from 0.5 to 1.5, b from 0.5 to 1.0.
    s.Append(Linear(a, 10, 1.0)).Join(Linear(b, 10, 0.5)).PrependInterval(0.5);
    EXPECT_DOUBLE_EQ(s.Duration(), 1.5);
    Expect({{0.5, 0, 0, 0}, {0.75, 2.5f, 5, 0}, {1.0, 5, 10, 0}, {1.5, 10, 10, 0}});
}

TEST_F(SequenceFixture, EachTweenStartsFromWhereThePreviousOneLeftTheValue) {
    a.value = 1;
    Sequence s = tweens.CreateSequence(target);
    // The pieces end at 0.2, 0.45 and 0.75. At 0.3 the second is 0.1 / 0.25 = 0.4 of its way from
    // 0.9 to 1.2, which gives 1.02.
    s.Append(Linear(a, 0.9f, 0.2)).Append(Linear(a, 1.2f, 0.25)).Append(Linear(a, 1, 0.3));
    Expect({{0.2, 0.9f, 0, 0}, {0.3, 1.02f, 0, 0}, {0.45, 1.2f, 0, 0}, {0.6, 1.1f, 0, 0}});
    Steps(FramesOf(0.15));
    EXPECT_EQ(a.value, 1.0f);
}

TEST_F(SequenceFixture, LoopsReplayTheNestedTweensFromTheirStartValues) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<Sample> samples;
        float final;
    };
    // The callback sits at time 0. Restart passes it again at the start of the second loop, while
    // yoyo runs back towards it and has not called it again by 1.75.
    const Case cases[] = {
        {"restart", LoopType::Restart, {{0.5, 5, 0, 1}, {1.25, 2.5f, 0, 2}, {1.75, 7.5f, 0, 2}}, 10},
        {"yoyo", LoopType::Yoyo, {{0.5, 5, 0, 1}, {1.25, 7.5f, 0, 1}, {1.75, 2.5f, 0, 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the log and a, so both are reset before each.
        log.clear();
        a.value = 0;
        Sequence s = tweens.CreateSequence(target);
        s.AppendCallback([this] { log.push_back("callback"); })
            .Append(Linear(a, 10, 1.0))
            .SetLoops(2, c.type);
        Record(s, "s");
        Expect(c.samples);
        // From the last sample at 1.75 to the end of the second loop at 2.0.
        Steps(FramesOf(0.25));
        EXPECT_EQ(a.value, c.final) << "lands exactly";
        EXPECT_EQ(Count("s:complete"), 1);
    }
}

TEST_F(SequenceFixture, APulseOfYoyoLoopsInsideASequenceEndsAtItsStart) {
    a.value = 1;
    int pulses = 0;
    // Each pulse lasts 0.1 + 2 * 0.4 + 0.1 = 1 s and starts the next from its completion callback.
    // The lambda refers to itself and the counter by reference, so both must outlive the stepping.
    std::function<void()> pulse = [&] {
        ++pulses;
        Sequence s = tweens.CreateSequence(target);
        s.AppendInterval(0.1).Append(Linear(a, 1.1f, 0.4).SetLoops(2, LoopType::Yoyo)).AppendInterval(0.1);
        if (pulses < 3) s.OnComplete(pulse);
    };
    pulse();
    // The end of the first yoyo loop, 0.1 + 0.4, where the value peaks.
    Steps(FramesOf(0.5));
    EXPECT_NEAR(a.value, 1.1f, 1e-4f);
    Steps(FramesOf(3 * 1.0));
    EXPECT_EQ(pulses, 3);
    EXPECT_EQ(a.value, 1.0f);
    EXPECT_EQ(tweens.TotalActive(), 0u);
}

TEST_F(SequenceFixture, CompleteLandsEveryNestedTweenAndRunsEachCallbackOnce) {
    Sequence inner = tweens.CreateSequence(target);
    inner.Append(Linear(b, 4, 1.0)).AppendCallback([this] { log.push_back("callback"); });
    Sequence s = tweens.CreateSequence(target);
    s.Append(Linear(a, 10, 1.0)).Append(inner).AppendCallback([this] { log.push_back("callback"); });
    Record(s, "s");
    Steps(30);
    // Called half a second in, before the inner sequence has begun, yet its tween must land and
    // its callback must run as well.
    s.Complete();
    EXPECT_EQ(a.value, 10.0f);
    EXPECT_EQ(b.value, 4.0f);
    EXPECT_EQ(Count("callback"), 2);
    EXPECT_EQ(Count("s:complete"), 1);
    Steps(120);
    EXPECT_EQ(Count("callback"), 2);
}

TEST_F(SequenceFixture, KillingASequenceStopsItsTweensWithoutTheirCallbacks) {
    Tween nested = Linear(a, 10, 1.0);
    Record(nested, "nested");
    Sequence s = tweens.CreateSequence(target);
    s.Append(nested).AppendCallback([this] { log.push_back("callback"); });
    Record(s, "s");
    Steps(30);
    // Counts the sequence alone, as the nested tween was made on a, not on target.
    EXPECT_EQ(tweens.KillAll(target), 1);
    Steps(60);
    EXPECT_NEAR(a.value, 5, 1e-3f);
    EXPECT_FALSE(nested.IsActive());
    // The nested tween started, but its end leaves neither a complete nor a kill entry.
    EXPECT_EQ(log, (std::vector<std::string>{"s:start", "nested:start", "s:kill"}));
}

TEST_F(SequenceFixture, MisuseIsRefusedWithALogLine) {
    struct Case {
        const char* name;
        std::function<void(TweenEngine&, Sequence&, SequenceFixture&)> misuse;
        const char* line;
    };
    const Case cases[] = {
        {"a tween that already played",
         [](TweenEngine&, Sequence& s, SequenceFixture& f) {
             s.Pause(); // so that only the tween plays
             Tween t = f.Linear(f.b, 1, 1);
             f.Step();
             s.Append(t);
         },
         "already played"},
        {"a tween of another sequence",
         [](TweenEngine& e, Sequence& s, SequenceFixture& f) {
             Tween t = f.Linear(f.b, 1, 1);
             // The sequence's handle is dropped at once, but the tween still counts as taken.
             e.CreateSequence(f.target).Append(t);
             s.Append(t);
         },
         "already in a sequence"},
        {"itself", [](TweenEngine&, Sequence& s, SequenceFixture&) { s.Append(s); }, "cannot hold itself"},
        {"after it started",
         [](TweenEngine&, Sequence& s, SequenceFixture& f) {
             f.Step();
             s.AppendInterval(1);
         },
         "composed before it plays"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so a line logged by an earlier one can't satisfy the check.
        testsupport::LogCapture logs;
        Sequence s = tweens.CreateSequence(target);
        s.Append(Linear(a, 1, 1.0));
        const double before = s.Duration();
        c.misuse(tweens, s, *this);
        EXPECT_TRUE(logs.Contains(c.line));
        // An unchanged duration shows that the refused item took no place on the timeline.
        EXPECT_DOUBLE_EQ(s.Duration(), before);
        // Clears the case's tweens and sequences, which would otherwise play on into the next.
        tweens.KillAll();
        Step();
    }
}

TEST_F(SequenceFixture, AnEndlessNestedTweenPlaysOneLoop) {
    testsupport::LogCapture logs;
    Sequence s = tweens.CreateSequence(target);
    s.Append(Linear(a, 1, 1.0).SetLoops(-1));
    // Without the cut to one loop the sequence would have no finite length, and nothing could
    // follow the tween.
    EXPECT_DOUBLE_EQ(s.Duration(), 1.0);
    EXPECT_TRUE(logs.Contains("one loop"));
}

TEST_F(SequenceFixture, ANestedTweenFollowsItsSequenceNotItsOwnControls) {
    testsupport::LogCapture logs;
    Tween nested = Linear(a, 10, 1.0);
    Sequence s = tweens.CreateSequence(target);
    s.Append(nested);
    Steps(30);
    nested.Pause();
    nested.Kill();
    EXPECT_TRUE(logs.Contains("follows the sequence"));
    EXPECT_FALSE(tweens.IsTweening(a)) << "only what was made on a target counts, not what a sequence holds";
    Steps(30);
    // Reaching the end on time shows that neither the pause nor the kill took hold.
    EXPECT_EQ(a.value, 10.0f);
}
