#pragma once
#include "core/utils/Random.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace core::utils {

// List helpers over the shared random source (Random): every draw of the run comes from one sequence,
// which is what makes a seeded run repeat its shuffles and picks.
struct ListExtensions {
    // The default of T for an empty list.
    template <class T> static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class T> static T GetRandomItem(const std::vector<T>* list) {
        return list ? GetRandomItem(*list) : T{};
    }

    // Picks like GetRandomItem, removes the first item equal to the pick (the pick itself when T has no
    // equality) and returns the pick.
    template <class T> static T RemoveRandomItem(std::vector<T>& list) {
        if (list.empty()) return T{};
        const auto index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())));
        auto at = list.begin() + static_cast<std::ptrdiff_t>(index);
        if constexpr (std::equality_comparable<T> && std::copy_constructible<T>) {
            T item = *at;
            list.erase(std::find(list.begin(), list.end(), item));
            return item;
        } else {
            T item = std::move(*at);
            list.erase(at);
            return item;
        }
    }
    template <class T> static T RemoveRandomItem(std::vector<T>* list) {
        return list ? RemoveRandomItem(*list) : T{};
    }

    // False when nothing matched.
    template <class T, class Predicate> static bool RemoveFirst(std::vector<T>& list, Predicate&& predicate) {
        const auto at = std::find_if(list.begin(), list.end(), std::forward<Predicate>(predicate));
        if (at == list.end()) return false;
        list.erase(at);
        return true;
    }

    // Fisher-Yates from the end: one draw of Next(n) for each n from the count down to 2, so a list of
    // one item draws nothing.
    template <class T> static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = Random::Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
};

} // namespace core::utils
