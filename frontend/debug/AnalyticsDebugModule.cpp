/*
 * Turns raw debug log lines into a stored, tagged history and keeps a list of the indices that
 * pass the filters. HandleRawLog extends both as lines arrive, a filter switch rebuilds the index
 * list, and the two log views read them through pointers after being marked dirty. SetOverlay and
 * Inject have to come before InitInner, which builds the rows from the services found and connects
 * the views.
 */
#include "frontend/debug/AnalyticsDebugModule.h"

#include "core/debug/IDebugService.h"
#include "core/settings/SerializedPrefsFloat.h"
#include "core/time/IWallClock.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TextureRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/TextRenderer.h"
#include "frontend/debug/AbstractDebugButton.h"
#include "frontend/debug/DebugModuleView.h"
#include "frontend/debug/DebugPanel.h"
#include "frontend/debug/DebugStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace frontend {
namespace {
constexpr std::string_view AnalyticsTag = "ANALYTICS";
constexpr std::string_view EditorColourHead = "<color=#FF00FF>ANALYTICS: ";
constexpr std::string_view EditorColourTail = "</color>";
// Twenty steps of 0.05 make an alpha of 1; another step size needs a new count here and a new
// factor in AlphaText.
constexpr int MaxAlphaSteps = 20;

// The search resumes at the erase position, because the text after the match has moved there. The
// pattern must not be empty, or the loop would not end.
void EraseAll(std::string& text, std::string_view what) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at))
        text.erase(at, what.size());
}
} // namespace

// Bit i stands for AnalyticsTags[i], the numbering HandleRawLog also uses, so one AND tells
// whether a line passes. With only the first and third tags on, the mask is 1 | 4 = 5. Eight tags
// are the most this type can hold.
std::uint8_t FiltersSettings::EnabledMask() const {
    std::uint8_t mask = 0;
    for (std::size_t i = 0; i < AnalyticsTags.size(); ++i)
        if (TagsAvailability[i]) mask |= static_cast<std::uint8_t>(1u << i);
    return mask;
}

// Counts in whole hundredths, five to a step, so no float rounding reaches the text: 7 steps give
// 35 and "0.35", 20 give 100 and "1.00".
std::string OverlaySettings::AlphaText(int steps) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", steps * 5 / 100, steps * 5 % 100);
    return text;
}

// Hours 0 and 12 both print as 12, and 15:04:09 becomes "03:04:09".
std::string AnalyticsDebugModule::TimeText(const engine::LocalDateTime& local) {
    const int hour12 = local.hour % 12 == 0 ? 12 : local.hour % 12;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour12, local.minute, local.second);
    return text;
}

// Two members share a name: the settings hold the overlay's object, to switch it on and off, and
// the module holds its log view, to feed it.
void AnalyticsDebugModule::SetOverlay(engine::GameObject* overlay, AnalyticsLogView* overlayLog,
                                      engine::TextureRenderer* background) {
    _overlaySettings._commonAnalyticsLogView = engine::Ref<engine::GameObject>(overlay);
    _commonAnalyticsLogView = engine::Ref<AnalyticsLogView>(overlayLog);
    _overlaySettings._overlayBg = engine::Ref<engine::TextureRenderer>(background);
}

void AnalyticsDebugModule::Inject(DebugPanel& panel, DebugFactory& factory, engine::Container& container) {
    AbstractDebugModule::Inject(panel, factory, container);
    _debugService = container.TryResolve<core::IDebugService>();
    _prefs = container.TryResolve<engine::PreferenceStore>();
    _input = container.TryResolve<engine::InputSystem>();
    _text = container.TryResolve<engine::TextRenderer>();
    // A clock set through SetLocalClock beforehand is kept; the system clock stands in when no
    // wall clock is bound.
    if (!_clock) {
        core::IWallClock* wall = container.TryResolve<core::IWallClock>();
        _clock = [wall] {
            return engine::DeviceServices::ToLocal(wall ? wall->UtcNow() : std::chrono::system_clock::now());
        };
    }
}

