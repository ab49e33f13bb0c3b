#pragma once
#include <string>
#include <utility>
#include <vector>

namespace core {

// The advert network adapters' names and versions, in the order the SDK finds them (names unique). Bound by
// the monetization SDK's mediation; absent until it is.
class IAdvertismentVersionHolder {
public:
    virtual ~IAdvertismentVersionHolder() = default;
    virtual std::vector<std::pair<std::string, std::string>> GetAdaptersVersions() = 0;
};

} // namespace core
