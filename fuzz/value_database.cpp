// Value database files on disk, the kit's global one ("_GlobalBool") and
// databases of whole numbers and of texts: every pair of a file that loads is
// in the database (a key listed twice with its later value), and survives the
// next save and a restart of the game; a file that does not load starts an
// empty database, and a rejected one is kept as `<name>.corrupt`.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/support/Check.h"
#include "fuzz/support/Sandbox.h"
#include "kit/saves/OrderedDictionary.h"
#include "kit/saves/SaveUtility.h"
#include "kit/saves/ValueDatabase.h"

namespace {

using ovrel::SaveUtility;
using ovrel::ValueDatabase;

template <class T>
bool Same(const ovrel::OrderedDictionary<T>& a, const ovrel::OrderedDictionary<T>& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a) {
        const T* other = b.Find(key);
        if (!other || !(*other == value)) return false;
    }
    return true;
}

// The pairs the text holds, as the database should take them, read as a
// record of a save of its own; nothing when it holds no database.
template <class T>
std::optional<ovrel::OrderedDictionary<T>> Expected(fuzz::Sandbox& box, const std::string& text) {
    box.Restart();
    box.Write("Probe.ovrel", text);
    typename ValueDatabase<T>::SerializedData record;
    if (!SaveUtility::TryLoadFromDisk("Probe", record)) return std::nullopt;
    ovrel::OrderedDictionary<T> pairs;
    for (const auto& pair : record.data) pairs.Set(pair.key, pair.value);
    return pairs;
}

// Opens the database of `name` (through `open`, which must return it), adds
// one pair, and checks what a restart finds.
template <class T, class Open>
void CheckDatabase(fuzz::Sandbox& box, const std::string& name, const std::string& text, T added, Open open) {
    const auto expected = Expected<T>(box, text);
    box.Restart();
    box.Write(name + ".ovrel", text);
    std::filesystem::remove(box.folder() / (name + ".corrupt"));
    ovrel::OrderedDictionary<T> after;
    {
        ValueDatabase<T>& db = open();
        if (expected) {
            FUZZ_CHECK(Same(db.database(), *expected));
            FUZZ_CHECK(!box.Read(name + ".corrupt"));
        } else {
            FUZZ_CHECK(db.database().size() == 0);
            const auto kept = box.Read(name + ".corrupt");
            FUZZ_CHECK(!kept || *kept == text);
            FUZZ_CHECK(kept.has_value() == !box.log().Messages(engine::LogType::Error).empty());
        }
        db.Set("fuzz-added-key", added);
        after = db.database();
    }
    box.Restart();
    FUZZ_CHECK(Same(open().database(), after));
    FUZZ_CHECK(box.log().Messages(engine::LogType::Error).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::Text(data, size));
    fuzz::Sandbox box;
    CheckDatabase<bool>(box, "_GlobalBool", text, true,
                        []() -> ValueDatabase<bool>& { return SaveUtility::BoolDatabase(); });
    std::optional<ValueDatabase<int>> ints;
    CheckDatabase<int>(box, "Counts", text, 7,
                       [&]() -> ValueDatabase<int>& { return ints.emplace("Counts"); });
    ints.reset();
    std::optional<ValueDatabase<std::string>> texts;
    CheckDatabase<std::string>(box, "Names", text, "added",
                               [&]() -> ValueDatabase<std::string>& { return texts.emplace("Names"); });
    return 0;
}
