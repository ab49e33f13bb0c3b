/*
 * Turns a bundle record into a loaded cache. LoadVoiceBundle and LoadHdGraphicsBundle choose the
 * record and form the address, then Fetch tries the kept copy and goes to the web loader only when
 * that copy is absent or refused. Kept and downloaded bytes both pass through Check before a cache
 * sees them. Initialize has to run before a 2x bundle can be loaded, because it chooses that
 * record.
 */
#include "krt/assetbundles/AssetBundlesLoader.h"

#include "core/files/FileManager.h"
#include "engine/Guarded.h"
#include "engine/Log.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/assetbundles/AssetBundle.h"
#include "krt/assetbundles/AssetBundleCache.h"
#include "krt/assetbundles/Consts.h"
#include "krt/data/KrtDataHolder.h"
#include "krt/loader/KrtWebLoader.h"
#include "krt/loader/LoadPaths.h"

#include <zlib.h>

#include <map>

namespace krt::assetbundles {
namespace {

void Log(const std::string& line) { engine::LogInfo(AdvertismentConsts::LogTag, "AssetBundlesLoader: " + line); }

bool IsHash(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
    // zlib's start value, 0; an empty vector skips the loop and returns it.
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes at most a uInt at a time.
    for (std::size_t at = 0; at < bytes.size();) {
        // 2.5 GiB, for example, goes in as steps of 1, 1 and 0.5 GiB, each small enough for a
        // 32-bit uInt.
        const std::size_t step = std::min<std::size_t>(bytes.size() - at, 1u << 30);
        crc = crc32(crc, bytes.data() + at, static_cast<uInt>(step));
        at += step;
    }
    return static_cast<std::uint32_t>(crc);
}

} // namespace

AssetBundlesLoader::AssetBundlesLoader(KrtDataHolder& dataHolder, loader::KrtWebLoader& webLoader)
    : _dataHolder(dataHolder), _webLoader(webLoader), _maxBytes(loader::KrtWebLoader::MaxAssetBundleBytes) {}

std::unique_ptr<AssetBundlesLoader> AssetBundlesLoader::Create(engine::Container& container) {
    return std::make_unique<AssetBundlesLoader>(container.Resolve<KrtDataHolder>(),
                                                container.Resolve<loader::KrtWebLoader>());
}

void AssetBundlesLoader::Initialize() {
    using Dictionary = std::map<std::string, std::vector<data::AssetBundleData>>;
    // The platform is read once, here, so the data holder must already know it.
    const auto dictionary =
        core::utils::FileManager::LoadFromResources<Dictionary>(Consts::HdGraphicsAssetBundlesDictionary);
    if (!dictionary.Ok() || !dictionary.value) return;
    const auto it = dictionary.value->find(std::string(loader::PlatformName(_dataHolder.Platform())));
    // Copied, because the dictionary is local. With no entry for the platform, or an empty list,
    // the record stays unset and LoadHdGraphicsBundle fails its cache.
    if (it != dictionary.value->end() && !it->second.empty()) _currentHdGraphicsAssetBundleData = it->second.back();
}

std::optional<std::string> AssetBundlesLoader::KeptPath(const data::AssetBundleData& record) {
    if (!loader::LoadPaths::CheckSegments("a content bundle", {{"bundle name", record.Name}, {"hash", record.Hash}}))
        return std::nullopt;
    if (!IsHash(record.Hash)) {
        Log("the bundle \"" + record.Name + "\" has a hash that is not 32 hexadecimal digits; not loaded");
        return std::nullopt;
    }
    // The hash is part of the path, so a record with a new hash gets a file of its own and never
    // picks up the bundle kept under the old one.
    return std::string(Consts::KeptFolder) + "/" + record.Name + "/" + record.Hash;
}

std::shared_ptr<const AssetBundle> AssetBundlesLoader::Check(std::vector<std::uint8_t> bytes,
                                                            const data::AssetBundleData& record, std::size_t maxBytes,
                                                            const std::string& where) {
    // Size, then CRC, then format: the index is parsed only from bytes that already match the
    // record. A size equal to the cap passes.
    if (bytes.size() > maxBytes) {
        Log(where + ": " + std::to_string(bytes.size()) + " bytes, over the cap of " + std::to_string(maxBytes) +
            "; refused");
        return nullptr;
    }
    if (const std::uint32_t crc = Crc32(bytes); crc != record.Crc) {
        Log(where + ": CRC-32 " + std::to_string(crc) + " where the record says " + std::to_string(record.Crc) +
            "; refused");
        return nullptr;
    }
    std::string error;
    // Moves the bytes away, so the CRC has to be computed before this.
    auto bundle = AssetBundle::Read(std::move(bytes), error);
    if (!bundle) Log(where + ": " + error + "; refused");
    return bundle;
}

void AssetBundlesLoader::LoadVoiceBundle(const std::shared_ptr<AssetBundleCache>& cache) {
    const auto records = _dataHolder.AssetBundlesData();
    if (_dataHolder.CategoryId().empty() || !records) return cache->Failed();
    // The first record with the cache's name decides: if its path parts are refused, the cache
    // fails and the search does not go on.
    for (const auto& record : records->VoicesBundles) {
        if (record.Name != cache->Name()) continue;
        if (!loader::LoadPaths::CheckSegments("a voice bundle", {{"category id", _dataHolder.CategoryId()},
                                                                 {"bundle id", _dataHolder.BundleId()},
                                                                 {"bundle name", record.Name}}))
            return cache->Failed();
        return Fetch(cache, record,
                     loader::FormatPath(Consts::VoiceBundleUrlFormat,
                                        {loader::PlatformName(_dataHolder.Platform()), _dataHolder.CategoryId(),
                                         _dataHolder.BundleId(), "voice", record.Name}));
    }
    Log("no voice bundle \"" + cache->Name() + "\" in the record");
    cache->Failed();
}

void AssetBundlesLoader::LoadHdGraphicsBundle(const std::shared_ptr<AssetBundleCache>& cache) {
    if (_dataHolder.CategoryId().empty() || !_currentHdGraphicsAssetBundleData) return cache->Failed();
    const auto& record = *_currentHdGraphicsAssetBundleData;
    // Name "hd" and version 3 give "hd_3". Only the address carries the version; the kept path is
    // made of the name and the hash.
    const std::string file = record.Name + "_" + std::to_string(record.Version);
    if (!loader::LoadPaths::CheckSegments("the 2x bundle", {{"category id", _dataHolder.CategoryId()},
                                                            {"bundle id", _dataHolder.BundleId()},
                                                            {"bundle name", file}}))
        return cache->Failed();
    Fetch(cache, record,
          loader::FormatPath(Consts::HdGraphicsBundleUrlFormat, {loader::PlatformName(_dataHolder.Platform()),
                                                                 _dataHolder.CategoryId(), _dataHolder.BundleId(), file}));
}

void AssetBundlesLoader::Fetch(const std::shared_ptr<AssetBundleCache>& cache, const data::AssetBundleData& record,
                               std::string url) {
    // Worked out before anything is read or requested, so a refused name or hash fails the cache
    // with no file or network access.
    const auto kept = KeptPath(record);
    if (!kept) return cache->Failed();
    // A kept file is checked against the record again, so one damaged on disk is refused and
    // control falls through to the download. When it passes, Loaded runs before Fetch returns, so
    // the caller must have its cache in place already.
    if (core::utils::FileManager::IsFileExists(*kept)) {
        auto bytes = core::utils::FileManager::LoadBytes(*kept);
        if (bytes.Ok()) {
            if (auto bundle = Check(std::move(bytes.value), record, _maxBytes, "the kept bundle " + *kept))
                return cache->Loaded(std::move(bundle));
        }
        Log("the kept bundle " + *kept + " is fetched again");
    }
    // The lambdas hold a raw cache pointer, good only while the cache lives; the weak owner passed
    // to Guarded is there for that, and does not itself keep a dropped cache alive.
    const std::weak_ptr<void> life = cache;
    const std::size_t maxBytes = _maxBytes;
    auto success = engine::Guarded<void(const engine::WebResult&)>(
        life, [cache = cache.get(), record, maxBytes, kept = *kept, url](const engine::WebResult& result) {
            auto bundle = Check(result.body, record, maxBytes, "the bundle from " + url);
            if (!bundle) return cache->Failed();
            // Written only after Check has passed. Check took its own copy of the body, so the
            // bytes are still here to save.
            if (!core::utils::FileManager::SaveBytes(kept, result.body).Ok())
                Log("the bundle " + kept + " could not be kept; used for this run only");
            cache->Loaded(std::move(bundle));
        });
    auto fail = engine::Guarded<void()>(life, [cache = cache.get()] { cache->Failed(); });
    // The success lambda copied `url` for its log line, so it must be built before this move.
    _webLoader.LoadAssetBundle(std::move(url), success, fail, record);
}

} // namespace krt::assetbundles
