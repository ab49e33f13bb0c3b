#pragma once
#include "engine/Trackable.h"
#include "frontend/customization/CustomizationStage.h"
#include "gameplay/cycle/CategoryID.h"

#include <string>
#include <vector>

namespace frontend {

class CustomizationCategoryButton;
class ICategoriesSelection;

// A page of category ticks (the favourites and the activities): the ticked categories in the order they
// were ticked.
class CustomizationChoiceStage : public CustomizationStage {
public:
    explicit CustomizationChoiceStage(ICategoriesSelection* categoriesConfig)
        : _categoriesConfig(categoriesConfig) {}

    void AddButton(CustomizationCategoryButton& button);
    const std::vector<engine::Ref<CustomizationCategoryButton>>& Buttons() const { return _buttons; }

    void AddCategory(gameplay::CategoryID id);
    void RemoveCategory(gameplay::CategoryID id);
    const std::vector<gameplay::CategoryID>& CategoryOrder() const { return _order; }

    // The label of a random ticked button (of any button when none is ticked); empty without buttons.
    std::string GetRandomSign() const;

    virtual void AcceptCategoriesOrder() = 0;

protected:
    ICategoriesSelection* _categoriesConfig;
    std::vector<engine::Ref<CustomizationCategoryButton>> _buttons;
    std::vector<gameplay::CategoryID> _order;
};

} // namespace frontend
