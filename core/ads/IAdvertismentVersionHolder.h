#pragma once
#include <map>
#include <string>

namespace core {

// The advert network adapters' names and versions, by name. The monetization SDK's mediation implements it;
// readers show nothing while it is not bound.
class IAdvertismentVersionHolder {
public:
    virtual ~IAdvertismentVersionHolder() = default;
    virtual std::map<std::string, std::string> GetAdaptersVersions() = 0;
};

} // namespace core
