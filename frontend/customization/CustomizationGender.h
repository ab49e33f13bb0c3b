/*
 * The possible answers of the gender page, None before a choice.
 */
#pragma once

namespace frontend {

enum class CustomizationGender { None = 0, Male = 1, Female = 2 };

} // namespace frontend
