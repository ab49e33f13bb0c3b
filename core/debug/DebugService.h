#pragma once
#include "core/debug/IDebugService.h"
#include "core/debug/RuntimeEnvironment.h"
#include "engine/Dispatcher.h"
#include "engine/Log.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace core {

// Tagged logging: "{TAG}: {message}" with the tag upper-cased by ASCII rules (so no locale can turn "i"
// into a dotted capital), and in the development editor "<color=#RRGGBB>...</color>" around coloured lines.
class DebugService final : public IDebugService {
public:
    // Writes one finished line to the platform log; called on the main thread only.
    using PlatformLog = std::function<void(std::string_view line)>;

    // platformLog empty: standard error. dispatcher: where engine lines logged on other threads wait for
    // the main thread; without one they go straight to standard error.
    explicit DebugService(RuntimeEnvironment environment, PlatformLog platformLog = {},
                          engine::MainThreadDispatcher* dispatcher = nullptr);
    ~DebugService() override;
    DebugService(const DebugService&) = delete;
    DebugService& operator=(const DebugService&) = delete;

    void Initialize() override {}
    // Hands the engine log back to the sink it had before CaptureEngineLog.
    void Dispose() override;

    void Log(std::string_view message) override;
    void Log(std::string_view message, engine::Color color) override;
    void Log(std::string_view tag, std::string_view message) override;
    void Log(std::string_view tag, std::string_view message, engine::Color color) override;

    bool IsEditor() const { return _environment.IsEditor(); }
    bool IsDebugBuild() const { return _environment.isDebugBuild; }

    // Makes this service the engine's log sink until Dispose, so engine lines reach the same events.
    void CaptureEngineLog();
    bool IsCapturingEngineLog() const { return _bridge != nullptr; }

    // "<color=#RRGGBB>{message}</color>": red, green and blue as upper-case hexadecimal, alpha ignored.
    static std::string GetMessageWithColor(engine::Color color, std::string_view message);
    // "{TAG}: {message}".
    static std::string GetMessageWithTag(std::string_view tag, std::string_view message);
    // Upper case by ASCII rules only; bytes of other code points pass unchanged.
    static std::string ToUpperInvariant(std::string_view text);

    static void WriteToStandardError(std::string_view line);

private:
    struct EngineLogBridge;

    void LogEngineLine(engine::LogLevel level, std::string_view tag, std::string_view message);
    void ReleaseEngineLog();

    RuntimeEnvironment _environment;
    PlatformLog _platformLog;
    engine::MainThreadDispatcher* _dispatcher;
    std::shared_ptr<EngineLogBridge> _bridge;
    engine::LogSink _previousSink;
};

} // namespace core
