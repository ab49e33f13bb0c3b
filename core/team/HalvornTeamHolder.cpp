/*
 * Finds the team whose registry entry lists this app's id and builds the support address from that
 * team's tag. Initialize loads the registry and passes it to Find; before that, or when nothing
 * matches, GetSupportEmail gives the default address.
 */
#include "core/team/HalvornTeamHolder.h"

#include "core/files/FileManager.h"
#include "engine/Log.h"
#include "engine/device/DeviceServices.h"

#include <algorithm>

namespace core {

std::unique_ptr<HalvornTeamHolder> HalvornTeamHolder::Create(engine::Container& container) {
    auto* device = container.TryResolve<engine::DeviceServices>();
    return std::make_unique<HalvornTeamHolder>(device ? device->AppId() : std::string());
}

void HalvornTeamHolder::Initialize() {
    Find(LoadHalvornData());
}

HalvornData HalvornTeamHolder::LoadHalvornData() const {
    auto loaded = utils::FileManager::LoadFromResources<HalvornData>(HalvornConfigName);
    if (!loaded.Ok()) {
        engine::LogWarning("HalvornTeam",
                           "the team registry could not be read; mail goes to the general address");
        return {};
    }
    return loaded.value ? *loaded.value : HalvornData{};
}

void HalvornTeamHolder::Find(const HalvornData& data) {
    // Cleared first, so a repeated search without a match does not keep the earlier team.
    _teamData.reset();
    _applicationData.reset();
    const auto listsThisApp = [this](const HalvornApplicationData& app) {
        return std::find(app.BundleIds.begin(), app.BundleIds.end(), _applicationId) != app.BundleIds.end();
    };
    for (const HalvornTeamData& team : data.Teams) {
        const auto app = std::find_if(team.Applications.begin(), team.Applications.end(), listsThisApp);
        if (app == team.Applications.end()) continue;
        // Both are stored as copies, because Initialize passes a temporary registry that is gone
        // once Find returns.
        _teamData = team;
        _applicationData = *app;
        return;
    }
}

std::string HalvornTeamHolder::GetSupportEmail() const {
    if (!_teamData) return std::string(DefaultSupportEmail);
    std::string address(SupportEmailFormat);
    const auto at = address.find("{0}");
    // Replaces the three characters of the placeholder: a tag of "abc" turns "support.{0}" into
    // "support.abc". The tag goes in as written, with its case kept.
    if (at != std::string::npos) address.replace(at, 3, _teamData->Tag);
    return address;
}

} // namespace core
