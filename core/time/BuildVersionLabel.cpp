/*
 * Composes the version text and writes it to the label on each enable. The build number is asked
 * of the holder at every write, so one that was missing earlier can still appear later.
 */
#include "core/time/BuildVersionLabel.h"

#include "core/content/IContentService.h"
#include "core/time/BuildVersionHolder.h"
#include "engine/text/Label.h"

#include <cctype>

namespace core {

BuildVersionLabel::BuildVersionLabel(const IContentService& contentService, BuildVersionHolder& versionHolder,
                                     std::string appVersion, bool isDebugBuild)
    : _contentService(contentService), _versionHolder(versionHolder), _appVersion(std::move(appVersion)),
      _isDebugBuild(isDebugBuild) {}

void BuildVersionLabel::SetLabel(engine::Label* label) {
    _label = engine::Ref<engine::Label>(label);
    // A label set while the component is already enabled would otherwise stay unwritten until the
    // next enable.
    if (IsActiveAndEnabled()) OnEnable();
}

std::string BuildVersionLabel::Text(std::string_view appVersion, BuildType buildType,
                                    std::string_view buildNumber, bool isDebugBuild) {
    const std::string_view typeName = utils::EnumName(buildType);
    std::string text = "v";
    text.append(appVersion);
    // A type without a name adds no letter. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    if (!typeName.empty())
        text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(typeName[0]))));
    // The brackets are written even without a build number, so a debug build then ends in "(d)".
    text.append("(").append(buildNumber);
    if (isDebugBuild) text.push_back('d');
    text.push_back(')');
    return text;
}

void BuildVersionLabel::OnEnable() {
    if (auto* label = _label.Get())
        label->SetText(
            Text(_appVersion, _contentService.BuildType(), _versionHolder.GetVersion(), _isDebugBuild));
}

} // namespace core
