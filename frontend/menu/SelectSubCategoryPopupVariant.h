#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "frontend/menu/SelectSubCategoryButton.h"
#include "gameplay/cycle/CategoryID.h"

#include <vector>

namespace frontend {

// The content of the sub-category popup for one category: its five buttons.
class SelectSubCategoryPopupVariant : public engine::Component {
public:
    gameplay::CategoryID CategoryId() const { return _categoryId; }
    void SetCategoryId(gameplay::CategoryID categoryId) { _categoryId = categoryId; }

    void AddButton(SelectSubCategoryButton& button) { _buttons.emplace_back(&button); }
    // Those still alive, in the order they were added.
    std::vector<SelectSubCategoryButton*> Buttons() const {
        std::vector<SelectSubCategoryButton*> buttons;
        for (const auto& b : _buttons)
            if (auto* button = b.Get()) buttons.push_back(button);
        return buttons;
    }

private:
    gameplay::CategoryID _categoryId = gameplay::CategoryID::None;
    std::vector<engine::Ref<SelectSubCategoryButton>> _buttons;
};

} // namespace frontend
