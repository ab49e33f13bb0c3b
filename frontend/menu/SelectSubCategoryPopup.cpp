/*
 * Turns the category passed as the popup's argument into content inside its window. Inject stores
 * the container that SetCategory needs, so a category handed over before injection ends in the log
 * line instead of content. SetCategory then looks up the template path, replaces the earlier
 * content and remembers the new one's variant component.
 */
#include "frontend/menu/SelectSubCategoryPopup.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <string>

namespace frontend {

SelectSubCategoryPopup::SelectSubCategoryPopup() {
    AcceptArgument<gameplay::CategoryID>([this](const gameplay::CategoryID& id) { SetCategory(id); });
}

void SelectSubCategoryPopup::Inject(engine::Container& container) {
    PopupScreenWindow::Inject(container);
    _container = &container;
}

void SelectSubCategoryPopup::SetCategory(gameplay::CategoryID categoryId) {
    const std::string name(core::utils::EnumName(categoryId));
    const Variant* variant = nullptr;
    for (const Variant& v : _variants)
        if (v.categoryId == categoryId) {
            variant = &v;
            break;
        }
    engine::GameObject* window = Window();
    if (!variant || !_container || !window) {
        // An enum value without a name is logged as its number, so the line still tells which
        // category failed.
        engine::LogError("SelectSubCategoryPopup",
                         "no content template for the category " +
                             (name.empty() ? std::to_string(static_cast<int>(categoryId)) : name));
        return;
    }
    // Reached only once a template path, container and window are all there, so a failed lookup
    // never destroys content already shown.
    if (auto* old = _content.Get()) old->Owner().Destroy();
    engine::Ref<engine::GameObject> made =
        GetWorld().Instantiate(variant->templatePath, &window->GetTransform(), *_container);
    if (!made) return;
    made->GetTransform().SetLocalPosition({0, 0, 0});
    made->GetTransform().SetLocalScale({1, 1, 1});
    _content = made->GetComponent<SelectSubCategoryPopupVariant>();
}

} // namespace frontend
