#include "platform/tween/TargetIndex.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace engine::tween {

std::size_t TargetIndex::Home(const Object* target) const {
    // Fibonacci hashing: the top bits of the product mix every bit of the address.
    const std::uint64_t h =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> shift_);
}

std::size_t TargetIndex::SlotOf(const Object* target) const {
    if (keys_.empty() || !target) return npos;
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t i = Home(target);; i = (i + 1) & mask) {
        if (keys_[i] == target) return i;
        if (!keys_[i]) return npos;
    }
}

const TargetIndex::List* TargetIndex::Find(const Object* target) const {
    const std::size_t i = SlotOf(target);
    return i == npos ? nullptr : &lists_[i];
}

TargetIndex::List* TargetIndex::Find(const Object* target) {
    const std::size_t i = SlotOf(target);
    return i == npos ? nullptr : &lists_[i];
}

const TargetIndex::List* TargetIndex::FindLive(const Object* target) const {
    if (!target || !MayHave(target->GetInstanceID())) return nullptr;
    return Find(target);
}

TargetIndex::List& TargetIndex::Get(const Object* target, int id) {
    Mark(id, true);
    if (const std::size_t found = SlotOf(target); found != npos) {
        // An address reused by a new object while the old one's tweens are
        // still held: both ids keep their bits.
        ids_[found] = id;
        return lists_[found];
    }
    if ((size_ + 1) * 2 > keys_.size()) Grow();  // at most half full: short probe runs
    const std::size_t mask = keys_.size() - 1;
    std::size_t i = Home(target);
    while (keys_[i]) i = (i + 1) & mask;
    keys_[i] = target;
    ids_[i] = id;
    ++size_;
    return lists_[i];
}

bool TargetIndex::MayHave(int id) const {
    if (id <= 0) return true;  // outside the id range the bits cover: ask the table
    const auto word = static_cast<std::size_t>(id) / 64;
    return word < idBits_.size() && ((idBits_[word] >> (static_cast<unsigned>(id) % 64)) & 1u) != 0;
}

void TargetIndex::Mark(int id, bool on) {
    if (id <= 0) return;
    const auto word = static_cast<std::size_t>(id) / 64;
    const std::uint64_t bit = std::uint64_t{1} << (static_cast<unsigned>(id) % 64);
    if (!on) {
        if (word < idBits_.size()) idBits_[word] &= ~bit;
        return;
    }
    if (word >= idBits_.size()) idBits_.resize(std::max(word + 1, idBits_.size() * 2), 0);
    idBits_[word] |= bit;
}

void TargetIndex::Erase(const Object* target) {
    std::size_t hole = SlotOf(target);
    if (hole == npos) return;
    Mark(ids_[hole], false);
    // Backward shift: each later key of the run whose home is not between the
    // hole and its slot moves into the hole, so every run stays unbroken.
    const std::size_t mask = keys_.size() - 1;
    for (std::size_t j = (hole + 1) & mask; keys_[j]; j = (j + 1) & mask) {
        const std::size_t home = Home(keys_[j]);
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (stays) continue;
        keys_[hole] = keys_[j];
        lists_[hole] = std::move(lists_[j]);
        ids_[hole] = ids_[j];
        hole = j;
    }
    keys_[hole] = nullptr;
    lists_[hole] = List{};
    --size_;
}

void TargetIndex::Grow() {
    std::vector<const Object*> keys = std::move(keys_);
    std::vector<List> lists = std::move(lists_);
    const std::vector<int> ids = std::move(ids_);
    const std::size_t slots = keys.empty() ? 16 : keys.size() * 2;
    keys_.assign(slots, nullptr);
    lists_ = std::vector<List>(slots);
    ids_.assign(slots, 0);
    shift_ = 64;
    for (std::size_t s = slots; s > 1; s >>= 1) --shift_;
    const std::size_t mask = slots - 1;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (!keys[k]) continue;
        std::size_t i = Home(keys[k]);
        while (keys_[i]) i = (i + 1) & mask;
        keys_[i] = keys[k];
        lists_[i] = std::move(lists[k]);
        ids_[i] = ids[k];
    }
}

}  // namespace engine::tween
