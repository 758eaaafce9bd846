/*
 * Fills the popup from a door in SetInfo, which also shows it, and lets OnBuy enter through that
 * same door. Whether the price can be paid is judged once per SetInfo call, so a balance that
 * changes while the popup is open does not switch the button.
 */
#include "game/dungeon/EnterDungeonPopup.h"

#include "game/dungeon/DungeonDoor.h"
#include "game/economy/ResourceDisplayer.h"
#include "game/ui/PurchaseText.h"

namespace game {

void EnterDungeonPopup::Awake() {
    BasePopup::Awake();
    // A stray instance stops before subscribing, so clicks never reach it.
    if (IsStray()) return;
    if (engine::Button* b = buyButton.get()) b->onClick.Add<&EnterDungeonPopup::OnBuy>(this);
}

void EnterDungeonPopup::OnDestroy() {
    if (engine::Button* b = buyButton.get()) b->onClick.Remove<&EnterDungeonPopup::OnBuy>(this);
    BasePopup::OnDestroy();
}

void EnterDungeonPopup::SetInfo(DungeonDoor& door) {
    dungeon = &door;
    resourceCost = door.minEnteranceCost;
    const bool enough = resourceCost.HasEnoughResources();
    if (engine::Button* b = buyButton.get()) b->gameObject()->SetActive(enough);
    if (engine::Text* t = notEnoughText.get()) {
        t->gameObject()->SetActive(!enough);
        t->text = "NOT ENOUGH " + purchase::PriceWord(resourceCost.resourceType);
    }
    if (engine::Text* t = infoText.get())
        t->text = "NEED " + std::to_string(resourceCost.amount) + " " +
                  ResourceDisplayer::GetResourceIcon(resourceCost.resourceType);
    Show();
}

void EnterDungeonPopup::OnBuy() {
    // The door may be gone by the time of the click; then the popup only hides.
    if (DungeonDoor* door = dungeon.get()) door->EnterDungeon();
    Hide();
}

}  // namespace game
