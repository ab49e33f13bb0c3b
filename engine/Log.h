#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's own log. Layers above route it into their debug service; tests capture it.
using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

// Control characters of the message (but line breaks and tabs) are written as \xNN.
void Log(LogLevel level, std::string_view tag, std::string_view message);
std::string PrintableForLog(std::string_view text);
inline void LogInfo(std::string_view tag, std::string_view message) {
    Log(LogLevel::Info, tag, message);
}
inline void LogWarning(std::string_view tag, std::string_view message) {
    Log(LogLevel::Warning, tag, message);
}
inline void LogError(std::string_view tag, std::string_view message) {
    Log(LogLevel::Error, tag, message);
}

// Replaces the sink (an empty function restores the default, which writes to stderr) and returns the old one.
LogSink SetLogSink(LogSink sink);

} // namespace engine
