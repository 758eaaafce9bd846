#pragma once
// Helpers of the collection extensions: the distance comparison of components.
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace ovrel {

namespace detail {
// The world position of a component held by pointer or Ref; a null or dead
// element throws engine::MissingReferenceError.
template <class T>
engine::Vector3 PositionOf(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
        if (!element || !element->alive())
            throw engine::MissingReferenceError("A null or destroyed element cannot be sorted by distance.");
        return element->transform().position();
    } else {
        return (*element).transform().position();
    }
}

template <class T>
void SortRangeByDistance(std::span<T> items, engine::Vector3 position, int start, int length) {
    if (start < 0 || length < 0 || static_cast<std::size_t>(start) > items.size() ||
        static_cast<std::size_t>(length) > items.size() - static_cast<std::size_t>(start))
        throw std::out_of_range("start " + std::to_string(start) + " and length " + std::to_string(length) +
                                " are outside a list of " + std::to_string(items.size()) + " elements.");
    // Each position once, then a sort on the keys (kept between calls, so a
    // warm sort allocates nothing).
    thread_local std::vector<std::pair<float, T>> keyed;
    keyed.clear();
    for (int i = start; i < start + length; ++i) {
        const T& e = items[static_cast<std::size_t>(i)];
        keyed.emplace_back((PositionOf(e) - position).sqrMagnitude(), e);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < length; ++i)
        items[static_cast<std::size_t>(start + i)] = keyed[static_cast<std::size_t>(i)].second;
    keyed.clear();
}
}  // namespace detail

class OvrelExtensionsUtils {
  public:
    template <class T>
    struct DistanceComparer {
        engine::Vector3 originPosition{};

        // Squared distances of x and y to the origin, compared as floats.
        int Compare(const T& x, const T& y) const {
            const float a = (detail::PositionOf(x) - originPosition).sqrMagnitude();
            const float b = (detail::PositionOf(y) - originPosition).sqrMagnitude();
            return a < b ? -1 : (a > b ? 1 : 0);
        }
        bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }
    };
};

}  // namespace ovrel
