#pragma once
// Record types of the JSON conventions' tests and of the app-cache fuzz target: an enum with names, a
// concrete polymorphic base with one listed derived type and one unlisted, and an abstract base.
#include "core/files/JsonSettings.h"

#include <array>
#include <string>
#include <vector>

namespace filestest {
enum class Kind { None = 0, Free = 1, Ads = 2 };
}

template <> struct core::utils::EnumNames<filestest::Kind> {
    static constexpr std::array<EnumMember<filestest::Kind>, 3> Members{{
        {filestest::Kind::None, "None"},
        {filestest::Kind::Free, "Free"},
        {filestest::Kind::Ads, "Ads"},
    }};
};

namespace filestest {

// A concrete base, a derived type, and an abstract base.
struct Shape {
    virtual ~Shape() = default;
    int Id = 0;
};
CORE_JSON_RECORD(Shape, Id)
struct Circle : Shape {
    double Radius = 0;
};
CORE_JSON_RECORD(Circle, Id, Radius)
struct Unlisted : Shape {};
CORE_JSON_RECORD(Unlisted, Id)

struct Step {
    virtual ~Step() = default;
    virtual std::string What() const = 0;
};
struct Wait : Step {
    double Seconds = 0;
    std::string What() const override { return "wait " + std::to_string(static_cast<int>(Seconds)); }
};
CORE_JSON_RECORD(Wait, Seconds)

} // namespace filestest

template <> struct core::utils::JsonTypes<filestest::Shape> {
    static const JsonTypeTable<filestest::Shape>& Table() {
        static const auto table = JsonTypeTable<filestest::Shape>().Add<filestest::Circle>("Circle");
        return table;
    }
};
template <> struct core::utils::JsonTypes<filestest::Step> {
    static const JsonTypeTable<filestest::Step>& Table() {
        static const auto table = JsonTypeTable<filestest::Step>().Add<filestest::Wait>("Wait");
        return table;
    }
};
