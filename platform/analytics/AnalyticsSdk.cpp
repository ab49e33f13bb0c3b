/*
 * Appends events and user properties to a log file as single JSON lines, and runs a dependency
 * check on a thread of its own. The logging calls build an ordered object, turn it into text
 * through Dump and end in AppendLine. The file mutex is held by AppendLine and by the probing part
 * of the default check, so lines from several threads do not mix. Write failures are not returned
 * to the caller; they cost the line and at most one warning per object.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include "engine/Log.h"
#include "engine/storage/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view Tag = "AnalyticsSdk";

std::string UtcNow() {
    using namespace std::chrono;
    // Cut to whole milliseconds so the remainder gives the fraction: 1500 ms since the epoch is
    // second 1 with ".500Z".
    const auto now = floor<milliseconds>(system_clock::now());
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = static_cast<int>(now.time_since_epoch().count() % 1000);
    std::tm utc{};
    // The _r form fills a local struct instead of a shared one, as events may be logged from
    // several threads at once.
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
    return text;
}

// Texts that are not valid UTF-8 are written with replacement characters rather than lost.
std::string Dump(const nlohmann::ordered_json& line) {
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// A missing, unreadable or empty file counts as ending cleanly, so no blank line is put in front
// of the first entry.
bool EndsWithNewlineOrEmpty(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return true;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return !in || last == '\n';
}

} // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
        return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating:
        return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "UnavailableOther";
}

AnalyticsSdk::AnalyticsSdk(std::filesystem::path logFile, DependencyCheck check)
    : _logFile(std::move(logFile)), _check(std::move(check)) {}

// The workers use this object through their captured pointer, and destroying a thread that is
// still joinable would end the process.
AnalyticsSdk::~AnalyticsSdk() {
    for (auto& worker : _workers)
        if (worker.joinable()) worker.join();
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete) {
    auto promise = std::make_shared<std::promise<DependencyStatus>>();
    // Replaced by each new check, so only the latest can be waited for; the threads of earlier
    // ones stay in _workers until destruction.
    _lastCheck = promise->get_future().share();
    _workers.emplace_back([this, promise, onComplete = std::move(onComplete)] {
        const DependencyStatus status = _check ? _check() : DefaultCheck();
        // Runs before the promise is set, so whoever waits also sees its effects. For the same
        // reason onComplete must not call WaitForDependencyCheck, which would wait for itself.
        if (onComplete) onComplete(status);
        promise->set_value(status);
    });
}

std::optional<DependencyStatus> AnalyticsSdk::WaitForDependencyCheck() {
    if (!_lastCheck) return std::nullopt;
    return _lastCheck->get();
}

DependencyStatus AnalyticsSdk::DefaultCheck() {
    std::error_code error;
    // A failure here is not tested on its own: the open below then fails too and decides the
    // result.
    if (_logFile.has_parent_path()) std::filesystem::create_directories(_logFile.parent_path(), error);
    std::lock_guard lock(_fileMutex);
    // A FIFO or a device in its place would block the open or swallow the lines.
    if (!engine::AbsentOrRegularFile(_logFile)) {
        engine::LogWarning("Analytics",
                           "the log " + _logFile.string() + " is not a regular file; it is not used");
        return DependencyStatus::UnavailablePermission;
    }
    // Append mode creates a missing file and leaves the content of an existing one alone.
    std::ofstream probe(_logFile, std::ios::app);
    return probe ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void AnalyticsSdk::LogEvent(std::string_view name) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = name;
    AppendLine(Dump(line));
}

void AnalyticsSdk::LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type, text or number. A repeated name keeps its first position
    // and takes the last value.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& v) { values[parameter.name] = v; }, parameter.value);
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["event"] = name;
    line["parameters"] = std::move(values);
    AppendLine(Dump(line));
}

void AnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    nlohmann::ordered_json line;
    line["time"] = UtcNow();
    line["userProperty"] = name;
    line["value"] = value;
    AppendLine(Dump(line));
}

void AnalyticsSdk::AppendLine(const std::string& line) {
    std::lock_guard lock(_fileMutex);
    // A run that died mid-line left a line without its end: this run's lines start on a fresh one.
    if (!engine::AbsentOrRegularFile(_logFile)) {
        if (!_warnedUnwritable)
            engine::LogWarning("Analytics",
                               "the log " + _logFile.string() + " is not a regular file; lines are dropped");
        _warnedUnwritable = true;
        return;
    }
    // Looked at once per object, before its first write. If the file ends in a half-written line,
    // a newline goes out first, so only that old line stays broken.
    const bool startFresh = !_tailChecked && !EndsWithNewlineOrEmpty(_logFile);
    _tailChecked = true;
    std::ofstream file(_logFile, std::ios::app | std::ios::binary);
    if (file && startFresh) file << '\n';
    if (file) file << line << '\n';
    if (file) {
        // Closing flushes the buffer, so an error such as a full disk may show up only here; the
        // stream is therefore tested again.
        file.close();
        if (file) return;
    }
    // The flag is shared with the check above and is not reset, so a lasting problem does not fill
    // the log.
    if (!_warnedUnwritable) {
        _warnedUnwritable = true;
        engine::LogWarning(Tag, "cannot write " + _logFile.string() + "; analytics lines are not kept");
    }
}

} // namespace platform
