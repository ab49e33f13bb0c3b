#pragma once
#include "core/popups/PopupArgs.h"
#include "core/popups/PopupData.h"
#include "engine/Container.h"
#include "engine/Trackable.h"

#include <vector>

namespace engine {
class Transform;
}

namespace core {

class AbstractPopupScreen;
class PopupManager;

// Makes a scene's popups from their templates, with the scene's services. One per scene container that
// shows popups: it registers with the popup stack when the container starts and unregisters when it is
// disposed, so the stack never keeps a factory, or a popup made with services, of a scene that is gone.
class PopupFactory : public engine::Trackable, public engine::IInitializable, public engine::IDisposable {
public:
    PopupFactory(engine::Container& sceneContainer, PopupManager& popupManager, std::vector<PopupData> table);
    ~PopupFactory() override;

    void Initialize() override;
    void Dispose() override;

    // The first record of the id; none, with a warning, when the table has no record of it.
    const PopupData* GetPopupData(PopupId popupId) const;
    // The popup's template made under `parent` with the scene's services and the arguments handed over,
    // its root inactive until the stack shows it. Null, with a warning, when there is no such template or
    // it has no popup screen.
    virtual AbstractPopupScreen* Create(const PopupData& popupData, const PopupArgs& args,
                                        engine::Transform& parent);

    const std::vector<PopupData>& Table() const { return _table; }

private:
    engine::Container& _container;
    engine::Ref<PopupManager> _popupManager;
    const std::vector<PopupData> _table;
    bool _registered = false;
};

} // namespace core
