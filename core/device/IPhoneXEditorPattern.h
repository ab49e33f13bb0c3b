#pragma once
#include "engine/Component.h"

namespace core {

// A marker on objects laid out for notched screens; it does nothing itself.
class IPhoneXEditorPattern : public engine::Component {};

} // namespace core
