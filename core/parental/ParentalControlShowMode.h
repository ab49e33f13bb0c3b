#pragma once

namespace core {

// Where the gate's question is shown: the parental popup, or the gate view inside the cross-promotion canvas.
enum class ParentalControlShowMode { Popup = 0, Krt = 1 };

// The modes the app's own links and the monetization SDK's views ask for.
struct ParentalControlSettings {
    static constexpr ParentalControlShowMode AppParentalControlShowMode = ParentalControlShowMode::Krt;
    static constexpr ParentalControlShowMode KrtParentalControlShowMode = ParentalControlShowMode::Krt;
    static constexpr bool IsParentalControlForcedOn = true;
};

} // namespace core
