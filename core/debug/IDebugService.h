#pragma once
#include "engine/Container.h"
#include "engine/Event.h"
#include "engine/Math.h"

#include <string>
#include <string_view>

namespace core {

// The one logging entry point of the system. Every line is raised as OnRawLog (the debug panel shows it);
// in debug builds it also goes to the platform log and is raised as OnLog.
class IDebugService : public engine::IInitializable, public engine::IDisposable {
public:
    ~IDebugService() override = default;

    engine::Event<const std::string&> OnRawLog;
    engine::Event<const std::string&> OnLog;

    virtual void Log(std::string_view message) = 0;
    virtual void Log(std::string_view message, engine::Color color) = 0;
    virtual void Log(std::string_view tag, std::string_view message) = 0;
    virtual void Log(std::string_view tag, std::string_view message, engine::Color color) = 0;
};

} // namespace core
