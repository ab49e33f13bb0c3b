#pragma once
#include "core/ui/AbstractToucheObject.h"

namespace core {

// The hidden control that opens a developer screen. A debug build activates on every tap. A release build
// first needs one press held for HoldSeconds and then let go (which only arms it, for every activation
// button at once, until the process ends); each later tap activates. The hold is timed on the engine's
// unscaled time, so a wall-clock change or a time scale neither arms nor blocks it.
class AbstractDebugActivationButton : public AbstractToucheObject {
public:
    static constexpr double HoldSeconds = 10.0;

    void SetDebugBuild(bool debugBuild) { _debugBuild = debugBuild; }
    bool DebugBuild() const { return _debugBuild; }
    static bool IsArmed() { return _enabled; }
    // Tests start unarmed.
    static void ResetArming() { _enabled = false; }

protected:
    virtual void Activation() = 0;

    void Presed() override;
    void Action() override;
    void Released() override {}

private:
    double Now() const;

    static inline bool _enabled = false;
    double _pressedDateTime = 0;
    bool _debugBuild = false;
};

} // namespace core
