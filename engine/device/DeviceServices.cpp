/*
 * Answers questions about the screen, build, machine and time from SDL, the operating system and
 * values set by the caller. Screen size and display orientation are cached by Update and
 * SetWindow, so they stay the same between those calls, whereas clocks and machine names are read
 * on request. Overrides are applied when a value is read, not when it is cached, so removing one
 * brings the real value back at once.
 */
#include "engine/device/DeviceServices.h"

#include <sys/utsname.h>

#include <cctype>
#include <fstream>

#include <SDL2/SDL.h>

#include <cmath>
#include <ctime>

#ifndef GAME_VERSION
// Used only when the build doesn't define a version itself.
#define GAME_VERSION "0.0.0"
#endif
#ifndef GAME_APP_ID
#define GAME_APP_ID ""
#endif

namespace engine {

// ReadScreen is static and gets null here, so it can run while the other members are not yet
// initialised.
DeviceServices::DeviceServices()
    : _screen(ReadScreen(nullptr)), _appId(GAME_APP_ID), _appVersion(GAME_VERSION),
      _start(std::chrono::steady_clock::now()) {}

void DeviceServices::SetWindow(SDL_Window* window) {
    _window = window;
    Update();
}

void DeviceServices::Update() {
    _screen = ReadScreen(_window);
    // Asked again on each update because the window may have moved to another display. Without a
    // window or a valid index the orientation is unknown.
    const int display = _window ? SDL_GetWindowDisplayIndex(_window) : -1;
    _displayOrientation = display >= 0 ? SDL_GetDisplayOrientation(display) : SDL_ORIENTATION_UNKNOWN;
}

ScreenOrientation DeviceServices::Orientation() const {
    const SDL_DisplayOrientation display = DisplayOrientation();
    // A square window counts as landscape. The display's answer matters only if it is the flipped
    // form of the same shape: a portrait window on a flipped landscape display is plain Portrait.
    if (ScreenWidth() >= ScreenHeight())
        return display == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? ScreenOrientation::LandscapeFlipped
                                                            : ScreenOrientation::Landscape;
    return display == SDL_ORIENTATION_PORTRAIT_FLIPPED ? ScreenOrientation::PortraitFlipped
                                                       : ScreenOrientation::Portrait;
}

ScreenInfo DeviceServices::ReadScreen(SDL_Window* window) {
    // Starts from the defaults and replaces only what could be read, so a failed query leaves a
    // usable value.
    ScreenInfo screen = DefaultScreen;
    int display = -1;
    int width = 0, height = 0;
    if (window) {
        SDL_GetWindowSizeInPixels(window, &width, &height);
        // Video is checked first because the display queries need that subsystem running.
        display = SDL_GetWindowDisplayIndex(window);
    } else if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
            width = mode.w;
            height = mode.h;
            display = 0;
        }
    }
    // A window reporting 0 x 0 keeps the default size, which protects callers that divide by it.
    if (width > 0 && height > 0) {
        screen.width = width;
        screen.height = height;
    }
    float dpi = 0;
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && std::isfinite(dpi) &&
        dpi > 0)
        screen.dpi = dpi;
    return screen;
}

SDL_Rect DeviceServices::SafeArea() const {
    if (_safeAreaOverride) return *_safeAreaOverride;
    return {0, 0, ScreenWidth(), ScreenHeight()};
}

bool DeviceServices::IsDebugBuild() {
#ifdef GAME_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

LocalDateTime DeviceServices::ToLocal(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto milliseconds = duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Rounds down rather than toward zero, so times before 1970 keep a millisecond part of 0 to
    // 999: -1500 ms gives second -2 and 500 ms.
    const std::time_t seconds =
        static_cast<std::time_t>(std::floor(static_cast<double>(milliseconds) / 1000.0));
    std::tm local{};
    // The reentrant form fills our own struct instead of a buffer shared by the whole process.
    localtime_r(&seconds, &local);
    LocalDateTime out;
    // tm counts years from 1900 and months from 0.
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.millisecond = static_cast<int>(milliseconds - static_cast<long long>(seconds) * 1000);
    out.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
    out.unixMilliseconds = milliseconds;
    return out;
}

namespace {

// Gives an empty string when the file can't be opened, and cuts long lines to 120 bytes.
std::string FirstLineOf(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    // The cast is needed because isspace is undefined for negative char values, which non-ASCII
    // bytes can be.
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
    return line.size() > 120 ? line.substr(0, 120) : line;
}

} // namespace

std::string DeviceServices::DeviceModel() const {
    if (!_deviceModel.empty()) return _deviceModel;
    std::string vendor = FirstLineOf("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    if (product.empty()) return vendor.empty() ? "Desktop computer" : vendor;
    // The vendor is put in front unless the product already starts with it: "Foo" and "Book" give
    // "Foo Book", while "Foo" and "Foo Book" stay "Foo Book".
    return vendor.empty() || product.starts_with(vendor) ? product : vendor + " " + product;
}

std::string DeviceServices::OperatingSystem() const {
    if (!_operatingSystem.empty()) return _operatingSystem;
    std::string system = SDL_GetPlatform();
    utsname name{};
    // If uname fails, the platform name alone is returned.
    if (uname(&name) == 0) system += std::string(" ") + name.release;
    return system;
}

LocalDateTime DeviceServices::LocalNow() const {
    return ToLocal(std::chrono::system_clock::now());
}

double DeviceServices::MonotonicSeconds() const {
    // Uses the steady clock, so changing the system time doesn't make the result jump.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

} // namespace engine
