/*
 * Passes each log line to one process-wide sink, or to stderr when none is set. Log builds an
 * escaped copy only when a message holds a control character, so ordinary messages cost no
 * allocation here.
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
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}
bool Unprintable(char c) {
    // Through unsigned char, UTF-8 bytes from 0x80 up pass as printable; as a signed char they
    // would be negative and fall below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7F;
}
} // namespace

std::string PrintableForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    static constexpr char Hex[] = "0123456789abcdef";
    for (const char c : text) {
        if (!Unprintable(c)) {
            out.push_back(c);
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        out += "\\x";
        // High digit first: byte 0x1B becomes the four characters \x1b.
        out.push_back(Hex[byte >> 4]);
        out.push_back(Hex[byte & 0xF]);
    }
    return out;
}

void Log(LogLevel level, std::string_view tag, std::string_view raw) {
    // Messages repeat outside input (a script's token, a file's name): its escape bytes must not reach a
    // terminal or forge a line.
    std::string quoted;
    std::string_view message = raw;
    for (const char c : raw)
        if (Unprintable(c)) {
            quoted = PrintableForLog(raw);
            message = quoted;
            break;
        }
    LogSink sink;
    {
        // Copied under the lock but called outside it, so a sink may itself call Log or SetLogSink
        // without deadlock. A replaced sink can still receive a message already under way.
        std::lock_guard lock(g_mutex);
        sink = g_sink;
    }
    if (sink) {
        sink(level, tag, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    std::swap(g_sink, sink);
    return sink;
}

} // namespace engine
