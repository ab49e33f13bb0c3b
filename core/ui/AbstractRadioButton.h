#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/Event.h"

#include <utility>

namespace core::ui {

// A button of a typed radio group: it carries the id its group chooses by, and shows itself chosen or not.
template <class T> class AbstractRadioButton : public AbstractButton {
public:
    explicit AbstractRadioButton(T id = {}) : _id(std::move(id)) {}

    // Raised by each click that gets through (an available button).
    engine::Event<AbstractRadioButton<T>&> OnClick;

    const T& Id() const { return _id; }
    virtual void SetState(bool state) = 0;

protected:
    void ButtonAction() override { OnClick.Raise(*this); }

private:
    T _id;
};

} // namespace core::ui
