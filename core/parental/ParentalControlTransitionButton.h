#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

#include <vector>

namespace core {

class NumericParentalControl;
class PopupManager;

// The numeric gate's way on: locked until the digits were tapped right, then it runs the waiting
// transition and closes the popup.
class ParentalControlTransitionButton : public AbstractButton {
public:
    void Inject(engine::Container& container) override;
    void Setup(NumericParentalControl* gate, PopupManager* popupManager,
               std::vector<engine::GameObject*> unlocked, std::vector<engine::GameObject*> locked);
    bool Unlocked() const { return _unlocked; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void ButtonAction() override;

private:
    void SetUnlocked(bool unlocked);

    NumericParentalControl* _gate = nullptr;
    PopupManager* _popupManager = nullptr;
    std::vector<engine::Ref<engine::GameObject>> _unlockedObjects;
    std::vector<engine::Ref<engine::GameObject>> _lockedObjects;
    engine::Subscription _result;
    bool _unlocked = false;
};

} // namespace core
