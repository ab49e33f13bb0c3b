#pragma once
#include "krt/assetbundles/AssetBundle.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace core {
class IAssetBundleHolder;
}

namespace krt::assetbundles {

// One bundle a content kind asked for: empty until the loader delivers it, and deaf to a late delivery
// once unloaded, so a language switched meanwhile never gets the old language's clips.
class AssetBundleCache {
public:
    AssetBundleCache(std::string name, core::IAssetBundleHolder* holder) : _name(std::move(name)), _holder(holder) {}

    const std::string& Name() const { return _name; }
    bool Enabled() const { return _enabled; }
    bool IsLoaded() const { return _assetBundle != nullptr; }

    void Loaded(std::shared_ptr<const AssetBundle> bundle);
    void Failed();
    // Disables the cache and lets its bundle's bytes go. What was read from them (clips, atlases) holds
    // copies of its own, so `all` changes nothing more here.
    void Unload(bool all);

    // The bytes of an entry; none without a bundle or entry.
    std::optional<std::span<const std::uint8_t>> LoadAsset(std::string_view path) const;
    std::shared_ptr<const AssetBundle> Bundle() const { return _assetBundle; }

private:
    void Log(const std::string& line) const;

    std::string _name;
    core::IAssetBundleHolder* _holder;
    std::shared_ptr<const AssetBundle> _assetBundle;
    bool _enabled = true;
};

} // namespace krt::assetbundles
