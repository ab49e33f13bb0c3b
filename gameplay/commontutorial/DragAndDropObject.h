#pragma once
#include "gameplay/commontutorial/AbstractVisualTutorialObject.h"
#include "gameplay/commontutorial/DragAndDropPhantom.h"

#include <memory>
#include <string>

namespace gameplay::common_tutorial {

// Shows the drag tutor from this object to its target, with a phantom copy of a template made once.
class DragAndDropObject : public AbstractVisualTutorialObject {
public:
    void Inject(engine::Container& container) override;
    void SetType(int flags) { _type = flags; }
    // The template the phantom is copied from.
    void SetPhantomTemplate(std::string path) { _phantomTemplate = std::move(path); }
    void ShowTutorial() override;
    void HideTutorial() override;

    virtual DragAndDropPhantom* GetPhantom();
    virtual engine::Vec3 GetTutorialWp() const { return GetTransform().Position(); }

protected:
    void OnDestroy() override;

private:
    engine::Container* _container = nullptr;
    int _type = static_cast<int>(DragAndDropTutorialType::Hand) | static_cast<int>(DragAndDropTutorialType::Phantom);
    std::string _phantomTemplate;
    std::unique_ptr<DragAndDropPhantom> _phantom;
};

} // namespace gameplay::common_tutorial
