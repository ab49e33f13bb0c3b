/*
 * Turns a popup id into a sleeping screen: GetPopupData finds the record, and Create instantiates
 * its template and hands over data, services and arguments. Between Initialize and Dispose the
 * factory is registered with the manager, which it holds by a reference that may run empty.
 */
#include "core/popups/PopupFactory.h"

#include "core/popups/AbstractPopupScreen.h"
#include "core/popups/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace core {
namespace {
constexpr const char* Tag = "PopupManager";
}

PopupFactory::PopupFactory(engine::Container& sceneContainer, PopupManager& popupManager,
                           std::vector<PopupData> table)
    : _container(sceneContainer), _popupManager(&popupManager), _table(std::move(table)) {}

PopupFactory::~PopupFactory() {
    Dispose();
}

void PopupFactory::Initialize() {
    if (auto* manager = _popupManager.Get()) {
        manager->RegisterFactory(*this);
        _registered = true;
    }
}

// Runs from the destructor too; the flag makes a second call do nothing.
void PopupFactory::Dispose() {
    if (!_registered) return;
    _registered = false;
    if (auto* manager = _popupManager.Get()) manager->UnregisterFactory(*this);
}

// The pointer leads into the factory's own constant table, so it is valid only while the factory
// lives.
const PopupData* PopupFactory::GetPopupData(PopupId popupId) const {
    for (const PopupData& data : _table)
        if (data.PopupId == popupId) return &data;
    engine::LogWarning(Tag, "Popup with id: " + PopupIdName(popupId) + " not found in dictionary");
    return nullptr;
}

AbstractPopupScreen* PopupFactory::Create(const PopupData& popupData, const PopupArgs& args,
                                          engine::Transform& parent) {
    engine::World* world = _container.GetWorld();
    if (!world || !world->HasTemplate(popupData.ResourcesPath)) {
        engine::LogWarning(Tag, "Popup with id: " + PopupIdName(popupData.PopupId) +
                                    " has no template at path: " + popupData.ResourcesPath);
        return nullptr;
    }
    engine::Ref<engine::GameObject> made = world->Instantiate(popupData.ResourcesPath, &parent, _container);
    if (!made) return nullptr;
    // Asleep until shown, so the screen wakes with its services and arguments in place.
    made->SetActive(false);
    auto* screen = made->GetComponent<AbstractPopupScreen>();
    if (!screen) {
        engine::LogWarning(
            Tag, "Popup with id: " + PopupIdName(popupData.PopupId) +
                     " AbstractPopupScreen component not found with path: " + popupData.ResourcesPath);
        // Without a screen nobody could show or close the object, so it must not stay behind under
        // the parent.
        made->Destroy();
        return nullptr;
    }
    screen->SetPopupData(popupData);
    screen->Inject(_container);
    // Arguments come last, after the record and the services, so what accepts them can rely on
    // both.
    screen->InjectArguments(args);
    return screen;
}

} // namespace core
