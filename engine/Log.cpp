/*
 * Passes each message to the installed sink, or to stderr when there is none, with a mutex
 * guarding the sink while it is copied or swapped.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
LogSink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
} // namespace

void Log(LogLevel level, std::string_view tag, std::string_view message) {
    LogSink sink;
    {
        std::lock_guard lock(g_mutex);
        // The copy is called outside the lock, so a sink may itself log or replace the sink
        // without deadlocking.
        sink = g_sink;
    }
    if (sink) {
        sink(level, tag, message);
        return;
    }
    // The lengths are passed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(g_sink, sink);
    return sink;
}

} // namespace engine
