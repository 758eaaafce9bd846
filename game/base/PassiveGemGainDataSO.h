#pragma once
// The authored gems per cycle of each farm slot's plant, by slot index.
#include <vector>

#include "kit/core/AuthoredDefinition.h"

namespace game {

class PassiveGemGainDataSO : public ovrel::AuthoredDefinition {
  public:
    std::vector<int> passiveGemGains;

    // The slot's yield; 0 past the list.
    int GainAt(int index) const {
        return index >= 0 && index < static_cast<int>(passiveGemGains.size())
                   ? passiveGemGains[static_cast<std::size_t>(index)]
                   : 0;
    }
};

}  // namespace game
