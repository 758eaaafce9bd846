#pragma once
// The physics world's list of its colliders (or bodies) in the order they were
// added, with lookup by instance id. A removal only leaves a hole, so that
// unloading a scene of n colliders costs n and not n²; the next walk closes the
// holes, keeping the order (queries break ties by it).
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

template <class T>
class OrderedRegistry {
  public:
    void Add(T* item) {
        slot_[item->GetInstanceID()] = items_.size();
        items_.push_back(item);
    }

    void Remove(const T* item) {
        const auto it = slot_.find(item->GetInstanceID());
        if (it == slot_.end() || items_[it->second] != item) return;
        items_[it->second] = nullptr;
        slot_.erase(it);
        ++holes_;
    }

    T* Find(int instanceId) const {
        const auto it = slot_.find(instanceId);
        return it == slot_.end() ? nullptr : items_[it->second];
    }

    std::size_t size() const { return items_.size() - holes_; }

    // The entries in the order they were added.
    const std::vector<T*>& items() {
        if (holes_ != 0) Compact();
        return items_;
    }

  private:
    void Compact() {
        std::erase(items_, nullptr);
        for (std::size_t i = 0; i < items_.size(); ++i) slot_[items_[i]->GetInstanceID()] = i;
        holes_ = 0;
    }

    std::vector<T*> items_;
    std::unordered_map<int, std::size_t> slot_;
    std::size_t holes_ = 0;
};

}  // namespace engine
