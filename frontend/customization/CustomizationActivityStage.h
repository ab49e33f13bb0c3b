#pragma once
#include "frontend/customization/CustomizationChoiceStage.h"

#include "engine/GameObject.h"
#include <vector>

namespace engine {
class Transform;
}

namespace frontend {

// The activities the child likes, shown as the categories again: the favourites first, the others shuffled.
// Accepting it builds and saves the menu's category order.
class CustomizationActivityStage : public CustomizationChoiceStage {
public:
    using CustomizationChoiceStage::CustomizationChoiceStage;

    void SetWaypoints(std::vector<engine::Transform*> waypoints);

    std::string StageName() const override { return "activity"; }
    std::string StageResult() const override { return "start"; }
    void AcceptCategoriesOrder() override;
    void ReorderActivities();
    // The categories in the order the page shows them, as the last reorder laid them out.
    const std::vector<gameplay::CategoryID>& DisplayOrder() const { return _displayOrder; }

protected:
    void OnEnable() override { ReorderActivities(); }

private:
    std::vector<engine::Ref<engine::GameObject>> _waypoints;
    std::vector<gameplay::CategoryID> _displayOrder;
};

} // namespace frontend
