#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <string>

namespace frontend {

// A line of text in a module; what it shows is GetString(), taken again by RefreshLabel().
class AbstractLabel : public engine::Component {
public:
    void Build(engine::TextRenderer& text, float width);
    virtual std::string GetString() const = 0;
    void RefreshLabel();
    std::string Shown() const;
    float Height() const;

protected:
    engine::Ref<engine::Label> _label;
};

// "{title}: {text}", or the text alone when the title is empty.
class DebugLabel : public AbstractLabel {
public:
    void SetTitle(std::string title);
    void SetText(std::string text);
    const std::string& Title() const { return _title; }
    std::string GetString() const override;

private:
    std::string _title;
    std::string _text;
};

// A line of 40 dashes with the title, padded by two spaces each side, set into its middle. Titles longer
// than MaxTitle code points are cut to it, so the line always stays 40 wide.
class DebugSeparatorLabel : public AbstractLabel {
public:
    static constexpr int Width = 40;
    static constexpr int MaxTitle = 36;

    void SetTitle(std::string title);
    std::string GetString() const override { return Format(_title); }
    static std::string Format(const std::string& title);

private:
    std::string _title;
};

} // namespace frontend
