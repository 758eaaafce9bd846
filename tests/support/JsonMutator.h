#pragma once
// Mutations of JSON texts for the loaders' fuzz tests: a seed changed at a few
// random places (bytes flipped, cut or repeated, JSON punctuation inserted, the
// text truncated, a byte-order mark put in front, and numbers and strings that
// readers find hard spliced in). Deterministic for a seed of the generator.
#include <random>
#include <string>
#include <vector>

namespace testing_support {

// The byte-level changes of a JSON text, shared by every fuzz generator: op 0
// flips a byte, 1 cuts a few, 2 inserts JSON punctuation, 3 truncates, 4
// repeats a run and 5 puts a byte-order mark in front. `pick(n)` draws in
// [0, n).
inline constexpr int kByteChanges = 6;
template <class Pick>
void ChangeBytes(std::string& text, std::size_t at, int op, Pick&& pick) {
    switch (op) {
        case 0:
            if (!text.empty()) text[at] = static_cast<char>(pick(256));
            break;
        case 1:
            text.erase(at, static_cast<std::size_t>(1 + pick(8)));
            break;
        case 2:
            text.insert(at, 1, "{}[]\",:-0e.\\tfn"[pick(15)]);
            break;
        case 3:
            text.resize(at);  // truncated
            break;
        case 4:
            text.insert(at, text.substr(at, static_cast<std::size_t>(pick(16))));
            break;
        default:
            text.insert(0, "\xEF\xBB\xBF");
            break;
    }
}

class JsonMutator {
  public:
    explicit JsonMutator(unsigned seed) : rng_(seed) {}

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Numbers beyond a double or an int, and other edges of the number grammar.
    static const std::vector<std::string>& HardNumbers() {
        static const std::vector<std::string> numbers{"1e400",
                                                      "-1e400",
                                                      "1e-400",
                                                      "1e308",
                                                      "-1e308",
                                                      "2147483648",
                                                      "-2147483649",
                                                      "4294967296",
                                                      "18446744073709551616",
                                                      "9223372036854775808",
                                                      "1e9",
                                                      "-0",
                                                      "0.0",
                                                      "3.0",
                                                      "1E2",
                                                      "01",
                                                      "-.5",
                                                      "NaN",
                                                      "Infinity",
                                                      "1e+400"};
        return numbers;
    }

    // A text changed at one to four random places; `values` are spliced in
    // as whole values (strings already quoted).
    std::string Mutate(std::string text, const std::vector<std::string>& values = {}) {
        const int ops = 1 + Pick(4);
        for (int i = 0; i < ops; ++i) {
            const std::size_t at =
                text.empty() ? 0 : static_cast<std::size_t>(Pick(static_cast<int>(text.size())));
            const int op = Pick(8);
            if (op < kByteChanges) {
                ChangeBytes(text, at, op, [this](int n) { return Pick(n); });
            } else if (op == kByteChanges) {
                text = ReplaceValue(
                    text,
                    HardNumbers()[static_cast<std::size_t>(Pick(static_cast<int>(HardNumbers().size())))]);
            } else if (!values.empty()) {
                text = ReplaceValue(text,
                                    values[static_cast<std::size_t>(Pick(static_cast<int>(values.size())))]);
            }
        }
        return text;
    }

    // Random bytes, up to 64 of them.
    std::string Bytes() {
        std::string s(static_cast<std::size_t>(Pick(64)), ' ');
        for (char& c : s) c = static_cast<char>(Pick(256));
        return s;
    }

  private:
    // The text with the value after a random ':' or '[' or ',' replaced (up
    // to the next ',', '}' or ']'), or `value` appended when there is none.
    std::string ReplaceValue(const std::string& text, const std::string& value) {
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == ':' || text[i] == '[' || text[i] == ',') starts.push_back(i + 1);
        if (starts.empty()) return text + value;
        const std::size_t from = starts[static_cast<std::size_t>(Pick(static_cast<int>(starts.size())))];
        std::size_t to = text.find_first_of(",}]", from);
        if (to == std::string::npos) to = text.size();
        return text.substr(0, from) + value + text.substr(to);
    }

    std::mt19937 rng_;
};

}  // namespace testing_support
