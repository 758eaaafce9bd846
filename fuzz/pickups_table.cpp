// The authored pickups.json in content/data (see fuzz/support/Tables.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/support/Sandbox.h"
#include "fuzz/support/Tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckTable("pickups.json", fuzz::Text(data, size));
    return 0;
}
