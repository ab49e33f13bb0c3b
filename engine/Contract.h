#pragma once
#include <functional>
#include <string_view>

namespace engine {

// Breaches of the engine's own promises, found by the checks of debug builds. Each is logged as an error and
// handed to the handler, if one is set (test binaries fail the running test there).
using ContractBreachHandler = std::function<void(std::string_view message)>;

// Returns the previous handler.
ContractBreachHandler SetContractBreachHandler(ContractBreachHandler handler);
void ReportContractBreach(std::string_view message);

} // namespace engine
