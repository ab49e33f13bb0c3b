/*
 * Keeps a list of reminders in memory and in a JSON schedule file, and shows those whose time has
 * come through a presenter. The constructor loads the file; Send, CancelAll and ShowDue change the
 * list and save it again in full. Nothing here runs by timer: a reminder appears only when ShowDue
 * is called with a time at or past its FireTime. The presenter either starts notify-send or writes
 * to the log.
 */
#include "platform/notifications/LocalNotificationCenter.h"

#include "engine/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

extern char** environ;

namespace platform {
namespace {

constexpr std::string_view Tag = "LocalNotifications";

class LogOnlyPresenter final : public INotificationPresenter {
public:
    void Show(const LocalNotification& n) override {
        engine::LogInfo(Tag, "reminder " + std::to_string(n.Id) + ": " + n.Title + " - " + n.Body);
    }
};

// Returns the first match in PATH order, or an empty string when there is none or PATH is unset.
// Empty PATH fields are skipped, so they do not stand for the current folder.
std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// The title and body go to notify-send as arguments of their own (no shell), after "--", so a text that
// starts with a dash is never read as an option.
class NotifySendPresenter final : public INotificationPresenter {
public:
    NotifySendPresenter(std::string program, std::string appName)
        : _program(std::move(program)), _appName(std::move(appName)) {}
    // Collects only the children that have already ended; it does not wait for one that is still
    // running.
    ~NotifySendPresenter() override { Reap(); }

    void Show(const LocalNotification& n) override {
        // Children that ended since the last call are collected here, so they do not pile up as
        // zombies while the program runs.
        Reap();
        std::vector<std::string> args{_program, "--app-name=" + _appName, "--", n.Title, n.Body};
        // These pointers lead into the strings of args, which must therefore stay unchanged until
        // the spawn has returned.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        // posix_spawn finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        pid_t pid = 0;
        // A non-zero result means no child was started, so the reminder goes to the log instead of
        // being lost.
        if (::posix_spawn(&pid, _program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            _fallback.Show(n);
            return;
        }
        _children.push_back(pid);
    }

private:
    void Reap() {
        // With WNOHANG, waitpid gives 0 while the child runs, its pid once it has ended and -1 on
        // an error. Only the running ones stay in the list.
        std::erase_if(_children, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
    }

    std::string _program;
    std::string _appName;
    std::vector<pid_t> _children;
    LogOnlyPresenter _fallback;
};

// Id and FireTime are required whole numbers. The texts may be missing and then stay empty, but
// one of another type refuses the entry. After a false result out may be partly filled and must
// not be used.
bool ReadEntry(const nlohmann::json& j, LocalNotification& out) {
    if (!j.is_object()) return false;
    const auto text = [&](const char* key, std::string& into) {
        const auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_string()) return false;
        into = it->get<std::string>();
        return true;
    };
    const auto id = j.find("Id");
    const auto fire = j.find("FireTime");
    if (id == j.end() || !id->is_number_integer() || fire == j.end() || !fire->is_number_integer())
        return false;
    const auto idValue = id->get<long long>();
    // The largest id leaves no room for the next one: refused like any id out of range.
    if (idValue <= 0 || idValue >= std::numeric_limits<int>::max()) return false;
    out.Id = static_cast<int>(idValue);
    out.FireTime = fire->get<std::int64_t>();
    return text("ChannelId", out.ChannelId) && text("Title", out.Title) && text("Body", out.Body) &&
           text("SmallIcon", out.SmallIcon) && text("LargeIcon", out.LargeIcon) && text("Data", out.Data);
}

} // namespace

// The PATH is searched once, when the presenter is made, so a notify-send installed later is not
// picked up by it.
std::unique_ptr<INotificationPresenter> LocalNotificationCenter::DesktopPresenter(std::string appName) {
    std::string program = FindOnPath("notify-send");
    if (program.empty()) {
        engine::LogInfo(Tag, "no notify-send on the PATH: due reminders are written to the log");
        return LogPresenter();
    }
    return std::make_unique<NotifySendPresenter>(std::move(program), std::move(appName));
}

std::unique_ptr<INotificationPresenter> LocalNotificationCenter::LogPresenter() {
    return std::make_unique<LogOnlyPresenter>();
}

// A null presenter is replaced by the log one, so ShowDue can call it without a test.
LocalNotificationCenter::LocalNotificationCenter(std::filesystem::path scheduleFile,
                                                 std::unique_ptr<INotificationPresenter> presenter)
    : _file(std::move(scheduleFile)), _presenter(presenter ? std::move(presenter) : LogPresenter()) {
    Load();
}

// Nothing is saved at this point, because the methods that change the list save as they go.
LocalNotificationCenter::~LocalNotificationCenter() = default;

void LocalNotificationCenter::Load() {
    std::error_code ec;
    // An empty path means a schedule kept in memory only; Save makes the same test. A file that
    // does not exist yet is a normal first run and gives no warning.
    if (_file.empty() || !std::filesystem::exists(_file, ec)) return;
    std::string problem;
    // Checked before reading, so an oversized file is not pulled into memory.
    const auto size = std::filesystem::file_size(_file, ec);
    std::optional<nlohmann::json> doc;
    if (ec) {
        problem = "cannot be read";
    } else if (size > MaxFileBytes) {
        problem = "is larger than " + std::to_string(MaxFileBytes) + " bytes";
    } else {
        std::ifstream in(_file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        doc = engine::JsonText::Parse(text, error);
        if (!in.good() && !in.eof())
            problem = "cannot be read";
        else if (!doc)
            problem = "is not JSON (" + error + ")";
        else if (!doc->is_object() || !doc->contains("Notifications") || !(*doc)["Notifications"].is_array())
            problem = "has no list of notifications";
    }
    if (!problem.empty()) {
        // Renamed rather than left in place, because the next Save would overwrite it and its
        // content would be lost.
        std::filesystem::path aside = _file;
        aside += ".damaged";
        std::filesystem::rename(_file, aside, ec);
        engine::LogWarning(Tag, "the schedule " + _file.string() + " " + problem + "; moved aside to " +
                                    aside.string() + ", starting with no reminders");
        return;
    }
    int skipped = 0;
    for (const auto& entry : (*doc)["Notifications"]) {
        LocalNotification n;
        // One bad entry does not cost the others. Of two entries with the same id the first is
        // kept, and entries past MaxPending are left out.
        if (_pending.size() >= MaxPending || !ReadEntry(entry, n) ||
            std::any_of(_pending.begin(), _pending.end(), [&](const auto& p) { return p.Id == n.Id; })) {
            ++skipped;
            continue;
        }
        // Keeps the next id above those loaded: after ids 3 and 7 it is at least 8. The addition
        // cannot overflow, as ReadEntry refuses the largest int.
        _nextId = std::max(_nextId, n.Id + 1);
        _pending.push_back(std::move(n));
    }
    // The stored value can only raise the counter, so ids of reminders already shown or cancelled
    // are not handed out again after a restart. With 8 reached above, a stored 12 gives 12 and a
    // stored 5 is ignored.
    if (const auto next = doc->find("NextId"); next != doc->end() && next->is_number_integer()) {
        const auto v = next->get<long long>();
        if (v > _nextId && v < std::numeric_limits<int>::max()) _nextId = static_cast<int>(v);
    }
    if (skipped > 0)
        engine::LogWarning(Tag, "the schedule " + _file.string() + ": " + std::to_string(skipped) +
                                    " unreadable entries left out");
}

void LocalNotificationCenter::Save() const {
    if (_file.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : _pending)
        list.push_back({{"Id", n.Id},
                        {"ChannelId", n.ChannelId},
                        {"Title", n.Title},
                        {"Body", n.Body},
                        {"SmallIcon", n.SmallIcon},
                        {"LargeIcon", n.LargeIcon},
                        {"Data", n.Data},
                        {"FireTime", n.FireTime}});
    // Channels are not part of the file, so they have to be registered again in each run.
    const nlohmann::json doc{{"NextId", _nextId}, {"Notifications", std::move(list)}};
    // Text that is not valid UTF-8 gets replacement characters; the default handling would throw
    // instead.
    if (!engine::WriteFileAtomic(_file, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace)))
        engine::LogWarning(Tag, "the schedule " + _file.string() + " could not be written");
}

// Registering a known id replaces that channel in place, so repeated calls do not add duplicates.
void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : _channels)
        if (c.Id == channel.Id) {
            c = channel;
            return;
        }
    _channels.push_back(channel);
}

