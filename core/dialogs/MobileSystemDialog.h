#pragma once
#include "core/dialogs/MobileSystemDialogButton.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace core {

// What a system dialog shows: a title, a body, its answers in order, and what a cancel without an answer
// does (may be none).
class MobileSystemDialog {
public:
    MobileSystemDialog(std::string titleText, std::string bodyText,
                       std::vector<MobileSystemDialogButton> buttons, std::function<void()> onDissmiss)
        : _titleText(std::move(titleText)), _bodyText(std::move(bodyText)), _buttons(std::move(buttons)),
          _onDissmiss(std::move(onDissmiss)) {}

    const std::string& TitleText() const { return _titleText; }
    const std::string& BodyText() const { return _bodyText; }
    const std::vector<MobileSystemDialogButton>& Buttons() const { return _buttons; }
    const std::function<void()>& OnDissmiss() const { return _onDissmiss; }

private:
    std::string _titleText;
    std::string _bodyText;
    std::vector<MobileSystemDialogButton> _buttons;
    std::function<void()> _onDissmiss;
};

} // namespace core
