#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// The readable name of a type ("core::DebugService"), for messages and default object names.
std::string TypeName(std::type_index type);
template <class T> std::string TypeName() {
    return TypeName(typeid(T));
}

// The same without its namespaces ("DebugService"); template arguments keep theirs.
std::string ShortTypeName(std::type_index type);
template <class T> std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

} // namespace engine
