#include "frontend/debug/AbstractLabel.h"

#include "engine/GameObject.h"
#include "frontend/debug/DebugStyle.h"

#include <vector>

namespace frontend {

void AbstractLabel::Build(engine::TextRenderer& text, float width) {
    _label = engine::Ref<engine::Label>(
        DebugStyle::Text(GetWorld(), text, Owner().GetTransform(), "Label", width, DebugStyle::Ink));
    RefreshLabel();
}

void AbstractLabel::RefreshLabel() {
    if (engine::Label* label = _label.Get()) label->SetText(GetString());
}

std::string AbstractLabel::Shown() const {
    const engine::Label* label = _label.Get();
    return label ? label->Text() : std::string();
}

float AbstractLabel::Height() const { return DebugStyle::LabelHeight; }

void DebugLabel::SetTitle(std::string title) {
    _title = std::move(title);
    RefreshLabel();
}

void DebugLabel::SetText(std::string text) {
    _text = std::move(text);
    RefreshLabel();
}

std::string DebugLabel::GetString() const { return _title.empty() ? _text : _title + ": " + _text; }

void DebugSeparatorLabel::SetTitle(std::string title) {
    _title = std::move(title);
    RefreshLabel();
}

std::string DebugSeparatorLabel::Format(const std::string& title) {
    std::string line(Width, '-');
    if (title.empty()) return line;
    // Code points, so a Cyrillic title is cut between letters and counted as the letters it shows.
    std::vector<std::string> points;
    for (std::size_t i = 0; i < title.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(title[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        n = std::min(n, title.size() - i);
        points.push_back(title.substr(i, n));
        i += n;
    }
    if (points.size() > MaxTitle) points.resize(MaxTitle);
    std::string padded = "  ";
    for (const auto& p : points)
        padded += p;
    padded += "  ";
    const std::size_t paddedPoints = points.size() + 4;
    const std::size_t remaining = Width - paddedPoints;
    return std::string(remaining / 2, '-') + padded + std::string(remaining - remaining / 2, '-');
}

} // namespace frontend
