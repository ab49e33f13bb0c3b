/*
 * Checks what happens to tweens when the things they live on are destroyed, and how they keep time
 * when made in the middle of a frame. Destruction takes effect at the end of a frame, so the tests
 * destroy, step once, clear the log and then look for anything that still runs. Logged writes an
 * entry for every update, which makes an empty log proof that a tween no longer steps.
 */
#include "TweenFixture.h"
#include "engine/GameObject.h"

using namespace engine;

namespace {

// Starts a move when it starts and notes the frame it was made in and the one it completed in.
class Mover : public Component {
public:
    explicit Mover(TweenEngine& tweens) : _tweens(tweens) {}
    long long madeAt = -1, completedAt = -1;
    double madeTime = 0, completedTime = 0;

protected:
    void Start() override {
        // Start runs inside a frame, so these are the number and time of the frame in which the
        // tween is made.
        madeAt = GetTime().frameCount;
        madeTime = GetTime().time;
        // The callback holds this, so the component must still exist when the move completes.
        _tweens.Move(GetTransform(), {5, 0, 0}, 0.5).OnComplete([this] {
            completedAt = GetTime().frameCount;
            completedTime = GetTime().time;
        });
    }

private:
    TweenEngine& _tweens;
};

struct LifetimeFixture : tweentest::TweenFixture {
    // Unlike Record in the base fixture, this logs updates and leaves out the start.
    Tween Logged(Tween t, const std::string& name) {
        return t.OnUpdate([this, name] { log.push_back(name + ":update"); })
            .OnComplete([this, name] { log.push_back(name + ":complete"); })
            .OnKill([this, name] { log.push_back(name + ":kill"); });
    }
};

} // namespace

TEST_F(LifetimeFixture, ATweenDiesSilentlyWithItsDestroyedTarget) {
    struct Case {
        const char* name;
        bool viaComponent; // the tween lives on a component destroyed alone, or on the object
    };
    for (const Case c : {Case{"object", false}, Case{"component", true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        GameObject& o = world.CreateObject("o");
        Component& part = o.AddComponent<Component>();
        Transform* t = &o.GetTransform();
        // Both tweens write the same transform but differ in what they live on: the component,
        // which can go while the transform stays, or the transform itself.
        Tween move = c.viaComponent ? tweens.To(
                                          part, [t] { return t->LocalPosition(); },
                                          [t](Vec3 v) { t->SetLocalPosition(v); }, Vec3{10, 0, 0}, 1.0)
                                    : tweens.LocalMove(*t, {10, 0, 0}, 1.0);
        Logged(move, "move");
        Steps(30);
        if (c.viaComponent)
            part.Destroy();
        else
            o.Destroy();
        ASSERT_TRUE(move.IsActive()) << "destruction waits for the end of the frame";
        Step(); // the tween still steps in this frame; the target goes at its end
        // Drops the entries of the frames in which the tween still ran.
        log.clear();
        Steps(60); // with ASan, a setter run on the freed transform would fail here
        // No update, no completion and no kill callback once the target is gone.
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(move.IsActive());
        EXPECT_EQ(tweens.TotalActive(), 0u);
        // In the component case the object is still there. It goes now, and the step carries that
        // out before the next case.
        if (c.viaComponent) o.Destroy();
        Step();
    }
}

TEST_F(LifetimeFixture, ASequenceGoesOnWhenANestedTweensTargetDies) {
    GameObject& owner = world.CreateObject("owner");
    GameObject& doomed = world.CreateObject("doomed");
    GameObject& kept = world.CreateObject("kept");
    Sequence s = tweens.CreateSequence(owner);
    // Three owners are involved: the sequence lives on owner, its two moves on the transforms of
    // doomed and kept.
    s.Append(Logged(tweens.LocalMoveX(doomed.GetTransform(), 10, 1.0), "doomed"))
        .Join(tweens.LocalMoveX(kept.GetTransform(), 10, 1.0).SetEase(Ease::Linear))
        .AppendCallback([this] { log.push_back("end"); });
    Steps(30);
    doomed.Destroy();
    Step();
    log.clear();
    // 61 frames in all, just past the 1 s at which the closing callback is due.
    Steps(30);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(kept.GetTransform().LocalPosition().x, 10.0f);

    // And the whole sequence dies with its own owner.
    Sequence second = tweens.CreateSequence(owner);
    second.Append(tweens.LocalMoveX(kept.GetTransform(), 0, 1.0)).AppendCallback([this] {
        log.push_back("2");
    });
    // A sixth of the way into the move from 10 back to 0, so a stopped move leaves x well above 0.
    Steps(10);
    owner.Destroy();
    Steps(60);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_GT(kept.GetTransform().LocalPosition().x, 0.0f) << "the nested move stopped with its sequence";
}

TEST_F(LifetimeFixture, ATweenMadeDuringAFrameTakesExactlyItsDurationOfFrameTime) {
    GameObject& o = world.CreateObject("o");
    Mover& mover = o.AddComponent<Mover>(tweens);
    Steps(40);
    // Still -1 if Start did not run, which would make the differences below meaningless.
    ASSERT_GE(mover.madeAt, 1);
    // 0.5 s at 60 frames per second, with neither the frame of its making nor an extra one added.
    EXPECT_EQ(mover.completedAt - mover.madeAt, 30);
    EXPECT_NEAR(mover.completedTime - mover.madeTime, 0.5, 1e-9);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{5, 0, 0}));
}

TEST_F(LifetimeFixture, WorldTimeScaleReachesScaledTweensOnly) {
    GameObject& o = world.CreateObject("o");
    tweens.LocalMoveX(o.GetTransform(), 1, 1.0).SetEase(Ease::Linear);
    tweens.LocalMoveY(o.GetTransform(), 1, 1.0).SetEase(Ease::Linear).SetUpdate(TimeKind::Unscaled);
    world.SetTimeScale(0);
    Steps(30);
    // The scale is set to zero before the first step, so the scaled move gains nothing, while the
    // unscaled one covers 30 of its 60 frames.
    EXPECT_EQ(o.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_NEAR(o.GetTransform().LocalPosition().y, 0.5f, 1e-4f);
}
