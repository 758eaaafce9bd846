#include "platform/engine/core/BuildChecks.h"

namespace engine {

namespace {
bool enabled = false;  // main thread only
}  // namespace

bool BuildChecksEnabled() {
    return enabled;
}

void SetBuildChecksEnabled(bool value) {
    enabled = value;
}

}  // namespace engine
