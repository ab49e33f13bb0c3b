#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One scheduled local notification. Times are seconds since the epoch (UTC).
struct LocalNotification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Data;
    std::int64_t FireTime = 0;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

// Shows a notification that has come due.
class INotificationPresenter {
public:
    virtual ~INotificationPresenter() = default;
    virtual void Show(const LocalNotification& notification) = 0;
};

// The desktop's stand-in for the phone's notification service. The schedule is kept in one file (written
// whole through a temporary file and a rename), so reminders set before the game goes away are still
// there when it polls again; a notification is shown by the presenter once its time has come, then
// forgotten. A schedule file that cannot be read is moved aside with a line naming it, and the schedule
// starts empty. Main thread only.
class LocalNotificationCenter {
public:
    static constexpr std::uintmax_t MaxFileBytes = 1 << 20;
    static constexpr std::size_t MaxPending = 256;

    LocalNotificationCenter(std::filesystem::path scheduleFile,
                            std::unique_ptr<INotificationPresenter> presenter);
    ~LocalNotificationCenter();

    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    // The new notification's id; -1 when the schedule is full.
    int Send(LocalNotification notification);
    void CancelAll();
    const std::vector<LocalNotification>& Pending() const { return _pending; }
    // Shows and forgets every notification whose time has come; how many were shown.
    int ShowDue(std::chrono::system_clock::time_point now);

    // The data of the notification whose tap opened the app; a desktop start never comes from one.
    const std::string& OpenedWithData() const { return _openedWithData; }
    void SetOpenedWithData(std::string data) { _openedWithData = std::move(data); }

    const std::filesystem::path& ScheduleFile() const { return _file; }

    // notify-send (Debian's libnotify-bin) when it is on the PATH, else a log line.
    static std::unique_ptr<INotificationPresenter> DesktopPresenter(std::string appName);
    // Only a log line (headless runs and tests).
    static std::unique_ptr<INotificationPresenter> LogPresenter();

private:
    void Load();
    void Save() const;

    std::filesystem::path _file;
    std::unique_ptr<INotificationPresenter> _presenter;
    std::vector<NotificationChannel> _channels;
    std::vector<LocalNotification> _pending;
    int _nextId = 1;
    std::string _openedWithData;
};

} // namespace platform
