/*
 * Builds the relative paths under which documents and creatives are found on the server, among the
 * packed resources and in the cache. Each path class supplies a file name and format strings
 * through virtual methods, and the base methods fill them in with FormatPath, so a new document
 * mostly needs a new name. Builders that put ids or language codes into a path run CheckSegments
 * first and give no path if one is refused. The shared LoadPaths instances hold no data, and the
 * results are plain text: no file or network is touched here.
 */
#include "krt/loader/LoadPaths.h"

#include "engine/Log.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/loader/Consts.h"
#include "krt/loader/SafeRemoteText.h"

#include <vector>

namespace krt::loader {
namespace {

// The remote text as it may be shown in a log line: cut, with anything unprintable as '?'.
std::string Printable(std::string_view text) {
    std::string shown;
    // The cut is at 64 bytes, not characters, so a UTF-8 letter beyond ASCII shows as several '?'.
    // The cast matters where char is signed: such bytes would otherwise be negative. A line break
    // becomes '?', which keeps the log entry on one line.
    for (const char c : text.substr(0, 64))
        shown += static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f ? '?' : c;
    if (text.size() > 64) shown += "...";
    return shown;
}

// Two icon types that both map to "Big" share one address and one cache file.
std::string_view IconFileType(CrosspromoIconType type) {
    return type == CrosspromoIconType::Small ? "Small" : "Big";
}

} // namespace

// Makes one pass over the format, so braces inside an argument are copied as they are and never
// expanded. "{0}/{1}{2}" with "KRT", "AppInfo" and ".dat" gives "KRT/AppInfo.dat".
std::string FormatPath(std::string_view format, std::initializer_list<std::string_view> args) {
    const std::vector<std::string_view> values(args);
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // Placeholders have a single digit: "{10}" is copied literally, so a format can use ten
        // arguments at most. The size test keeps the look-ahead inside the text.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '9') {
            const auto index = static_cast<size_t>(format[i + 1] - '0');
            // A number without an argument adds nothing to the path and raises no error, so a
            // format and its argument list must be changed together.
            if (index < values.size()) out += values[index];
            // Skips the digit and the brace; the loop's own step skips the third character.
            i += 2;
            continue;
        }
        out += format[i];
    }
    return out;
}

// This name is a folder in the addresses and packed paths, so it must match the folder names
// there. Cache paths leave the platform out.
std::string_view PlatformName(Platform platform) {
    return core::utils::EnumName(platform);
}

bool LoadPaths::CheckSegments(std::string_view what,
                              std::initializer_list<std::pair<std::string_view, std::string_view>> parts) {
    // Stops at the first refused text, so the order of the parts decides which one the log names.
    for (const auto& [name, text] : parts) {
        if (SafeRemoteText::IsSafeSegment(text)) continue;
        engine::LogWarning(AdvertismentConsts::LogTag, "no path for " + std::string(what) + ": the " +
                                                           std::string(name) + " \"" + Printable(text) +
                                                           "\" is not a safe path segment");
        return false;
    }
    return true;
}

std::string_view AbstractLoadPath::GetExtension(bool withExtension) {
    // The empty view fills its placeholder with nothing, so one format serves both forms.
    return withExtension ? Consts::JsonExtension : std::string_view{};
}

std::string AbstractLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
    // The argument order is a contract with ResourcesPathFormat. A subclass whose format needs
    // more folders has to override this method too, as the two below do.
    return FormatPath(ResourcesPathFormat(),
                      {Consts::KrtFolderName, PlatformName(platform), FileName(), GetExtension(withExtension)});
}

std::string AbstractLoadPath::GetCachePath() const {
    return FormatPath(CachePathFormat(), {Consts::KrtFolderName, FileName(), Consts::DatExtension});
}

// UrlFormat and FileName are virtual, so subclasses reuse this unchanged. The asset bundle list,
// for example, only moves its file deeper through extra literal folders in its format.
std::optional<std::string> AbstractLoadPath::AppUrl(Platform platform, std::string_view categoryId,
                                                    std::string_view bundleId) const {
    if (!LoadPaths::CheckSegments(FileName(), {{"category id", categoryId}, {"bundle id", bundleId}}))
        return std::nullopt;
    return FormatPath(UrlFormat(), {PlatformName(platform), categoryId, bundleId, FileName(), Consts::JsonExtension});
}

// Takes no id from outside, so there is nothing to check and the result is not optional.
std::string PlatformDataLoadPath::GetUrl(Platform platform) const {
    return FormatPath(UrlFormat(), {PlatformName(platform), FileName(), Consts::JsonExtension});
}

std::string BackFillPreCacheAppInfoLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
    // The format puts "Main" before the inherited file name:
    // KRT/{P}/Crosspromo/BackFillPreCache/MainAppInfo.json when the extension is asked for.
    return FormatPath(ResourcesPathFormat(), {Consts::KrtFolderName, PlatformName(platform), Consts::CrosspromoFolderName,
                                              Consts::BackFillPreCacheFolderName, FileName(), GetExtension(withExtension)});
}

std::string AbstractCrosspromoLoadPath::GetResourcesPath(Platform platform, bool withExtension) const {
    return FormatPath(ResourcesPathFormat(), {Consts::KrtFolderName, PlatformName(platform), Consts::CrosspromoFolderName,
                                              FileName(), GetExtension(withExtension)});
}

std::string AbstractCrosspromoLoadPath::GetCachePath() const {
    // One folder more than the base form, for example KRT/Crosspromo/CrosspromoIcon.dat.
    return FormatPath(CachePathFormat(),
                      {Consts::KrtFolderName, Consts::CrosspromoFolderName, FileName(), Consts::DatExtension});
}

