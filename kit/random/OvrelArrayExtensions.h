#pragma once
// Sorting arrays (std::span over any contiguous storage) of components by
// distance, as OvrelListExtensions does for lists.
#include <span>

#include "kit/random/OvrelExtensionsUtils.h"

namespace ovrel {

class OvrelArrayExtensions {
  public:
    template <class T>
    static void SortByDistance(std::span<T> array, engine::Vector3 position) {
        detail::SortRangeByDistance(array, position, 0, static_cast<int>(array.size()));
    }
    template <class T>
    static void SortByDistance(std::span<T> array, engine::Vector3 position, int start, int length) {
        detail::SortRangeByDistance(array, position, start, length);
    }
};

}  // namespace ovrel
