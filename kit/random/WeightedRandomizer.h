#pragma once
// Random choice with probabilities proportional to the items' weights, on the
// engine's seedable generator.
//
// Items are IWeighted values or pointers to them. Select returns an item with
// a positive weight w with probability w / (sum of weights); a weight-0 item
// is never chosen while another has a positive weight. Errors:
// std::invalid_argument("weightedList.Count is zero.") for an empty list,
// std::out_of_range("count must be larger than 0.") for a count below 1.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "kit/random/IWeighted.h"
#include "platform/engine/core/Random.h"

namespace ovrel {

namespace detail {
template <class T>
float WeightOf(const T& item) {
    if constexpr (std::is_pointer_v<T> || requires { item.get(); }) {
        return item->GetWeight();
    } else {
        return item.GetWeight();
    }
}
}  // namespace detail

template <class T>
class WeightedRandomizer {
  public:
    static int CompareWeights(const T& x, const T& y) {
        const float a = detail::WeightOf(x), b = detail::WeightOf(y);
        return a < b ? -1 : (a > b ? 1 : 0);
    }

    // The input list is not modified.
    static T Select(const std::vector<T>& weightedList) {
        if (weightedList.size() == 1) return weightedList.front();
        if (weightedList.empty()) throw std::invalid_argument("weightedList.Count is zero.");
        std::vector<T> sorted = weightedList;
        std::sort(sorted.begin(), sorted.end(),
                  [](const T& x, const T& y) { return CompareWeights(x, y) < 0; });
        float sum = 0;
        for (const T& item : sorted) sum += detail::WeightOf(item);
        const float r = sum * engine::Random::value();
        float running = 0;
        for (const T& item : sorted) {
            running += detail::WeightOf(item);
            if (running > r) return item;
        }
        return sorted.back();  // r is the whole sum: u was 1, or every weight is 0
    }

    static std::vector<T> SelectMultiple(const std::vector<T>& weightedList, int count, bool unique) {
        if (count <= 0) throw std::out_of_range("count must be larger than 0.");
        std::vector<T> working = weightedList;
        std::vector<T> result;
        result.reserve(std::min(static_cast<std::size_t>(count), weightedList.size()));
        for (int i = 0; i < count; ++i) {
            T chosen = Select(working);
            result.push_back(chosen);
            if (unique) {
                if (auto it = std::find(working.begin(), working.end(), chosen); it != working.end())
                    working.erase(it);
                if (working.empty()) break;
            }
        }
        return result;
    }
};

}  // namespace ovrel
