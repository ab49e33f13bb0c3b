#pragma once
#include <memory>

namespace core::utils {

// A factory of T, optionally keyed by a U. The base makes nothing; Filling() is where a derived factory
// prepares its stock.
template <class T, class U> class AbstractFactory {
public:
    virtual ~AbstractFactory() = default;
    virtual void Filling() {}
    virtual std::shared_ptr<T> GetObject() { return nullptr; }
    virtual std::shared_ptr<T> GetObject(const U& /*value*/) { return nullptr; }
    // The keyed result when it is an A, else nullptr.
    template <class A> std::shared_ptr<A> GetObjectAs(const U& value) {
        return std::dynamic_pointer_cast<A>(GetObject(value));
    }
};

} // namespace core::utils
