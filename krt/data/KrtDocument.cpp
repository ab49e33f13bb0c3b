#include "krt/data/KrtDocument.h"

#include "krt/loader/SafeRemoteText.h"

namespace krt::data {
namespace {

using loader::SafeRemoteText;

std::string At(std::string_view where, const std::string& member) {
    return member + " of " + std::string(where);
}

void CheckLocalization(AppLocalization& entry, const std::string& name, std::string_view where) {
    entry.YouTubeUrl = SafeRemoteText::CheckedLink(std::move(entry.YouTubeUrl), At(where, name + ".YouTubeUrl"));
}

template <class Settings> void CheckSettings(std::vector<Settings>& list, const std::string& name, std::string_view where) {
    for (size_t i = 0; i < list.size(); ++i)
        list[i].SpecialLink = SafeRemoteText::CheckedLink(
            std::move(list[i].SpecialLink), At(where, name + "[" + std::to_string(i) + "].SpecialLink"));
}

template <class Plan, class Check> void EachEntry(Plan& plan, Check check) {
    if (plan.Default) check(*plan.Default, std::string("Default"));
    if (plan.List)
        for (size_t i = 0; i < plan.List->size(); ++i) check((*plan.List)[i], "List[" + std::to_string(i) + "]");
}

} // namespace

void CheckLinks(AppInfoData& record, std::string_view where) {
    if (record.CommonInfo) {
        auto& info = *record.CommonInfo;
        info.StoreUrl = SafeRemoteText::CheckedLink(std::move(info.StoreUrl), At(where, "CommonInfo.StoreUrl"));
        info.YouTubeUrl = SafeRemoteText::CheckedLink(std::move(info.YouTubeUrl), At(where, "CommonInfo.YouTubeUrl"));
    }
    if (record.AppLocalizationData)
        EachEntry(*record.AppLocalizationData, [&](AppLocalization& entry, const std::string& name) {
            CheckLocalization(entry, "AppLocalizationData." + name, where);
        });
}

void CheckLinks(FeaturedData& record, std::string_view where) {
    EachEntry(record, [&](FeaturedLocalizationData& entry, const std::string& name) {
        CheckSettings(entry.AdTypeSettings, name + ".AdTypeSettings", where);
    });
}

void CheckLinks(IconData& record, std::string_view where) {
    EachEntry(record, [&](IconLocalizationData& entry, const std::string& name) {
        CheckSettings(entry.IconTypeSettings, name + ".IconTypeSettings", where);
    });
}

} // namespace krt::data
