#pragma once
#include "engine/Container.h"
#include "engine/Trackable.h"
#include "krt/data/AssetBundlesData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace krt {
class KrtDataHolder;
namespace loader {
class KrtWebLoader;
}
} // namespace krt

namespace krt::assetbundles {

class AssetBundle;
class AssetBundleCache;

// Fetches content bundles and keeps them. A download is kept at KRT/Bundles/{Name}/{Hash} in the app cache
// only once it is within the size cap, its CRC-32 matches the record and it reads as a bundle; anything else
// is refused with a "DEBUG_ADS" line and nothing is written. A kept bundle that still passes is read from
// the cache instead of fetched again. Names and hashes from the server must be safe path segments (a hash:
// 32 hexadecimal digits), else nothing is asked and nothing is written.
class AssetBundlesLoader final : public engine::Trackable, public engine::IInitializable {
public:
    AssetBundlesLoader(KrtDataHolder& dataHolder, loader::KrtWebLoader& webLoader);
    static std::unique_ptr<AssetBundlesLoader> Create(engine::Container& container);

    // Keeps the last 2x bundle record of this platform from the packed "HdGraphicsAssetBundlesDictionary".
    void Initialize() override;

    void LoadVoiceBundle(const std::shared_ptr<AssetBundleCache>& cache);
    void LoadHdGraphicsBundle(const std::shared_ptr<AssetBundleCache>& cache);

    // Tests use a smaller cap than the web loader's.
    void SetMaxBytes(std::size_t maxBytes) { _maxBytes = maxBytes; }
    const std::optional<data::AssetBundleData>& CurrentHdGraphicsAssetBundleData() const {
        return _currentHdGraphicsAssetBundleData;
    }

    // KRT/Bundles/{Name}/{Hash}; none, with a line, for a name or hash that is not a safe segment.
    static std::optional<std::string> KeptPath(const data::AssetBundleData& record);
    // The bundle when `bytes` pass the cap, the CRC and the format; null with a line naming `where`.
    static std::shared_ptr<const AssetBundle> Check(std::vector<std::uint8_t> bytes, const data::AssetBundleData& record,
                                                    std::size_t maxBytes, const std::string& where);

private:
    void Fetch(const std::shared_ptr<AssetBundleCache>& cache, const data::AssetBundleData& record, std::string url);

    KrtDataHolder& _dataHolder;
    loader::KrtWebLoader& _webLoader;
    std::optional<data::AssetBundleData> _currentHdGraphicsAssetBundleData;
    std::size_t _maxBytes;
};

} // namespace krt::assetbundles
