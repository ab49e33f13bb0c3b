#pragma once
#include "core/team/HalvornTeamData.h"
#include "engine/Container.h"

#include <optional>
#include <string>
#include <string_view>

namespace core {

// Which of the maker's teams makes this app, so that parents' mail reaches the people who can answer it.
class HalvornTeamHolder : public engine::IInitializable {
public:
    static constexpr std::string_view HalvornConfigName = "Halvorn";
    static constexpr std::string_view DefaultSupportEmail = "support@halvorn.example";
    static constexpr std::string_view SupportEmailFormat = "support.{0}@halvorn.example";

    explicit HalvornTeamHolder(std::string applicationId) : _applicationId(std::move(applicationId)) {}
    static std::unique_ptr<HalvornTeamHolder> Create(engine::Container& container);

    void Initialize() override;
    // The packed registry; empty when it is missing or unreadable (logged).
    virtual HalvornData LoadHalvornData() const;
    std::string GetSupportEmail() const;

    const std::optional<HalvornTeamData>& TeamData() const { return _teamData; }
    const std::optional<HalvornApplicationData>& ApplicationData() const { return _applicationData; }
    const std::string& ApplicationId() const { return _applicationId; }

    // The first team, in file order, with an application listing `applicationId` exactly.
    void Find(const HalvornData& data);

private:
    std::string _applicationId;
    std::optional<HalvornTeamData> _teamData;
    std::optional<HalvornApplicationData> _applicationData;
};

} // namespace core
