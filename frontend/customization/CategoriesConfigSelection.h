/*
 * Forwards the questionnaire's reads and writes straight to the menu's CategoriesConfig, so the
 * pages depend only on the ICategoriesSelection interface. It keeps no copy of the answers, and a
 * read asks the configuration afresh.
 */
#pragma once
#include "frontend/customization/ICategoriesSelection.h"
#include "frontend/menu/CategoriesConfig.h"

namespace frontend {

// The questionnaire's answers handed to the app's category configuration.
class CategoriesConfigSelection : public ICategoriesSelection {
public:
    explicit CategoriesConfigSelection(CategoriesConfig& config) : _config(config) {}

    std::vector<gameplay::CategoryID> SelectedCategories() const override {
        return _config.SelectedCategories();
    }
    void SetSelectedCategories(std::vector<gameplay::CategoryID> categories) override {
        _config.SetSelectedCategories(std::move(categories));
    }
    void SetSelectedActivities(std::vector<gameplay::CategoryID> activities) override {
        _config.SetSelectedActivities(std::move(activities));
    }
    void ChangeCategoryOrder() override { _config.ChangeCategoryOrder(); }

private:
    // Not owned: the configuration must outlive this object.
    CategoriesConfig& _config;
};

} // namespace frontend
