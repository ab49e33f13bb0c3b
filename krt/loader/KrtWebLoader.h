#pragma once
#include "engine/Component.h"
#include "engine/web/WebResult.h"
#include "krt/data/AssetBundlesData.h"
#include "krt/loader/ServerId.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Container;
class GameObject;
class WebRequests;
} // namespace engine

namespace core {
class ILocalizationController;
}

namespace krt::loader {

// Every download of the SDK: tried on the mirror "cdn", then "krt", then the regional server of the
// device's raw language code, one try each, until one answers with a 2xx. Exactly one callback runs per
// load, on the main thread, never from inside Load. A time-out, a refused connection, an HTTP error, a
// refused redirect or a body over the cap moves on to the next mirror, with one "DEBUG_ADS" line.
//
// The configuration host is a setting of the build, empty by default: then every load fails on the next
// frame (one line per run says why) and the SDK runs on its packed copies. A host is a bare name (asked
// over https), or "http://" and a name on this machine ("localhost" or under it) for tests.
class KrtWebLoader final : public engine::Component {
public:
    enum class LoadMode { Default = 0, AssetBundle = 1 };

    static constexpr double RequestTimeout = 15;
    static constexpr double AssetBundleTimeout = 300;
    static constexpr std::size_t MaxDocumentBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxAssetBundleBytes = std::size_t{256} << 20;

    // The finished request; it is gone once the callback returns.
    using Success = std::function<void(const engine::WebResult&)>;
    using Fail = std::function<void()>;

    static KrtWebLoader& Create(engine::Container& container, engine::GameObject& object);
    void Setup(engine::WebRequests& web, const core::ILocalizationController& localization);

    // Replaces the configuration host; a host that is neither form above counts as none, with a line.
    void SetHost(std::string_view host);
    const std::string& Host() const { return _host; }
    // Tests wait less than a real time-out.
    void SetTimeouts(double request, double assetBundle) {
        _requestTimeout = request;
        _assetBundleTimeout = assetBundle;
    }

    // `url` is a path of LoadPaths; an empty one (a path refused for an unsafe server text) fails on the
    // next frame without a request.
    void Load(std::string url, Success success, Fail fail);
    // Asks for a bundle's bytes, with the bundle time-out and cap; checking them is the caller's.
    void LoadAssetBundle(std::string url, Success success, Fail fail, const data::AssetBundleData& assetBundleData);

    // The full address of `url` on one mirror of `host` (the setting's form); none for an invalid host.
    static std::optional<std::string> GetServerUrl(std::string_view url, ServerId serverId, std::string_view host);
    // The mirror after `serverId` for this language, none after the last.
    static std::optional<ServerId> NextServer(ServerId serverId, std::string_view rawLanguageCode);

private:
    engine::Task LoadFromKrt(std::string url, Success success, Fail fail, LoadMode loadMode, std::string bundleName);
    void FailedAttempt(ServerId server, const std::string& url, const std::string& reason);

    engine::WebRequests* _web = nullptr;
    const core::ILocalizationController* _localization = nullptr;
    std::string _host;
    bool _hostUsable = false;
    bool _noHostLogged = false;
    double _requestTimeout = RequestTimeout;
    double _assetBundleTimeout = AssetBundleTimeout;
};

} // namespace krt::loader
