#pragma once
#include <string>

namespace engine {
class Resources;
}

namespace core {

// The build number packed into the app as the text resource "Configs/Version", read once it exists.
class BuildVersionHolder {
public:
    static constexpr const char* VersionResource = "Configs/Version";

    explicit BuildVersionHolder(const engine::Resources& resources) : _resources(resources) {}

    // The resource's text without its trailing line breaks; empty while it is missing, and then looked
    // up again at the next call.
    const std::string& GetVersion();

private:
    void Load();

    const engine::Resources& _resources;
    std::string _loadedVersion;
};

} // namespace core
