/*
 * Smooths the unscaled frame time and writes it to the label as milliseconds and frames per
 * second.
 */
#include "frontend/debug/FpsMetre.h"

#include "engine/GameObject.h"
#include "engine/World.h"

#include <cmath>
#include <cstdio>

namespace frontend {

bool FpsMetre::Enabled() const { return Owner().ActiveSelf(); }
void FpsMetre::SetEnabled(bool enabled) { Owner().SetActive(enabled); }

std::string FpsMetre::Format(float smoothed) {
    char text[64];
    // Nothing is measured before the first update, so 0 gives 0 fps instead of a division by zero.
    const double fps = smoothed > 0 ? 1.0 / smoothed : 0.0;
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", smoothed * 1000.0, fps);
    return text;
}

void FpsMetre::Update() {
    const float dt = static_cast<float>(GetWorld().GetTime().unscaledDeltaTime);
    // From 0, steady 0.020 s frames give 0.002, then 0.0038. A NaN let in once would stay in the
    // average for good.
    if (std::isfinite(dt)) _deltaTime += (dt - _deltaTime) * 0.1f;
    if (auto* label = _label.Get()) label->SetText(Format(_deltaTime));
}

} // namespace frontend