std::optional<std::string> AbstractCrosspromoLoadPath::GetUrl(Platform platform, std::string_view categoryId) const {
    if (!LoadPaths::CheckSegments(FileName(), {{"category id", categoryId}})) return std::nullopt;
    return FormatPath(UrlFormat(), {PlatformName(platform), categoryId, Consts::CrosspromoFolderName, FileName(),
                                    Consts::JsonExtension});
}

// Inside LoadPaths each member hides the class of the same name, which is why the header spells
// the types out in full. Loaders keep references to these objects.
const PlatformDataLoadPath LoadPaths::PlatformDataLoadPath{};
const AppInfoLoadPath LoadPaths::AppInfoLoadPath{};
const MediationDataLoadPath LoadPaths::MediationDataLoadPath{};
const AssetBundlesDataLoadPath LoadPaths::AssetBundlesDataLoadPath{};
const CrosspromoBackFillLoadPath LoadPaths::CrosspromoBackFillLoadPath{};
const CrosspromoFeaturedLoadPath LoadPaths::CrosspromoFeaturedLoadPath{};
const CrosspromoIconLoadPath LoadPaths::CrosspromoIconLoadPath{};
const BackFillPreCacheAppInfoLoadPath LoadPaths::BackFillPreCacheAppInfoLoadPath{};

// The bundle id is a folder here because AppInfoLoadPath's own cache path, KRT/AppInfo.dat, would
// be the same file for each app.
std::optional<std::string> LoadPaths::GetCrosspromoAppInfoCachePath(std::string_view bundleId) {
    if (!CheckSegments("a promoted app's cache", {{"bundle id", bundleId}})) return std::nullopt;
    return FormatPath("{0}/{1}/{2}/AppInfo{3}",
                      {Consts::KrtFolderName, Consts::CrosspromoFolderName, bundleId, Consts::DatExtension});
}

std::optional<std::string> LoadPaths::GetCrosspromoResourceUrl(Platform platform, std::string_view categoryId,
                                                               std::string_view bundleId, AdType adType,
                                                               std::string_view languageCode,
                                                               std::string_view extension) {
    if (!CheckSegments("a creative",
                       {{"category id", categoryId}, {"bundle id", bundleId}, {"language code", languageCode}}))
        return std::nullopt;
    // {3} appears twice: the ad type is both the folder and the start of the file name. The
    // extension is not checked and must bring its own dot.
    return FormatPath("{0}/{1}/AppsInfo/{2}/Resources/{3}/{3}_{4}{5}",
                      {PlatformName(platform), categoryId, bundleId, core::AdTypeName(adType), languageCode, extension});
}

std::optional<std::string> LoadPaths::GetCrosspromoImageCachePath(std::string_view bundleId, AdType adType,
                                                                  std::string_view languageCode) {
    if (!CheckSegments("a creative's cache", {{"bundle id", bundleId}, {"language code", languageCode}}))
        return std::nullopt;
    // The language is a folder of its own, so the same creative in two languages does not
    // overwrite itself.
    return FormatPath("{0}/{1}/{2}/{3}/{4}{5}", {Consts::KrtFolderName, Consts::CrosspromoFolderName, bundleId,
                                                 languageCode, core::AdTypeName(adType), Consts::PngExtension});
}

std::optional<std::string> LoadPaths::GetCrosspromoVideoCachePath(std::string_view bundleId, AdType adType,
                                                                  std::string_view languageCode) {
    if (!CheckSegments("a creative's cache", {{"bundle id", bundleId}, {"language code", languageCode}}))
        return std::nullopt;
    // Differs from the image path in the extension alone, so an image and a video of one ad type
    // can lie side by side.
    return FormatPath("{0}/{1}/{2}/{3}/{4}{5}", {Consts::KrtFolderName, Consts::CrosspromoFolderName, bundleId,
                                                 languageCode, core::AdTypeName(adType), Consts::Mp4Extension});
}

// Without a bundle id or language there is one packed creative per platform, ad type and
// extension.
std::string LoadPaths::GetCrosspromoResourcePreCachePath(Platform platform, AdType adType, std::string_view extension) {
    return FormatPath("{0}/{1}/{2}/{3}/{4}{5}", {Consts::KrtFolderName, PlatformName(platform), Consts::CrosspromoFolderName,
                                                 Consts::BackFillPreCacheFolderName, core::AdTypeName(adType), extension});
}

std::optional<std::string> LoadPaths::GetCrosspromoIconUrl(Platform platform, std::string_view categoryId,
                                                           std::string_view bundleId, CrosspromoIconType iconType) {
    if (!CheckSegments("an icon", {{"category id", categoryId}, {"bundle id", bundleId}})) return std::nullopt;
    // Gives "IconSmall" or "IconBig", with no underscore, unlike the cached file's name.
    const std::string file = "Icon" + std::string(IconFileType(iconType));
    return FormatPath("{0}/{1}/AppsInfo/{2}/Resources/{3}{4}",
                      {PlatformName(platform), categoryId, bundleId, file, Consts::PngExtension});
}

std::optional<std::string> LoadPaths::GetCrosspromoIconCachePath(std::string_view bundleId,
                                                                 CrosspromoIconType iconType) {
    if (!CheckSegments("an icon's cache", {{"bundle id", bundleId}})) return std::nullopt;
    // The category is left out, so one bundle id has the same cached icon whatever category it was
    // fetched under.
    return FormatPath("{0}/{1}/{2}/Icon_{3}{4}", {Consts::KrtFolderName, Consts::CrosspromoFolderName, bundleId,
                                                  IconFileType(iconType), Consts::PngExtension});
}

} // namespace krt::loader