// Gives the reminder its id, overwriting any the caller had set, and returns it, or -1 when the
// schedule is full. If the save fails the id is still returned, and the reminder lives on in
// memory for this run.
int LocalNotificationCenter::Send(LocalNotification notification) {
    if (_pending.size() >= MaxPending) {
        engine::LogWarning(Tag, "the schedule is full; a reminder was not set");
        return -1;
    }
    notification.Id = _nextId;
    // Goes back to 1 after the largest int, since adding one there would overflow.
    _nextId = _nextId == std::numeric_limits<int>::max() ? 1 : _nextId + 1;
    _pending.push_back(std::move(notification));
    Save();
    return _pending.back().Id;
}

void LocalNotificationCenter::CancelAll() {
    // An empty list is left alone, which saves a needless write.
    if (_pending.empty()) return;
    _pending.clear();
    Save();
}

int LocalNotificationCenter::ShowDue(std::chrono::system_clock::time_point now) {
    // Whole seconds since the epoch, the unit FireTime is compared in. At 100.9 s this is 100: a
    // reminder for 100 is due, one for 101 stays.
    const std::int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    std::vector<LocalNotification> due;
    // Each due reminder is copied out before it is erased. They are shown in list order, which
    // need not be the order of their times.
    std::erase_if(_pending, [&](const LocalNotification& n) {
        if (n.FireTime > seconds) return false;
        due.push_back(n);
        return true;
    });
    // Without a due reminder the file is not rewritten, so frequent calls cost only a pass over
    // the list.
    if (due.empty()) return 0;
    Save(); // forgotten before shown, so a crash in between never shows one twice
    for (const auto& n : due)
        _presenter->Show(n);
    return static_cast<int>(due.size());
}

} // namespace platform
