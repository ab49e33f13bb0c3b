/*
 * Downloads a document or an asset bundle by trying several mirrors of one configured host in
 * turn. Setup stores the services and SetHost judges the host through ParseHost, keeping the
 * verdict in _hostUsable. Both load methods then start the same coroutine, LoadFromKrt, which
 * builds an address with GetServerUrl and waits for the answer. It either hands that answer to the
 * success callback or logs the failure and asks NextServer for another mirror. Setup has to come
 * before the first load, since a load without a web service just fails on the next frame.
 */
#include "krt/loader/KrtWebLoader.h"

#include "core/localization/ILocalizationController.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/web/WebRequests.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/loader/Consts.h"
#include "krt/loader/LoadPaths.h"

#include <memory>

namespace krt::loader {
namespace {

// A parsed host setting: `host` still carries its port, if one was given.
struct HostForm {
    std::string scheme;
    std::string host;
};

bool IsHostName(std::string_view name) {
    if (name.empty() || name.size() > 253 || name.front() == '.' || name.front() == '-' || name.back() == '.')
        return false;
    size_t colon = name.find(':');
    // Without a colon, substr takes the whole name. With two, as in "a:80:1", the port text is
    // "80:1" and its colon fails the digit test below.
    const std::string_view host = name.substr(0, colon);
    if (host.empty()) return false;
    for (const char c : host)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
            return false;
    if (host.find("..") != std::string_view::npos) return false;
    if (colon != std::string_view::npos) {
        const std::string_view port = name.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (const char c : port)
            if (c < '0' || c > '9') return false;
    }
    return true;
}

bool IsLoopbackName(std::string_view name) {
    const std::string_view host = name.substr(0, name.find(':'));
    // The leading dot keeps "notlocalhost" out. "api.localhost:8080" loses its port, and its last
    // 10 characters then match. The comparison is case-sensitive.
    static constexpr std::string_view suffix = ".localhost";
    return host == "localhost" ||
           (host.size() > suffix.size() && host.substr(host.size() - suffix.size()) == suffix);
}

std::optional<HostForm> ParseHost(std::string_view setting) {
    static constexpr std::string_view plain = "http://";
    if (setting.substr(0, plain.size()) == plain) {
        const auto name = setting.substr(plain.size());
        if (IsHostName(name) && IsLoopbackName(name)) return HostForm{"http", std::string(name)};
        return std::nullopt;
    }
    if (IsHostName(setting)) return HostForm{"https", std::string(setting)};
    return std::nullopt;
}

struct Attempt {
    bool done = false;
    engine::WebResult result;
};

} // namespace

KrtWebLoader& KrtWebLoader::Create(engine::Container& container, engine::GameObject& object) {
    auto& loader = object.AddComponent<KrtWebLoader>();
    loader.Setup(container.Resolve<engine::WebRequests>(), container.Resolve<core::ILocalizationController>());
    return loader;
}

void KrtWebLoader::Setup(engine::WebRequests& web, const core::ILocalizationController& localization) {
    // Plain pointers that are not owned, so both services must outlive this loader.
    _web = &web;
    _localization = &localization;
    // Setup overwrites the host, so a test's own SetHost must come after it.
    SetHost(Consts::BuildHost());
}

void KrtWebLoader::SetHost(std::string_view host) {
    _host = std::string(host);
    _hostUsable = ParseHost(host).has_value();
    // Cleared so that a new host can log its own line. An empty host stays silent here and is
    // reported by the first load with a path.
    _noHostLogged = false;
    if (!host.empty() && !_hostUsable) {
        engine::LogWarning(AdvertismentConsts::LogTag,
                           "KrtWebLoader: the configuration host \"" + _host +
                               "\" is not a host name (plain http only for this machine); no download will run");
        _noHostLogged = true;
    }
}

std::optional<std::string> KrtWebLoader::GetServerUrl(std::string_view url, ServerId serverId, std::string_view host) {
    const auto form = ParseHost(host);
    if (!form) return std::nullopt;
    return form->scheme + "://" + ServerLabel(serverId) + "." + form->host + "/halvorn/" + std::string(url);
}

std::optional<ServerId> KrtWebLoader::NextServer(ServerId serverId, std::string_view rawLanguageCode) {
    switch (serverId) {
    case ServerId::Cdn:
        return ServerId::Krt;
    case ServerId::Krt:
        return Consts::RegionalServer(rawLanguageCode);
    // A regional server has no successor; the empty answer ends the loop in LoadFromKrt.
    default:
        return std::nullopt;
    }
}

void KrtWebLoader::Load(std::string url, Success success, Fail fail) {
    StartTask(LoadFromKrt(std::move(url), std::move(success), std::move(fail), LoadMode::Default, {}));
}

void KrtWebLoader::LoadAssetBundle(std::string url, Success success, Fail fail,
                                   const data::AssetBundleData& assetBundleData) {
    StartTask(
        LoadFromKrt(std::move(url), std::move(success), std::move(fail), LoadMode::AssetBundle, assetBundleData.Name));
}

void KrtWebLoader::FailedAttempt(ServerId server, const std::string& url, const std::string& reason) {
    engine::LogInfo(AdvertismentConsts::LogTag,
                    "KrtWebLoader: " + ServerLabel(server) + " failed for " + url + ": " + reason);
}

// The strings and callbacks are taken by value because the coroutine outlives the call that
// started it; references would dangle after the first wait.
engine::Task KrtWebLoader::LoadFromKrt(std::string url, Success success, Fail fail, LoadMode loadMode,
                                       std::string bundleName) {
    if (url.empty() || !_hostUsable || !_web) {
        // Waiting a frame first keeps the fail callback from running inside the caller's own Load.
        co_await engine::NextFrame();
        if (!url.empty() && !_noHostLogged) {
            engine::LogInfo(AdvertismentConsts::LogTag,
                            "KrtWebLoader: no configuration host in this build; the SDK runs on its packed copies");
            _noHostLogged = true;
        }
        if (fail) fail();
        co_return;
    }
    const bool bundle = loadMode == LoadMode::AssetBundle;
    engine::WebRequestOptions options;
    options.timeoutSeconds = bundle ? _assetBundleTimeout : _requestTimeout;
    options.maxBodyBytes = bundle ? MaxAssetBundleBytes : MaxDocumentBytes;
    const std::string what = bundle ? url + " (bundle " + bundleName + ")" : url;

    std::optional<ServerId> server = ServerId::Cdn;
    while (server) {
        // Shared with the request's callback, so the storage lives as long as either side needs
        // it. A fresh one per try starts with `done` false.
        auto attempt = std::make_shared<Attempt>();
        _web->Get(*GetServerUrl(url, *server, _host), options, [attempt](engine::WebResult result) {
            // The result is stored before `done` is set, since `done` is what lets the coroutine
            // go on and read it.
            attempt->result = std::move(result);
            attempt->done = true;
        });
        // A named awaiter: this compiler destroys some temporaries of a co_await in a loop twice.
        engine::WaitUntil answered([attempt] { return attempt->done; });
        co_await answered;
        const auto& result = attempt->result;
        // A transport success is not enough: a 304 or 404 also counts as a failed try.
        if (result.Ok() && result.status >= 200 && result.status < 300) {
            if (success) success(result);
            co_return;
        }
        FailedAttempt(*server, what,
                      result.Ok() ? "HTTP status " + std::to_string(result.status)
                                  : std::string(engine::WebErrorName(result.error)) + ", " + result.message);
        // The language is read after each failure, so a change during a long download still
        // decides the regional server.
        server = NextServer(*server, _localization ? _localization->CurrentRawLanguageCode() : std::string());
    }
    if (fail) fail();
}

} // namespace krt::loader
