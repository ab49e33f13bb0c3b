#include "core/time/BuildVersionHolder.h"

#include "engine/storage/Resources.h"

namespace core {

const std::string& BuildVersionHolder::GetVersion() {
    if (_loadedVersion.empty()) Load();
    return _loadedVersion;
}

void BuildVersionHolder::Load() {
    std::string text = _resources.LoadText(VersionResource).value_or(std::string());
    // A build step that writes the number usually ends it with a line break; the label must not show it.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    _loadedVersion = std::move(text);
}

} // namespace core
