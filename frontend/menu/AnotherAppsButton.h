#pragma once
#include "frontend/menu/StoreLinkButton.h"

namespace frontend {

// Opens the store's list of the publisher's apps; only a phone has that store.
class AnotherAppsButton : public StoreLinkButton {
protected:
    std::string_view LogLine() const override { return "Open other apps url"; }
    void Transition() override;
};

} // namespace frontend
