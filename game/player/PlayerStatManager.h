#pragma once
// The scene-wide owner of the player's statistics.
//
// `stats` is authored with one stat of each type. At creation every stat is
// recalculated from its authored fields once (raising its updated event).
// Stats are shared so that a holder keeps a valid stat even while the scene
// is torn down around it.
#include <memory>
#include <vector>

#include "game/player/Stat.h"
#include "kit/core/MonoSingleton.h"

namespace game {

class PlayerStatManager : public ovrel::MonoSingleton<PlayerStatManager> {
  public:
    std::vector<std::shared_ptr<Stat>> stats;

    void Awake() override;

    // The first stat of the list with this type; null when there is none.
    std::shared_ptr<Stat> GetStat(Stat::Type type) const;
    // The live manager's stat of this type; null without a manager or such a stat.
    static std::shared_ptr<Stat> LiveStat(Stat::Type type);
};

}  // namespace game
