#pragma once

namespace gameplay {

// The scene's counter of taps on the empty background and of wrong answers, which brings a hint sooner.
// Level items tell it about right answers (the count starts again) and wrong ones (they count like a
// background tap). Bound in the scene container by the hints; a scene without it simply has no counter.
class IBackgroundTutorial {
public:
    virtual ~IBackgroundTutorial() = default;
    virtual void RightAction() = 0;
    virtual void WrongAction() = 0;
};

} // namespace gameplay
