// Touch scripts (`--touch FILE`): an accepted script schedules only finite
// positions inside float range and times that are finite and not negative;
// a rejected one schedules nothing and names only lines that exist.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/support/Check.h"
#include "platform/engine/input/TouchScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::TouchScript script = engine::TouchScript::Parse(text);
    if (script.ok()) {
        for (const engine::TouchScriptEvent& e : script.events()) {
            FUZZ_CHECK(std::isfinite(e.at) && e.at >= 0);
            FUZZ_CHECK(std::isfinite(e.input.position.x) && std::isfinite(e.input.position.y));
        }
        return 0;
    }
    FUZZ_CHECK(script.events().empty());
    const int lines = fuzz::LineCount(text);
    for (const engine::TouchScriptError& e : script.errors()) FUZZ_CHECK(e.line >= 1 && e.line <= lines);
    return 0;
}
