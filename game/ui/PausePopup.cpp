/*
 * Takes a snapshot of the player's stats at each opening; the lines do not follow later changes
 * unless SetStat runs again. SetStat sends each text through SetLine, which looks up the value and
 * bonus, and StatLine then only formats them.
 */
#include "game/ui/PausePopup.h"

#include "game/NumberText.h"
#include "game/player/PlayerAccessor.h"
#include "game/player/PlayerInventory.h"
#include "game/player/PlayerStatManager.h"
#include "game/ui/TimerManager.h"

namespace game {

void PausePopup::Show() {
    if (isShown) return;
    // The texts are filled before the popup appears, so it does not open with the numbers of the
    // last opening.
    SetStat();
    BasePopup::Show();
    if (TimerManager* timer = TimerManager::instance.get()) timer->Pause();
}

void PausePopup::Hide() {
    BasePopup::Hide();
    if (TimerManager* timer = TimerManager::instance.get()) timer->Resume();
}

void PausePopup::SetStat() {
    SetLine(hpText.get(), "HP", Stat::Type::MaxHealth);
    SetLine(damageText.get(), "DMG", Stat::Type::Damage);
    SetLine(fireRateText.get(), "Fire Rate", Stat::Type::FireRate);
    SetLine(speedText.get(), "Speed", Stat::Type::MoveSpeed);
}

void PausePopup::SetLine(engine::Text* text, const char* label, Stat::Type type) {
    if (!text) return;
    const PlayerStatManager* stats = PlayerStatManager::instance.get();
    const std::shared_ptr<Stat> stat = stats ? stats->GetStat(type) : nullptr;
    if (!stat) {
        // ToString may give null, which must not be appended to a std::string, hence the fallback
        // word.
        const char* name = ToString(type);
        engine::Debug::LogError(std::string("PausePopup | No ") + (name ? name : "unknown") + " stat to show",
                                this);
        return;
    }
    float bonus = 0;
    if (const PlayerAccessor* player = PlayerAccessor::instance.get()) {
        if (const PlayerInventory* inventory = player->inventory.get())
            bonus = inventory->GetLastAddedItemStat(type);
    }
    text->text = StatLine(label, stat->GetValue(), bonus);
}

std::string PausePopup::StatLine(const std::string& label, float value, float bonus) {
    std::string line = label + ": " + FormatNumber(value);
    // The bonus is printed beside the value, not added to it: 100 with a bonus of 2.5 under "HP"
    // reads "HP: 100 + (2.5)".
    if (bonus > 0) line += " + (" + FormatNumber(bonus) + ")";
    return line;
}

}  // namespace game
