#pragma once
#include "core/files/FileManager.h"
#include "engine/Log.h"
#include "krt/ads/AdvertismentConsts.h"
#include "krt/data/KrtDocument.h"
#include "krt/data/KrtEnums.h"
#include "krt/loader/KrtWebLoader.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace krt::loader {

// Fetches one configuration document and always answers once, on the main thread: with the server's
// document when it reads (then also kept in the cache, after the answer), else the copy cached by an
// earlier run, else the copy packed into the app, else nothing. One "DEBUG_ADS" line per load says which
// copy answered and why the earlier ones did not. The loader keeps itself alive until it has answered;
// callers bind their callback to their own life (engine::Guarded).
template <class T> class AbstractRuntimeLoader : public std::enable_shared_from_this<AbstractRuntimeLoader<T>> {
public:
    using Callback = std::function<void(std::optional<T>)>;

    AbstractRuntimeLoader(KrtWebLoader& webLoader, Platform platform, Callback callback)
        : _platform(platform), _webLoader(webLoader), _successLoadCallback(std::move(callback)) {}
    virtual ~AbstractRuntimeLoader() = default;

    void Load() {
        auto self = this->shared_from_this();
        const auto url = Url();
        _webLoader.Load(
            url.value_or(""),
            [self](const engine::WebResult& result) { self->ProcessJson(result.Text(), "the server"); },
            [self, refused = !url.has_value()] {
                self->LoadingBreak(refused ? "server: no address for an unsafe id" : "server: no mirror answered");
            });
    }

protected:
    virtual std::string Name() const = 0;
    // Server path; none when a server text in it is not a safe segment.
    virtual std::optional<std::string> Url() const = 0;
    // Packed resource path without extension; empty for a document without a packed copy.
    virtual std::string ResourcesPath() const = 0;
    virtual std::optional<std::string> CachePath() const = 0;
    // A document that reads may still not be the one asked for.
    virtual bool Accept(const T&, std::string&) const { return true; }

    virtual std::optional<T> LoadPrecachedData(std::string& why) {
        const auto path = ResourcesPath();
        if (path.empty()) {
            why += ", no packed copy";
            return std::nullopt;
        }
        const auto text = core::utils::FileManager::LoadResource(path);
        if (!text.Ok() || !text.value) {
            why += ", packed: missing";
            return std::nullopt;
        }
        auto record = data::KrtDocument::Read<T>(*text.value, path);
        if (!record) why += ", packed: unreadable";
        else why = "from the packed copy (" + why + ")";
        return record;
    }

    Platform _platform;

private:
    void ProcessJson(std::string_view json, std::string_view source) {
        auto record = data::KrtDocument::Read<T>(json, Name() + " from " + std::string(source));
        std::string refusal;
        if (record && !Accept(*record, refusal)) record.reset();
        if (!record) {
            LoadingBreak(json.empty() ? "server: empty answer"
                                      : (refusal.empty() ? "server: unreadable answer" : "server: " + refusal));
            return;
        }
        Save(std::move(*record));
    }

    void Save(T record) {
        record.LastUpdateTime = data::KrtDateTime::Now();
        Log("from the server");
        if (_successLoadCallback) _successLoadCallback(record);
        if (const auto path = CachePath()) core::utils::FileManager::Save(*path, record); // a failure is logged there
    }

    void LoadingBreak(std::string why) {
        if (!_successLoadCallback) return;
        auto record = LoadCachedData(why);
        Log(record ? why : "nothing (" + why + ")");
        _successLoadCallback(std::move(record));
    }

    std::optional<T> LoadCachedData(std::string& why) {
        const auto path = CachePath();
        if (!path) {
            why += ", no cache for an unsafe id";
            return LoadPrecachedData(why);
        }
        if (!core::utils::FileManager::IsFileExists(*path)) {
            why += ", cache: none";
            return LoadPrecachedData(why);
        }
        const auto text = core::utils::FileManager::Load(*path);
        if (!text.Ok() || text.value.empty()) {
            // An empty or damaged file stays until a good document replaces it.
            why += text.Ok() ? ", cache: empty" : ", cache: unreadable";
            return LoadPrecachedData(why);
        }
        auto record = data::KrtDocument::Read<T>(text.value, *path);
        std::string refusal;
        if (record && !Accept(*record, refusal)) record.reset();
        if (!record) {
            why += ", cache: unreadable";
            return LoadPrecachedData(why);
        }
        why = "from the cache (" + why + ")";
        return record;
    }

    void Log(const std::string& what) {
        engine::LogInfo(AdvertismentConsts::LogTag, "KrtLoader: " + Name() + " " + what);
    }

    KrtWebLoader& _webLoader; // lives for the whole run
    Callback _successLoadCallback;
};

} // namespace krt::loader
