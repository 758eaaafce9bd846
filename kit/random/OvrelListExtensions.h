#pragma once
// Shuffling, random picks and sorting by distance for lists (std::vector).
//
// Random draws use the engine's generator. SortByDistance orders components
// by the squared distance of their world position to a point (not stable);
// the ranged form sorts `length` elements from `start` and throws
// std::out_of_range when that range is not inside the list.
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kit/random/OvrelExtensionsUtils.h"
#include "platform/engine/core/Random.h"

namespace ovrel {

class OvrelListExtensions {
  public:
    // Forward Fisher-Yates over any indexable list.
    template <class List>
    static void Shuffle(List& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n - 1; ++i) {
            const int j = engine::Random::Range(i, n);
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }

    template <class T>
    static bool TryGetRandom(const std::vector<T>& list, T& element) {
        if (list.empty()) {
            element = T{};
            return false;
        }
        element = list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        return true;
    }

    template <class T>
    static bool TryPopRandom(std::vector<T>& list, T& element) {
        if (list.empty()) {
            element = T{};
            return false;
        }
        const auto i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        element = list[i];
        list.erase(list.begin() + static_cast<long>(i));
        return true;
    }

    template <class T>
    static void SortByDistance(std::vector<T>& list, engine::Vector3 position) {
        detail::SortRangeByDistance(std::span<T>(list), position, 0, static_cast<int>(list.size()));
    }
    template <class T>
    static void SortByDistance(std::vector<T>& list, engine::Vector3 position, int start, int length) {
        detail::SortRangeByDistance(std::span<T>(list), position, start, length);
    }
};
}  // namespace ovrel
