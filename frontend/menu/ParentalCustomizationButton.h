#pragma once
#include "core/ui/AbstractButton.h"
#include "engine/GameObject.h"
#include "engine/Trackable.h"
#include "gameplay/cycle/CategoryID.h"

namespace frontend {

class CategoriesConfig;

// A category switch of the parents' category popup: its tick shows whether the category rides in the
// menu's train. The last category in the order cannot be switched off.
class ParentalCustomizationButton : public core::AbstractButton {
public:
    // The bound CategoriesConfig.
    void Inject(engine::Container& container) override;

    gameplay::CategoryID CategoryId() const { return _categoryId; }
    void SetCategoryId(gameplay::CategoryID id) { _categoryId = id; }
    void SetEnabledObject(engine::GameObject* tick) { _enabledObj = tick; }
    bool State() const { return _state; }

    void RecalculateState();

protected:
    void Start() override { RecalculateState(); }
    void ButtonAction() override;

private:
    CategoriesConfig* _categoriesConfig = nullptr; // an application service
    gameplay::CategoryID _categoryId = gameplay::CategoryID::None;
    engine::Ref<engine::GameObject> _enabledObj;
    bool _state = false;
};

} // namespace frontend
