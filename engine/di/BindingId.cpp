/*
 * Words an identifier for messages, with text in quotes and enumeration values as numbers.
 */
#include "engine/di/BindingId.h"

#include "engine/di/TypeName.h"

namespace engine {

std::string BindingId::Describe() const {
    if (IsText()) return "\"" + _text + "\"";
    return TypeName(_type) + "(" + std::to_string(_value) + ")";
}

} // namespace engine
