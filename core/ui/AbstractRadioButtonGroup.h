#pragma once
#include "core/ui/AbstractRadioButton.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace core::ui {

// One choice among buttons that carry ids: a click on a button chooses its id, every button is told
// whether it is the chosen one, and the group says which id it now holds.
template <class T, class TT> class AbstractRadioButtonGroup : public engine::Component {
    static_assert(std::is_base_of_v<AbstractRadioButton<T>, TT>, "the buttons must be radio buttons of T");

public:
    explicit AbstractRadioButtonGroup(T featuredObject = {}, std::vector<TT*> buttons = {})
        : _featuredObject(std::move(featuredObject)) {
        SetButtons(std::move(buttons));
    }

    engine::Event<T> OnActiveButtonChanged;

    const T& CurrentObject() const { return _currentObject; }
    const T& FeaturedObject() const { return _featuredObject; }
    void SetFeaturedObject(T id) { _featuredObject = std::move(id); }

    // Takes effect for clicks at the next enable.
    void SetButtons(std::vector<TT*> buttons) {
        _buttons.clear();
        for (TT* button : buttons)
            if (button) _buttons.emplace_back(button);
    }
    // The buttons among the group's children, inactive ones included, in hierarchy order.
    void FindButtons() { SetButtons(Owner().template GetComponentsInChildren<TT>(true)); }
    std::vector<TT*> Buttons() const {
        std::vector<TT*> live;
        for (const auto& button : _buttons)
            if (button) live.push_back(button.Get());
        return live;
    }

    virtual void RefreshButtons(const T& id) {
        _currentObject = id;
        for (TT* button : Buttons())
            button->SetState(button->Id() == id);
        OnActiveButtonChanged.Raise(id);
    }

protected:
    void OnEnable() override {
        _clicks.clear();
        for (TT* button : Buttons())
            _clicks.push_back(button->OnClick.Subscribe(
                [this](AbstractRadioButton<T>& clicked) { RefreshButtons(T(clicked.Id())); }));
    }
    void OnDisable() override { _clicks.clear(); }
    void Start() override { RefreshButtons(_featuredObject); }

private:
    T _featuredObject;
    std::vector<engine::Ref<TT>> _buttons;
    T _currentObject{};
    std::vector<engine::Subscription> _clicks;
};

} // namespace core::ui
