/*
 * Draws a long list through a small pool of labels. Setup builds the scroll view and the pool,
 * SetSource points at the lines and the filtered indices, and LateUpdate calls Rebind when the
 * source is dirty or the offset has moved. Nothing is shown until both Setup and SetSource have
 * run.
 */
#include "frontend/debug/AnalyticsLogView.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/UIItem.h"
#include "engine/physics/BoxCollider.h"
#include "frontend/debug/DebugStyle.h"

#include <cmath>

namespace frontend {

void AnalyticsLogView::Setup(engine::InputSystem& input, engine::TextRenderer& text, engine::Camera& outer,
                             engine::Vec2 size, int contentLayer,
                             bool takesTouches, float fontSize) {
    engine::GameObject& viewObject = GetWorld().CreateObject("LogScroll", &Owner().GetTransform());
    viewObject.SetLayer(Owner().Layer());
    auto& view = viewObject.AddComponent<engine::ScrollView>();
    view.Setup(input, outer, size, contentLayer);
    // A view that takes no touches has its surface and its collider switched off, and so does not
    // scroll by touch.
    if (!takesTouches) {
        view.Surface()->SetEnabled(false);
        if (auto* box = viewObject.GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    _view = engine::Ref<engine::ScrollView>(view);
    // The extra row covers a view that starts partway through a line. A height of 2 gives
    // ceil(5.88) + 1 = 7 rows.
    const int count = static_cast<int>(std::ceil(size.y / LineHeight)) + 1;
    for (int i = 0; i < count; ++i) {
        engine::Label& label = DebugStyle::Text(GetWorld(), text, view.Content().GetTransform(), "Line", size.x - 0.2f,
                                                DebugStyle::DarkInk, {0, 0, 0}, fontSize);
        label.Owner().SetActive(false);
        _rows.emplace_back(label);
        _bound.push_back(-1);
    }
}

// Both pointers are kept, not the contents. Lines must not be null while shown is set, as Rebind
// tests only the latter.
void AnalyticsLogView::SetSource(const std::vector<AnalyticsLogLine>* lines, const std::vector<std::size_t>* shown) {
    _lines = lines;
    _shown = shown;
    _dirty = true;
}

void AnalyticsLogView::LateUpdate() {
    engine::ScrollView* view = _view.Get();
    if (!view) return;
    // The height is set before the offset is read, so the rows are placed for the offset that goes
    // with the new content.
    if (_dirty) view->SetContentHeight(_shown ? static_cast<float>(_shown->size()) * LineHeight : 0);
    if (_dirty || view->Offset() != _boundOffset) Rebind();
}

void AnalyticsLogView::Rebind() {
    engine::ScrollView* view = _view.Get();
    const std::size_t count = _shown ? _shown->size() : 0;
    const float offset = view->Offset();
    // An offset of 0.5 gives 1, so the top row takes the second newest line. A negative offset
    // floors to -1 or less, and rows before the newest line are hidden.
    const auto first = static_cast<std::ptrdiff_t>(std::floor(offset / LineHeight));
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        engine::Label* label = _rows[i].Get();
        if (!label) continue;
        const std::ptrdiff_t at = first + static_cast<std::ptrdiff_t>(i); // from the newest
        const bool has = at >= 0 && static_cast<std::size_t>(at) < count;
        label->Owner().SetActive(has);
        if (!has) {
            _bound[i] = -1;
            continue;
        }
        // Lines are appended; the newest is the last of the shown list and goes on top.
        const std::size_t line = (*_shown)[count - 1 - static_cast<std::size_t>(at)];
        // Scrolling within one line height moves no row to another line, so SetText is skipped; a
        // dirty source relabels every row in use.
        if (_dirty || _bound[i] != static_cast<std::ptrdiff_t>(line)) label->SetText((*_lines)[line].text);
        _bound[i] = static_cast<std::ptrdiff_t>(line);
        const float width = label->RectSize().x;
        // Half the label's width is added because the position is that of its centre; its left
        // edge ends up 0.1 inside the view. The newest line's centre is at -0.17.
        label->GetTransform().SetLocalPosition({0.1f - view->Size().x / 2 + width / 2,
                                                -(static_cast<float>(at) + 0.5f) * LineHeight, 0});
    }
    _boundOffset = offset;
    _dirty = false;
}

std::vector<std::string> AnalyticsLogView::VisibleTexts() const {
    std::vector<std::string> texts;
    const engine::ScrollView* view = _view.Get();
    for (const auto& ref : _rows)
        if (const engine::Label* label = ref.Get(); label && label->Owner().ActiveSelf() && view &&
                                                    view->Shows(label->GetTransform().Position()))
            texts.push_back(label->Text());
    return texts;
}

} // namespace frontend
