#pragma once
#include "engine/device/DeviceServices.h"
#include "frontend/debug/AbstractDebugModule.h"
#include "frontend/debug/AnalyticsLogView.h"
#include "engine/render/TextureRenderer.h"

#include <array>
#include <functional>
#include <string_view>

namespace core {
class IDebugService;
}
namespace engine {
class PreferenceStore;
class TextureRenderer;
} // namespace engine

namespace frontend {

class AbstractDebugButton;

// Which analytics tags the logs show; each tag's switch is a button of the module.
struct FiltersSettings {
    static constexpr std::array<std::string_view, 5> AnalyticsTags{"Funnels", "CTR_KRT", "CR_PUSH_RATE", "CR_ADS",
                                                                   "PROPERTY"};
    std::array<bool, AnalyticsTags.size()> TagsAvailability{true, true, true, true, true};
    std::array<engine::Ref<DebugBaseButton>, AnalyticsTags.size()> _filterButtons;
    std::uint8_t EnabledMask() const;
};

// The log over the game: shown or not, and its background's alpha, kept in 0.05 steps.
struct OverlaySettings {
    static constexpr float OverlayAlphaStep = 0.05f;
    static constexpr float DefaultAlpha = 0.3f;
    static constexpr std::string_view OverlayAlphaPrefsName = "ANALYTICS_OVERLAY_ALPHA";
    engine::Ref<engine::GameObject> _commonAnalyticsLogView;
    engine::Ref<engine::TextureRenderer> _overlayBg;
    engine::Ref<DebugBaseButton> _button;
    engine::Ref<DebugLabel> _alphaLabel;
    int _alphaSteps = 6; // the alpha in steps, so repeated steps never drift
    bool _enableLogView = false;
    float Alpha() const { return static_cast<float>(_alphaSteps) * OverlayAlphaStep; }
    static std::string AlphaText(int steps);
};

// "Analytics": the analytics lines of the log, newest first, filtered by tag, inside the panel and, when
// switched on, over the game. Each line is tagged once as it arrives; a filter switch is one pass over the
// stored lines; the views lay out only what is in sight.
class AnalyticsDebugModule : public AbstractDebugModule {
public:
    using LocalClock = std::function<engine::LocalDateTime()>;

    // The overlay's log view and background, made by the panel's template.
    void SetOverlay(engine::GameObject* overlay, AnalyticsLogView* overlayLog, engine::TextureRenderer* background);
    void SetLocalClock(LocalClock clock) { _clock = std::move(clock); }
    void Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) override;
    std::string ModuleName() const override { return "Analytics"; }
    float GetHeight() const override;
    void Show() override;
    void Hide() override;

    void OverlayIncAlpha();
    void OverlayDecAlpha();
    void SwitchOverlay();
    void SwitchFilter(std::size_t tag);
    void HandleRawLog(const std::string& line);

    const std::vector<AnalyticsLogLine>& LogMessages() const { return _logMessages; }
    // The shown lines, newest first.
    std::vector<std::string> ShownLines() const;
    AnalyticsLogView* PanelLogView() const { return _debugPanelAnalyticsLogView.Get(); }
    AnalyticsLogView* OverlayLogView() const { return _commonAnalyticsLogView.Get(); }
    const OverlaySettings& Overlay() const { return _overlaySettings; }
    const FiltersSettings& Filters() const { return _filtersSettings; }
    static std::string TimeText(const engine::LocalDateTime& local);

protected:
    void InitInner() override;

private:
    void Refilter();
    void RefreshViews();
    void ApplyAlpha();
    std::string FilterLabel(std::size_t tag) const;
    std::string OverlayLabel() const;

    core::IDebugService* _debugService = nullptr;
    engine::PreferenceStore* _prefs = nullptr;
    engine::InputSystem* _input = nullptr;
    engine::TextRenderer* _text = nullptr;
    LocalClock _clock;
    OverlaySettings _overlaySettings;
    FiltersSettings _filtersSettings;
    engine::Ref<AnalyticsLogView> _commonAnalyticsLogView;
    engine::Ref<AnalyticsLogView> _debugPanelAnalyticsLogView;
    std::vector<AnalyticsLogLine> _logMessages;
    std::vector<std::size_t> _shown; // indices into _logMessages, oldest first
};

} // namespace frontend
