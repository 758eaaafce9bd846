#pragma once
// A dictionary from string keys to values that enumerates its pairs in the
// order in which the keys were first inserted; replacing a value keeps the
// key's place. Lookups are by hash.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ovrel {

template <class T>
class OrderedDictionary {
  public:
    using Entry = std::pair<std::string, T>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool ContainsKey(const std::string& key) const { return index_.count(key) != 0; }
    // The value under `key`, or nullptr.
    const T* Find(const std::string& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    void Set(const std::string& key, T value) {
        const auto [it, inserted] = index_.try_emplace(key, entries_.size());
        if (inserted) {
            entries_.emplace_back(key, std::move(value));
        } else {
            entries_[it->second].second = std::move(value);
        }
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace ovrel
