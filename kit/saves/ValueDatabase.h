#pragma once
// A small persistent key-value store: string keys to values of one type, kept
// in a save file of its own and written back after every change.
//
// The file holds a SerializedData: {"data":[{"value":...,"key":"..."},...]},
// one pair per key in the order in which the keys were first inserted (after a
// load, the file's order). The constructor reads the file; when there is no
// record (no file, an empty or unreadable one) it writes an empty database at
// once. Failed reads and writes are logged by SaveUtility; the values in
// memory stay as set. Main thread only.
#include <string>
#include <utility>
#include <vector>

#include "kit/saves/OrderedDictionary.h"
#include "kit/saves/SaveData.h"
#include "kit/saves/SaveUtility.h"

namespace ovrel {

template <class T>
class ValueDatabase {
  public:
    struct DataPair : SaveData {
        T value{};
        std::string key;
        ENGINE_JSON_FIELDS(value, key)
    };
    struct SerializedData : SaveData {
        std::vector<DataPair> data;
        ENGINE_JSON_FIELDS(data)
    };

    // When true, every Set writes the file.
    bool autoSave = true;

    explicit ValueDatabase(std::string fileName) : fileName_(std::move(fileName)) {
        SerializedData loaded;
        if (SaveUtility::TryLoadFromDisk(fileName_, loaded)) {
            // A key listed twice ends with its later value.
            for (DataPair& pair : loaded.data) database_.Set(pair.key, std::move(pair.value));
        } else {
            SaveToDisk();
        }
    }

    // The save name of the database's file (without ".ovrel").
    const std::string& fileName() const { return fileName_; }
    const OrderedDictionary<T>& database() const { return database_; }

    void Set(const std::string& key, T value) {
        database_.Set(key, std::move(value));
        if (autoSave) SaveToDisk();
    }
    // The stored value, or `defaultValue` when the key is absent.
    T Get(const std::string& key, T defaultValue) const {
        const T* found = database_.Find(key);
        return found ? *found : defaultValue;
    }
    bool HasKey(const std::string& key) const { return database_.ContainsKey(key); }
    // Removes every pair and writes the file, whatever autoSave says.
    void ClearAndSave() {
        database_.Clear();
        SaveToDisk();
    }
    void SaveToDisk() const {
        SerializedData record;
        record.data.reserve(database_.size());
        for (const auto& [key, value] : database_) {
            DataPair pair;
            pair.value = value;
            pair.key = key;
            record.data.push_back(std::move(pair));
        }
        SaveUtility::SaveToDisk(fileName_, record);
    }

  private:
    std::string fileName_;
    OrderedDictionary<T> database_;
};

}  // namespace ovrel
