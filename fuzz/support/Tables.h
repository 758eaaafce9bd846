#pragma once
// The check shared by the authored-table harnesses: the authored data folder
// with one table replaced by the fuzz input. Registering the game, loading
// the SDK configuration and the base scene never throws nor logs an
// exception; when it logs errors, one names the file and the member (or says
// that the file is no JSON); a table that gives no error line has built what it
// defines; authored sizes stay within their limits; and an arena built from
// tables that load either throws a DefinitionError naming the file and the
// member (the movement system's settings, which only it reads) or runs a few
// frames within the fuzzer's memory bound (its rss limit). The base scene and
// the arena are built only while their pools start with a few thousand
// objects at most: pools at their limits are checked by the limits alone.
#include <string>
#include <string_view>

namespace fuzz {

void CheckTable(const std::string& fileName, std::string_view text);

}  // namespace fuzz
