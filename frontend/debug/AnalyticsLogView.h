#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

struct AnalyticsLogLine {
    std::string text;
    std::uint8_t tags = 0; // bit n: the line holds the n-th filter tag
};

// A log shown newest first in a scroll view that lays out and draws only the lines in sight: a fixed set of
// one-line labels is moved and relabelled as the view scrolls, so a long log costs what a screenful costs.
// The lines and the filtered list belong to the analytics module; the view only reads them.
class AnalyticsLogView : public engine::Component {
public:
    static constexpr float LineHeight = 0.34f;

    void Setup(engine::InputSystem& input, engine::TextRenderer& text, engine::Camera& outer, engine::Vec2 size,
               int contentLayer,
               bool takesTouches, float fontSize = 0.22f);
    void SetSource(const std::vector<AnalyticsLogLine>* lines, const std::vector<std::size_t>* shown);
    // The source changed: the rows are relabelled at the end of the frame.
    void MarkDirty() { _dirty = true; }
    engine::ScrollView* View() const { return _view.Get(); }
    // The texts of the rows in sight, top first (tests).
    std::vector<std::string> VisibleTexts() const;
    int RowCount() const { return static_cast<int>(_rows.size()); }

protected:
    void LateUpdate() override;

private:
    void Rebind();

    engine::Ref<engine::ScrollView> _view;
    std::vector<engine::Ref<engine::Label>> _rows;
    std::vector<std::ptrdiff_t> _bound; // the index in the shown list each row displays, -1 for none
    const std::vector<AnalyticsLogLine>* _lines = nullptr;
    const std::vector<std::size_t>* _shown = nullptr;
    float _boundOffset = -1;
    bool _dirty = true;
};

} // namespace frontend
