#include "sdk/TrevicHooks.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {
// Built on first use, so that it is there for the first static hook and
// outlives the last.
std::vector<TrevicResettable*>& Resettables() {
    static std::vector<TrevicResettable*> all;
    return all;
}
}  // namespace

TrevicResettable::TrevicResettable() {
    Resettables().push_back(this);
}

TrevicResettable::~TrevicResettable() {
    auto& all = Resettables();
    all.erase(std::find(all.begin(), all.end(), this));
}

void TrevicResettable::ResetAll() {
    // By index: a reset may make or destroy another one.
    for (std::size_t i = 0; i < Resettables().size(); ++i) Resettables()[i]->ResetState();
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
