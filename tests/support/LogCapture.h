/*
 * Swaps the engine's log sink for one that stores lines as "tag: message", and puts the former
 * sink back at the end. Nested captures must therefore end in reverse order.
 */
#pragma once
#include "engine/Log.h"

#include <string>
#include <vector>

namespace testsupport {

// Collects engine log lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        _previous = engine::SetLogSink([this](engine::LogLevel, std::string_view tag, std::string_view message) {
            _lines.push_back(std::string(tag) + ": " + std::string(message));
        });
    }
    ~LogCapture() { engine::SetLogSink(_previous); }
    // The sink holds this object's address, so a copy would not receive lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const {
        for (const auto& l : _lines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

private:
    engine::LogSink _previous;
    std::vector<std::string> _lines;
};

} // namespace testsupport
