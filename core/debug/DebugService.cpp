#include "core/debug/DebugService.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <thread>

namespace core {

// The engine may log from worker threads; only the main thread may raise the events. Lines from other
// threads are posted to the dispatcher. The bridge outlives the service while a worker still holds a copy
// of the sink, so it is the one thing those threads touch.
struct DebugService::EngineLogBridge {
    const std::thread::id mainThread = std::this_thread::get_id();
    DebugService* service = nullptr; // main thread only
    std::mutex mutex;
    engine::MainThreadDispatcher* dispatcher = nullptr; // guarded by mutex
};

namespace {

int ColorByte(float component) {
    if (!(component > 0.0f)) return 0; // NaN too
    if (component >= 1.0f) return 255;
    return static_cast<int>(std::lround(component * 255.0f));
}

} // namespace

DebugService::DebugService(RuntimeEnvironment environment, PlatformLog platformLog,
                           engine::MainThreadDispatcher* dispatcher)
    : _environment(environment), _platformLog(std::move(platformLog)), _dispatcher(dispatcher) {
    if (!_platformLog) _platformLog = &DebugService::WriteToStandardError;
}

DebugService::~DebugService() {
    ReleaseEngineLog();
}

void DebugService::Dispose() {
    ReleaseEngineLog();
}

void DebugService::Log(std::string_view message) {
    const std::string line(message);
    OnRawLog.Raise(line);
    if (!_environment.isDebugBuild) return;
    _platformLog(line);
    OnLog.Raise(line);
}

void DebugService::Log(std::string_view message, engine::Color color) {
    if (IsEditor())
        Log(GetMessageWithColor(color, message));
    else
        Log(message);
}

void DebugService::Log(std::string_view tag, std::string_view message) {
    Log(GetMessageWithTag(tag, message));
}

void DebugService::Log(std::string_view tag, std::string_view message, engine::Color color) {
    const std::string tagged = GetMessageWithTag(tag, message);
    if (IsEditor())
        Log(std::string_view(tagged), color);
    else
        Log(std::string_view(tagged));
}

std::string DebugService::GetMessageWithColor(engine::Color color, std::string_view message) {
    char hex[7];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", ColorByte(color.r), ColorByte(color.g),
                  ColorByte(color.b));
    std::string out = "<color=#";
    out.append(hex, 6).append(">").append(message).append("</color>");
    return out;
}

std::string DebugService::GetMessageWithTag(std::string_view tag, std::string_view message) {
    std::string out = ToUpperInvariant(tag);
    out.append(": ").append(message);
    return out;
}

std::string DebugService::ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void DebugService::WriteToStandardError(std::string_view line) {
    std::string text(line);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void DebugService::LogEngineLine(engine::LogLevel level, std::string_view tag, std::string_view message) {
    const std::string line = GetMessageWithTag(tag, message);
    Log(std::string_view(line));
    // Release builds keep engine warnings and errors on the platform log: they are how a broken install is
    // diagnosed, and the debug panel is not there to show them.
    if (!_environment.isDebugBuild && level != engine::LogLevel::Info) _platformLog(line);
}

void DebugService::CaptureEngineLog() {
    if (_bridge) return;
    auto bridge = std::make_shared<EngineLogBridge>();
    bridge->service = this;
    bridge->dispatcher = _dispatcher;
    _bridge = bridge;
    _previousSink =
        engine::SetLogSink([bridge](engine::LogLevel level, std::string_view tag, std::string_view message) {
            if (std::this_thread::get_id() == bridge->mainThread) {
                if (bridge->service) bridge->service->LogEngineLine(level, tag, message);
                return;
            }
            std::lock_guard lock(bridge->mutex);
            if (!bridge->dispatcher) {
                WriteToStandardError(GetMessageWithTag(tag, message));
                return;
            }
            EngineLogBridge* b = bridge.get();
            bridge->dispatcher->Post(std::weak_ptr<void>(bridge),
                                     [b, level, tag = std::string(tag), message = std::string(message)] {
                                         if (b->service) b->service->LogEngineLine(level, tag, message);
                                     });
        });
}

void DebugService::ReleaseEngineLog() {
    if (!_bridge) return;
    {
        std::lock_guard lock(_bridge->mutex);
        _bridge->dispatcher = nullptr;
    }
    _bridge->service = nullptr;
    engine::SetLogSink(std::move(_previousSink));
    _previousSink = nullptr;
    _bridge.reset();
}

} // namespace core
