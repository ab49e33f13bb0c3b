#pragma once
#include "engine/device/UrlOpener.h"

#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_video.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The platform the game behaves as. The desktop build follows the Android branches unless told otherwise.
enum class RuntimePlatform { Android, IPhonePlayer, Editor, Linux };
// Flipped: turned half way round from the display's natural way up (SDL's flipped orientations).
enum class ScreenOrientation { Portrait, Landscape, PortraitFlipped, LandscapeFlipped };

struct ScreenInfo {
    int width = 1280; // pixels
    int height = 720;
    float dpi = 96.0f;
};

struct LocalDateTime {
    int year = 1970, month = 1, day = 1; // month 1..12
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int utcOffsetSeconds = 0; // local time minus UTC
    std::int64_t unixMilliseconds = 0;
};

// What the game asks of the device: screen, safe area, app identity, build kind, platform, links, clocks.
// Main thread; Update() once a frame re-reads the screen, so a resized window shows up on the next frame.
class DeviceServices {
public:
    static constexpr ScreenInfo DefaultScreen{};

    DeviceServices();

    // The game's window, or null for none; the screen is read again at once.
    void SetWindow(SDL_Window* window);
    void Update();

    // The window's size in pixels; without a window the desktop's; without a display 1280 x 720 at 96 dpi.
    // Never zero, never NaN.
    int ScreenWidth() const { return Screen().width; }
    int ScreenHeight() const { return Screen().height; }
    float Dpi() const { return Screen().dpi; }
    ScreenInfo Screen() const { return _screenOverride ? *_screenOverride : _screen; }
    void SetScreenOverride(std::optional<ScreenInfo> screen) { _screenOverride = screen; }
    // The window's shape says portrait or landscape; the display says which way up.
    ScreenOrientation Orientation() const;
    SDL_DisplayOrientation DisplayOrientation() const {
        return _displayOrientationOverride ? *_displayOrientationOverride : _displayOrientation;
    }
    void SetDisplayOrientationOverride(std::optional<SDL_DisplayOrientation> orientation) {
        _displayOrientationOverride = orientation;
    }
    // The part of the screen free of notches and rounded corners: the whole window on desktop.
    SDL_Rect SafeArea() const;
    void SetSafeAreaOverride(std::optional<SDL_Rect> area) { _safeAreaOverride = area; }

    const std::string& AppId() const { return _appId; }
    void SetAppId(std::string id) { _appId = std::move(id); }
    const std::string& AppVersion() const { return _appVersion; } // GAME_VERSION unless set
    void SetAppVersion(std::string version) { _appVersion = std::move(version); }
    static bool IsDebugBuild(); // built with GAME_DEBUG_BUILD

    // For support mail: the machine's product name and the system with its release ("Linux 6.1.0-13").
    // Tests and ports set them.
    std::string DeviceModel() const;
    void SetDeviceModel(std::string model) { _deviceModel = std::move(model); }
    std::string OperatingSystem() const;
    void SetOperatingSystem(std::string system) { _operatingSystem = std::move(system); }

    RuntimePlatform Platform() const { return _platform; }
    void SetPlatform(RuntimePlatform platform) { _platform = platform; }

    UrlOpener& Urls() { return _urls; }
    bool OpenUrl(std::string_view url) { return _urls.Open(url); }

    LocalDateTime LocalNow() const;
    static LocalDateTime ToLocal(std::chrono::system_clock::time_point time);
    // Seconds since these services were made; never goes back.
    double MonotonicSeconds() const;

private:
    static ScreenInfo ReadScreen(SDL_Window* window);

    SDL_Window* _window = nullptr;
    ScreenInfo _screen;
    std::optional<ScreenInfo> _screenOverride;
    std::optional<SDL_Rect> _safeAreaOverride;
    SDL_DisplayOrientation _displayOrientation = SDL_ORIENTATION_UNKNOWN;
    std::optional<SDL_DisplayOrientation> _displayOrientationOverride;
    std::string _appId;
    std::string _appVersion;
    std::string _deviceModel;
    std::string _operatingSystem;
    RuntimePlatform _platform = RuntimePlatform::Android;
    UrlOpener _urls;
    std::chrono::steady_clock::time_point _start;
};

} // namespace engine
