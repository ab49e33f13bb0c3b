#pragma once
#include "core/scenes/LevelId.h"
#include "core/settings/SerializedPrefsInt.h"
#include "engine/storage/PreferenceStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// What the reports need to know about the run.
class AnalyticsEventsData {
public:
    // Where the learning cycle keeps the number of finished chains.
    static constexpr std::string_view CycleNumberPrefsName = "Common.CurrentCycleNumber";

    explicit AnalyticsEventsData(engine::PreferenceStore& store)
        : _cycleNumber(store, std::string(CycleNumberPrefsName), 0) {}

    // The number of finished chains as decimal text. Read from the cycle's stored value, which the cycle
    // writes on every change, since the learning cycle sits in a layer above this one.
    std::string CurrentGameCycleId() const { return std::to_string(_cycleNumber.Value()); }

    // The screen id of a level scene; the main menu has none (it reports its own screens by name).
    static constexpr std::optional<std::string_view> ScreenId(LevelId level) {
        switch (level) {
        case LevelId::Logo:
            return "Logo";
        case LevelId::Familiarization:
            return "Familiarization";
        case LevelId::Practice:
            return "Practice";
        case LevelId::Painting:
            return "Painting";
        case LevelId::SelectRight:
            return "SelectRight";
        case LevelId::HiddenObject:
            return "HiddenObject";
        case LevelId::Rinkle:
            return "Rinkle";
        case LevelId::MainMenu:
            return std::nullopt;
        }
        return std::nullopt;
    }

private:
    SerializedPrefsInt _cycleNumber;
};

} // namespace core
