#pragma once
// What a harness checks beyond "no crash": FUZZ_CHECK(condition) prints the
// failed promise, with its file and line, and aborts, so libFuzzer reports
// the input as a finding and keeps it as a reproducer.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#define FUZZ_CHECK(condition)                                           \
    do {                                                                \
        if (!(condition)) ::fuzz::Fail(#condition, __FILE__, __LINE__); \
    } while (false)

namespace fuzz {

[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, condition);
    std::abort();
}

// The number of lines std::getline reads from `text`.
inline int LineCount(std::string_view text) {
    int lines = 0;
    for (const char c : text) lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

}  // namespace fuzz
