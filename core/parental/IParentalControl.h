#pragma once
#include "core/parental/ParentalControlShowMode.h"
#include "engine/Event.h"

#include <functional>
#include <string>

namespace core {

// Every outward transition (store pages, mail, web pages, the video channel, cross-promotion links) is handed
// to the gate, which decides when, and whether, it runs.
class IParentalControl {
public:
    virtual ~IParentalControl() = default;

    // Raised with the answer to each question the gate asked.
    virtual engine::Event<bool>& OnParentalControlResult() = 0;
    // The question being asked; empty for a gate that never asks.
    virtual std::string Question() const = 0;
    // Runs `transition` now, later (after a right answer) or never. An empty transition runs nothing.
    virtual void ControlTransition(std::function<void()> transition, ParentalControlShowMode showMode) = 0;
};

} // namespace core
