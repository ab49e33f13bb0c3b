#pragma once
#include "core/popups/PopupScreenWindow.h"
#include "frontend/menu/SelectSubCategoryPopupVariant.h"
#include "gameplay/cycle/CategoryID.h"

#include <string>
#include <vector>

namespace frontend {

// The sub-category choice. Its one argument, the category of the carriage tapped, picks the content
// template made inside the window with the scene's services.
class SelectSubCategoryPopup : public core::PopupScreenWindow {
public:
    struct Variant {
        gameplay::CategoryID categoryId;
        std::string templatePath;
    };

    SelectSubCategoryPopup();

    // Keeps the scene container the content is made with.
    void Inject(engine::Container& container) override;

    std::vector<Variant>& Variants() { return _variants; }
    // The first variant of the category, made under the window at its origin. A category without one
    // leaves the window empty, with a log line (every category of the order needs a template).
    void SetCategory(gameplay::CategoryID categoryId);
    SelectSubCategoryPopupVariant* Content() const { return _content.Get(); }

private:
    engine::Container* _container = nullptr; // the scene's: it outlives the popup, which the scene owns
    std::vector<Variant> _variants;
    engine::Ref<SelectSubCategoryPopupVariant> _content;
};

} // namespace frontend
