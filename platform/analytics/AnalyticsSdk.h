#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

namespace platform {

// The outcome of the SDK's dependency check; only Available lets an app use it.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// The kinds of parameter value the SDK takes.
using AnalyticsSdkValue = std::variant<std::string, std::int64_t, double>;
struct AnalyticsSdkParameter {
    std::string name;
    AnalyticsSdkValue value;
};

// The analytics SDK of the desktop build: it sends nothing anywhere, it appends every event and user
// property it is given to a file as one JSON line, so a person can read what the app reported:
//   {"time":"2024-03-01T12:00:00.250Z","event":"HALVORN_ANALYTICS","parameters":{"Funnels":"MainMenu_start"}}
//   {"time":"2024-03-01T12:00:00.250Z","userProperty":"Language","value":"en"}
// Parameters keep the order they were given in; times are UTC. Lines are appended one open-write-close at a
// time (never rewritten through a temporary file: the file only grows), so the file can be read, moved or
// deleted while the app runs. A file that cannot be written costs the lines and one log warning.
//
// Like the SDKs it stands in for, it accepts whatever it is given at any time: gating events on the
// dependency check is the caller's job. Logging is safe from any thread; the check is started and waited
// for from one thread.
class AnalyticsSdk {
public:
    static constexpr std::string_view LogFileName = "analytics.jsonl";
    // Runs on the worker thread. The default one makes sure the log file can be opened for appending.
    using DependencyCheck = std::function<DependencyStatus()>;

    explicit AnalyticsSdk(std::filesystem::path logFile, DependencyCheck check = {});
    // Waits for running checks (and their completion steps) to end.
    ~AnalyticsSdk();
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    // Starts the dependency check on a worker thread of its own and returns at once; onComplete runs on
    // that thread with the result.
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onComplete);
    // Blocks until the last check started has ended and its completion step has run; nothing when none was
    // started. For tests and tools.
    std::optional<DependencyStatus> WaitForDependencyCheck();

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::span<const AnalyticsSdkParameter> parameters);
    void SetUserProperty(std::string_view name, std::string_view value);

    const std::filesystem::path& LogFile() const { return _logFile; }

private:
    DependencyStatus DefaultCheck();
    void AppendLine(const std::string& line);

    const std::filesystem::path _logFile;
    DependencyCheck _check;
    std::mutex _fileMutex;
    bool _warnedUnwritable = false; // guarded by _fileMutex
    bool _tailChecked = false;      // guarded by _fileMutex
    std::vector<std::thread> _workers;
    std::optional<std::shared_future<DependencyStatus>> _lastCheck;
};

} // namespace platform