// Without a debug service the module stays empty, with no buttons either. The log view is built
// last because its height depends on the rows already added.
void AnalyticsDebugModule::InitInner() {
    if (!_debugService) return;
    _debugService->OnRawLog.Subscribe(*this, [this](const std::string& line) { HandleRawLog(line); });

    // Overlay settings.
    if (_prefs) {
        const float stored = core::SerializedPrefsFloat(*_prefs, std::string(OverlaySettings::OverlayAlphaPrefsName),
                                                        OverlaySettings::DefaultAlpha)
                                 .Value();
        // std::clamp lets a NaN through and lround has no meaningful result for it, so a
        // non-finite value becomes the default.
        const float clamped = std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : OverlaySettings::DefaultAlpha;
        // Rounding to the nearest step absorbs float error in the division. A stored 0.33 gives
        // 6.6, so 7 steps, and ApplyAlpha then writes back 0.35.
        _overlaySettings._alphaSteps = static_cast<int>(std::lround(clamped / OverlaySettings::OverlayAlphaStep));
    }
    _overlaySettings._button = engine::Ref<DebugBaseButton>(CreateButton(OverlayLabel(), [this] { SwitchOverlay(); }));
    _overlaySettings._alphaLabel = engine::Ref<DebugLabel>(CreateLabel("Overlay alpha", ""));
    CreateButton("Overlay alpha +0.05", [this] { OverlayIncAlpha(); });
    CreateButton("Overlay alpha -0.05", [this] { OverlayDecAlpha(); });
    ApplyAlpha();
    if (auto* overlay = _overlaySettings._commonAnalyticsLogView.Get()) overlay->SetActive(false);

    // Filters: every tag has its switch here, so none is left out.
    for (std::size_t i = 0; i < FiltersSettings::AnalyticsTags.size(); ++i)
        _filtersSettings._filterButtons[i] =
            engine::Ref<DebugBaseButton>(CreateButton(FilterLabel(i), [this, i] { SwitchFilter(i); }));

    // The panel's own log fills the rest of the view.
    engine::ScrollView* moduleView = _debugPanel ? _debugPanel->ModuleView().ScrollRect().View() : nullptr;
    if (moduleView && _input && _text && moduleView->ContentCamera()) {
        // One gap is the one AddItem puts above the row, the other stays free below it. With a
        // view 10 high, rows summing to 6 and a gap of 0.1, the log gets 3.8; it never gets less
        // than 2.
        const float height = std::max(2.0f, moduleView->Size().y - ItemsHeight() - 2 * DebugStyle::RowGap);
        engine::GameObject& holder = GetWorld().CreateObject("AnalyticsLogView", &_parent.Get()->GetTransform());
        holder.SetLayer(_parent.Get()->Layer());
        DebugStyle::Box(GetWorld(), holder.GetTransform(), "Background", {RowWidth(), height}, {1, 1, 1, 0.85f});
        auto& log = holder.AddComponent<AnalyticsLogView>();
        log.Setup(*_input, *_text, *moduleView->ContentCamera(), {RowWidth(), height}, DebugStyle::PanelLogLayer, true);
        // The view keeps these addresses, so both vectors must outlive its use of them; their
        // contents may change if MarkDirty follows.
        log.SetSource(&_logMessages, &_shown);
        _debugPanelAnalyticsLogView = engine::Ref<AnalyticsLogView>(log);
        AddItem(holder, height);
    }
    if (auto* overlay = _commonAnalyticsLogView.Get()) overlay->SetSource(&_logMessages, &_shown);
}

float AnalyticsDebugModule::GetHeight() const {
    engine::ScrollView* moduleView = _debugPanel ? _debugPanel->ModuleView().ScrollRect().View() : nullptr;
    return moduleView ? std::max(ItemsHeight(), moduleView->Size().y) : ItemsHeight();
}

void AnalyticsDebugModule::Show() {
    if (auto* log = _debugPanelAnalyticsLogView.Get()) log->Owner().SetActive(true);
    AbstractDebugModule::Show();
}

void AnalyticsDebugModule::Hide() {
    if (auto* log = _debugPanelAnalyticsLogView.Get()) log->Owner().SetActive(false);
    AbstractDebugModule::Hide();
}

