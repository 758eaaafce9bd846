#pragma once
// The tween runner's index of held tweens by target: an open-addressing table
// keyed by the target's address. The keys sit in one flat array, so asking
// about an object that has no tweens (most destroyed objects) reads one or two
// cache lines of it and nothing else.
//
// Beside the table, one bit per instance id says whether that object may have
// a list. FindLive reads it first, so a destroyed object without tweens costs
// one bit of a small array, where a probe of the table would miss the cache.
// A bit may stay set after its list is gone (an address reused by a new
// object); it is never clear while the object has a list.
//
// A list found or made stays where it is until the next Get or Erase.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Object.h"

namespace engine::tween {

class Tween;

class TargetIndex {
  public:
    using List = std::vector<Tween*>;

    // The target's list, or null when it has none. The target is only compared,
    // never read: it may be an object already freed.
    const List* Find(const Object* target) const;
    List* Find(const Object* target);
    // The same for a target that is still readable (live, or being destroyed):
    // its id is checked before the table.
    const List* FindLive(const Object* target) const;
    // The target's list, made (empty) when it has none; target is not null and
    // `id` is its instance id.
    List& Get(const Object* target, int id);
    // Drops the target's list, if any.
    void Erase(const Object* target);
    std::size_t size() const { return size_; }

  private:
    std::size_t Home(const Object* target) const;
    std::size_t SlotOf(const Object* target) const;  // the target's slot, or npos
    void Grow();
    bool MayHave(int id) const;
    void Mark(int id, bool on);

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::vector<const Object*> keys_;  // null: a free slot
    std::vector<List> lists_;          // the list of the key in the same slot
    std::vector<int> ids_;             // the id the key was last given with
    std::vector<std::uint64_t> idBits_;
    std::size_t size_ = 0;
    unsigned shift_ = 64;  // 64 - log2(slots)
};

}  // namespace engine::tween
