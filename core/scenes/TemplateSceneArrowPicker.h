#pragma once
#include "core/ui/AbstractIntArrowPicker.h"

namespace core::scenes {

// The template scene's number picker: 0 to 20 from 5, a step each 0.4 s at first and each 0.05 s once an
// arrow has been held 3 s.
class TemplateSceneArrowPicker : public AbstractIntArrowPicker {
public:
    using AbstractIntArrowPicker::AbstractIntArrowPicker;

protected:
    int DefaultValue() const override { return 5; }
    int MinValue() const override { return 0; }
    int MaxValue() const override { return 20; }
    bool IsAvailable() const override { return true; }
    EquationOfLine TickUpdateRate() const override { return EquationOfLine({0, 0.4f}, {3, 0.05f}); }
};

} // namespace core::scenes
