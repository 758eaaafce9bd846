#pragma once
// Pauses the game while open and lists the player's four main stats, each
// with the bonus of the last item of its type picked up.
//
// Show, when not already shown: fills the stat lines, shows the popup, asks
// the timer manager to pause. A second Show while open does nothing, so it
// makes no second pause request. Hide: hides the popup and asks the timer
// manager to resume, also when the popup was not shown (the manager's count
// never goes below 0).
//
// Each line reads "<label>: <value> + (<bonus>)" when the bonus is above 0,
// else "<label>: <value>": "HP" (max health), "DMG" (damage), "Fire Rate",
// "Speed" (move speed). Numbers are the shortest decimal text that reads back
// as the same float (100, 2.5), never with trailing zeros. A stat the stat
// manager lacks is logged as an error and its line left as it was; without a
// player inventory the bonuses count as 0.
#include <string>

#include "app/popups/BasePopup.h"
#include "game/player/Stat.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class PausePopup : public ovrel::BasePopup<PausePopup> {
  public:
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> damageText;
    engine::Ref<engine::Text> fireRateText;
    engine::Ref<engine::Text> speedText;

    void Show() override;
    void Hide() override;

    // Fills the four stat lines.
    void SetStat();

    // "<label>: <value>" (numbers as FormatNumber writes them) with " + (<bonus>)" when the bonus is above 0.
    static std::string StatLine(const std::string& label, float value, float bonus);

  private:
    void SetLine(engine::Text* text, const char* label, Stat::Type type);
};

}  // namespace game
