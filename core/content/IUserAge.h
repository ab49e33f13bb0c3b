#pragma once
#include "engine/Event.h"

namespace core {

// The user's stored age, for the services below the front end that wait for one.
class IUserAge {
public:
    virtual ~IUserAge() = default;

    // Raised after every store of an age.
    engine::Event<> OnAgeUpdate;

    virtual bool AgeExists() const = 0;
    virtual int UserAge() const = 0;
};

} // namespace core
