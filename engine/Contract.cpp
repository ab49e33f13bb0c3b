/*
 * Keeps the one breach handler in a function-local static, built on first use, so it is ready even
 * when another file's static initialisation calls in.
 */
#include "engine/Contract.h"

#include "engine/Log.h"

#include <utility>

namespace engine {
namespace {
ContractBreachHandler& Handler() {
    static ContractBreachHandler handler;
    return handler;
}
} // namespace

ContractBreachHandler SetContractBreachHandler(ContractBreachHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

void ReportContractBreach(std::string_view message) {
    LogError("Contract", message);
    if (auto& handler = Handler()) handler(message);
}

} // namespace engine
