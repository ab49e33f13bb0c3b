#include "core/content/AbstractAnyVersionElement.h"

namespace core {

void AbstractAnyVersionElement::Start() {
    Refresh();
    _isInitiated = true;
}

// The first enabling comes before Start, which refreshes anyway.
void AbstractAnyVersionElement::OnEnable() {
    if (_isInitiated) Refresh();
}

} // namespace core
