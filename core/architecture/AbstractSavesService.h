#pragma once
#include "core/architecture/AbstractSavesData.h"
#include "core/files/FileManager.h"
#include "engine/Container.h"
#include "engine/Log.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace core::architecture {

// Keeps one saved-game document in the app-cache file "Saves". Derive, override LoadDefault (and
// ProcessingSaves to migrate an older document), and bind as an initialize participant.
//
// A missing file starts from LoadDefault, which is saved at once. A file that cannot be read (damaged, or
// of another shape) also starts from LoadDefault, with a log line, but is not overwritten until the next
// Save, so nothing is lost to a read alone.
template <class T>
    requires std::is_base_of_v<AbstractSavesData, T>
class AbstractSavesService : public engine::IInitializable {
public:
    static constexpr std::string_view SaveFileName = "Saves";

    ~AbstractSavesService() override = default;
    void Initialize() override { Load(); }

    const std::optional<T>& SavesData() const { return _savesData; }

protected:
    virtual void Load() {
        auto loaded = utils::FileManager::Load<T>(SaveFileName);
        if (!loaded.Ok()) {
            engine::LogWarning("Saves", "the saves cannot be read, starting from the defaults: " + loaded.message);
            _savesData = LoadDefault();
            return;
        }
        _savesData = ProcessingSaves(std::move(loaded.value));
        if (!_savesData) {
            _savesData = LoadDefault();
            Save();
        }
    }
    virtual std::optional<T> ProcessingSaves(std::optional<T> saves) { return saves; }
    virtual std::optional<T> LoadDefault() { return std::nullopt; }
    virtual void Save() {
        if (_savesData) utils::FileManager::Save(SaveFileName, *_savesData);
    }

    std::optional<T> _savesData;
};

} // namespace core::architecture
