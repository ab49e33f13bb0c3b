#pragma once
#include "engine/Frame.h"
#include "engine/Trackable.h"
#include "engine/World.h"
#include "engine/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tweentest {

constexpr double Frame = 1.0 / 60.0;

// Something tweens can live on, with plain values to animate.
struct Target : engine::Trackable {
    float value = 0;
    engine::Vec3 point{};
    engine::Color color = engine::Color::White();
};

// A world with a tween engine on its clock, run through the engine's frame function.
struct TweenFixture : ::testing::Test {
    std::vector<std::string> log; // outlives the world, whose teardown may still record
    engine::World world;
    engine::TweenEngine tweens{world};
    Target target;

    void Step(double dt = Frame) {
        engine::FrameParts parts;
        parts.tweens = &tweens;
        engine::RunFrame(world, dt, parts);
    }
    void Steps(int frames, double dt = Frame) {
        for (int i = 0; i < frames; ++i)
            Step(dt);
    }
    // Whole frames of 1/60 s that `seconds` spans.
    static int FramesOf(double seconds) { return static_cast<int>(std::lround(seconds / Frame)); }

    engine::Tween Value(float end, double duration, Target* on = nullptr) {
        Target* t = on ? on : &target;
        return tweens.To(
            *t, [t] { return t->value; }, [t](float v) { t->value = v; }, end, duration);
    }
    engine::Tween Point(engine::Vec3 end, double duration) {
        Target* t = &target;
        return tweens.To(
            target, [t] { return t->point; }, [t](engine::Vec3 v) { t->point = v; }, end, duration);
    }
    // Records each callback of a tween into the log as "<name>:<callback>".
    template <class T> T& Record(T& tween, const std::string& name) {
        tween.OnStart([this, name] { log.push_back(name + ":start"); })
            .OnComplete([this, name] { log.push_back(name + ":complete"); })
            .OnKill([this, name] { log.push_back(name + ":kill"); });
        return tween;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry;
        return n;
    }
};

} // namespace tweentest
