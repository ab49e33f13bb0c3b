#pragma once
#include "engine/Event.h"

#include <string>

namespace core {

// What layout code needs of the localization controller: the code of the loaded language and word of each
// change (raised with the new code once the texts have switched).
class ILanguageChanges {
public:
    virtual ~ILanguageChanges() = default;
    virtual std::string CurrentLanguageCode() const = 0;
    virtual engine::Event<const std::string&>& LanguageChanged() = 0;
};

} // namespace core
