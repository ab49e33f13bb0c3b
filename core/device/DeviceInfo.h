#pragma once
#include "core/device/DeviceAspectRatio.h"
#include "core/device/DeviceType.h"
#include "core/device/ScreenOrientation.h"
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Camera.h"

#include <array>
#include <functional>
#include <utility>

namespace core {

// The screen data DeviceInfo keeps for everyone; all zeros until a DeviceInfo is made.
struct DeviceScreenData {
    DeviceType deviceType = DeviceType::none;
    float aspectRatioRaw = 0;
    DeviceAspectRatio aspectRatio = DeviceAspectRatio::none;
    bool isIphoneX = false;
    ScreenOrientation orientation = ScreenOrientation::Unknown;
    engine::Rect safeArea{};
    engine::Rect safeAreaRaw{};
};

// Phone or tablet, the nearest authored screen shape, how the screen is turned and where its safe area
// lies. Type, ratio and shape are read once, when it is made; orientation and safe area are polled every
// tick, and each change is raised once. The last values seen are process-wide (the screen data), so code
// without a DeviceInfo at hand can read them; tests reset them with ResetScreenData.
class DeviceInfo final : public engine::ITickable {
public:
    // Where the orientation is read; by default the engine's, through IOSIgnoreMuteButton.
    using OrientationSource = std::function<core::ScreenOrientation()>;

    // A shape and how far the screen's ratio is from it.
    struct AspectCoef {
        core::DeviceAspectRatio Aspect = core::DeviceAspectRatio::none;
        float Coef = 0;
    };

    // Diagonals above this many inches are tablets.
    static constexpr double TabletDiagonalInches = 6.9;
    // The shapes in the order a tie is decided: the earlier one wins.
    static constexpr std::array<std::pair<core::DeviceAspectRatio, float>, 6> AspectRatios{{
        {core::DeviceAspectRatio::ratio_4x3, 1.3333334f},
        {core::DeviceAspectRatio::ratio_3x2, 1.5f},
        {core::DeviceAspectRatio::ratio_16x10, 1.6f},
        {core::DeviceAspectRatio::ratio_16x9, 1.7777778f},
        {core::DeviceAspectRatio::ratio_2x1, 2.0f},
        {core::DeviceAspectRatio::ratio_217x100, 2.17f},
    }};

    explicit DeviceInfo(const engine::DeviceServices& device, OrientationSource orientation = {});

    // The screen data, as last set by a DeviceInfo. Rects are screen pixels from the top-left corner.
    static core::DeviceType DeviceType() { return _screenData.deviceType; }
    static float DeviceAspectRatioRaw() { return _screenData.aspectRatioRaw; }
    static core::DeviceAspectRatio DeviceAspectRatio() { return _screenData.aspectRatio; }
    static bool IsIphoneX() { return _screenData.isIphoneX; }
    static core::ScreenOrientation ScreenOrientation() { return _screenData.orientation; }
    static engine::Rect SafeArea() { return _screenData.safeArea; }
    static engine::Rect SafeAreaRaw() { return _screenData.safeAreaRaw; }
    static void ResetScreenData() { _screenData = DeviceScreenData{}; }

    engine::Event<core::ScreenOrientation> OnScreenOrientationChange;
    engine::Event<> OnSafeAreaChange;

    // Computed from the screen as it is now.
    core::DeviceType GetDeviceType() const;
    core::DeviceAspectRatio GetDeviceAspectRatio() const;
    float GetDeviceAspectRatioFloat() const;
    // The ratio a shape stands for; 0 for `none`.
    static float GetDeviceAspectRatioFloat(core::DeviceAspectRatio aspect);
    bool GetIsIphoneX() const { return false; }

    const engine::DeviceServices& Device() const { return _device; }
    // The device's screen; a side of no size (a minimised window, a bad override) is the engine's default
    // screen's, so ratios and offsets never divide by zero. The density is left as reported.
    static engine::ScreenInfo UsableScreen(const engine::DeviceServices& device);

    void Tick() override;

private:
    static inline DeviceScreenData _screenData{};

    const engine::DeviceServices& _device;
    OrientationSource _orientation;
};

} // namespace core
