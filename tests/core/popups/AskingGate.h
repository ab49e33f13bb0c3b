#pragma once
#include "core/parental/IParentalControl.h"
#include "engine/Event.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace popuptest {

// A gate that asks: a transition waits for the answer and runs only after a right one.
struct AskingGate final : core::IParentalControl {
    engine::Event<bool> result;
    std::vector<std::function<void()>> waiting;
    int asked = 0; // requests made, answered or not
    engine::Event<bool>& OnParentalControlResult() override { return result; }
    std::string Question() const override { return "2 + 3"; }
    void ControlTransition(std::function<void()> transition, core::ParentalControlShowMode) override {
        ++asked;
        waiting.push_back(std::move(transition));
    }
    void Answer(bool right) {
        auto asked = std::exchange(waiting, {});
        result.Raise(right);
        if (right)
            for (auto& transition : asked)
                if (transition) transition();
    }
};

} // namespace popuptest
