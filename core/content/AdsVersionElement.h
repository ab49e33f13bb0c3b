#pragma once
#include "core/content/AbstractAnyVersionElement.h"

namespace core {

// Its object is shown exactly when adverts run.
class AdsVersionElement : public AbstractAnyVersionElement {
public:
    using AbstractAnyVersionElement::AbstractAnyVersionElement;

protected:
    void Refresh() override;
};

} // namespace core