// The word is looked for in the raw line because stripping the colour head removes it. A coloured
// "Funnels x" arriving at 15:04:09 is stored as "03:04:09: Funnels x". Filtered lines are stored
// too, so that Refilter can bring them back.
void AnalyticsDebugModule::HandleRawLog(const std::string& raw) {
    if (raw.find(AnalyticsTag) == std::string::npos) return;
    std::string text = raw;
    EraseAll(text, EditorColourHead);
    EraseAll(text, EditorColourTail);
    AnalyticsLogLine line;
    line.text = TimeText(_clock ? _clock() : engine::LocalDateTime{}) + ": " + text;
    // A line may hold several tags and passes if one of them is enabled. With none its tags stay
    // 0, which no mask matches, so it is stored but not shown.
    for (std::size_t i = 0; i < FiltersSettings::AnalyticsTags.size(); ++i)
        if (line.text.find(FiltersSettings::AnalyticsTags[i]) != std::string::npos)
            line.tags |= static_cast<std::uint8_t>(1u << i);
    _logMessages.push_back(std::move(line));
    // Appending the newest index keeps _shown ascending, giving the list Refilter would build
    // without a full pass.
    if (_logMessages.back().tags & _filtersSettings.EnabledMask()) {
        _shown.push_back(_logMessages.size() - 1);
        RefreshViews();
    }
}

// Uses the tag bits set on arrival instead of searching the texts again. The list holds indices
// because growth of _logMessages can move its elements.
void AnalyticsDebugModule::Refilter() {
    const std::uint8_t mask = _filtersSettings.EnabledMask();
    _shown.clear();
    for (std::size_t i = 0; i < _logMessages.size(); ++i)
        if (_logMessages[i].tags & mask) _shown.push_back(i);
    RefreshViews();
}

// Only sets flags; each view relabels its rows in LateUpdate, so many lines in one frame cost one
// rebind.
void AnalyticsDebugModule::RefreshViews() {
    if (auto* v = _debugPanelAnalyticsLogView.Get()) v->MarkDirty();
    if (auto* v = _commonAnalyticsLogView.Get()) v->MarkDirty();
}

std::vector<std::string> AnalyticsDebugModule::ShownLines() const {
    std::vector<std::string> lines;
    for (auto i = _shown.rbegin(); i != _shown.rend(); ++i)
        lines.push_back(_logMessages[*i].text);
    return lines;
}

// The flag flips first, since both the label and the new list are made from it. An index past the
// last tag is ignored.
void AnalyticsDebugModule::SwitchFilter(std::size_t tag) {
    if (tag >= FiltersSettings::AnalyticsTags.size()) return;
    _filtersSettings.TagsAvailability[tag] = !_filtersSettings.TagsAvailability[tag];
    if (auto* b = _filtersSettings._filterButtons[tag].Get()) b->SetLabel(FilterLabel(tag));
    Refilter();
}

std::string AnalyticsDebugModule::FilterLabel(std::size_t tag) const {
    return std::string(FiltersSettings::AnalyticsTags[tag]) + " module: " +
           (_filtersSettings.TagsAvailability[tag] ? "enabled" : "disabled");
}

std::string AnalyticsDebugModule::OverlayLabel() const {
    return std::string("Log overlay: ") + (_overlaySettings._enableLogView ? "enabled" : "disabled");
}

void AnalyticsDebugModule::SwitchOverlay() {
    _overlaySettings._enableLogView = !_overlaySettings._enableLogView;
    if (auto* b = _overlaySettings._button.Get()) b->SetLabel(OverlayLabel());
    if (auto* overlay = _overlaySettings._commonAnalyticsLogView.Get()) overlay->SetActive(_overlaySettings._enableLogView);
    RefreshViews();
}

void AnalyticsDebugModule::OverlayIncAlpha() {
    _overlaySettings._alphaSteps = std::min(MaxAlphaSteps, _overlaySettings._alphaSteps + 1);
    ApplyAlpha();
}

void AnalyticsDebugModule::OverlayDecAlpha() {
    _overlaySettings._alphaSteps = std::max(0, _overlaySettings._alphaSteps - 1);
    ApplyAlpha();
}

// Carries the step count to the preferences, the background and the label, so _alphaSteps must be
// changed before the call.
void AnalyticsDebugModule::ApplyAlpha() {
    const float alpha = _overlaySettings.Alpha();
    if (_prefs)
        core::SerializedPrefsFloat(*_prefs, std::string(OverlaySettings::OverlayAlphaPrefsName),
                                   OverlaySettings::DefaultAlpha)
            .SetValue(alpha);
    if (auto* bg = _overlaySettings._overlayBg.Get()) bg->SetColor({1, 1, 1, alpha});
    if (auto* label = _overlaySettings._alphaLabel.Get()) label->SetText(OverlaySettings::AlphaText(_overlaySettings._alphaSteps));
}

} // namespace frontend
