#pragma once
#include "gameplay/level/ClickGameplayController.h"

namespace core {
class BaseEventsSender;
}

namespace gameplay {

// The first level of every chain: the sub-category's items appear one after another, the child taps each
// to hear its name, and the level picks the items the rest of the chain uses.
class FamiliarizationGameplayController : public ClickGameplayController {
public:
    void Inject(engine::Container& container) override;
    void Initialize(engine::Camera& camera, BaseProgressBar* bar) override;
    void ShowHappyAnim(BaseClickItem& item) override;

private:
    core::BaseEventsSender* _events = nullptr;
};

} // namespace gameplay
