#pragma once
// The tween runner's index of held tweens by target: an open-addressing table
// keyed by the target's address. The keys sit in one flat array, so asking
// about an object that has no tweens (most destroyed objects) reads one or two
// cache lines of it and nothing else.
//
// A list found or made stays where it is until the next Get or Erase.
#include <cstddef>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine::tween {

class Tween;

class TargetIndex {
  public:
    using List = std::vector<Tween*>;

    // The target's list, or null when it has none.
    const List* Find(const Object* target) const;
    List* Find(const Object* target);
    // The target's list, made (empty) when it has none; target is not null.
    List& Get(const Object* target);
    // Drops the target's list, if any.
    void Erase(const Object* target);
    std::size_t size() const { return size_; }

  private:
    std::size_t Home(const Object* target) const;
    std::size_t SlotOf(const Object* target) const;  // the target's slot, or npos
    void Grow();

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::vector<const Object*> keys_;  // null: a free slot
    std::vector<List> lists_;          // the list of the key in the same slot
    std::size_t size_ = 0;
    unsigned shift_ = 64;  // 64 - log2(slots)
};

}  // namespace engine::tween
