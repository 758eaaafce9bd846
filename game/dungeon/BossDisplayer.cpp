/*
 * Sets the text at Start and flips it when the ending popup reports that it is shown; with no
 * popup at Start the text stays "0/1".
 */
#include "game/dungeon/BossDisplayer.h"

#include "game/dungeon/EndingPopup.h"

namespace game {

void BossDisplayer::Start() {
    if (engine::Text* t = infoText.get()) t->text = "0/1";
    if (EndingPopup* popup = EndingPopup::instance.get()) {
        popup->PopupShownEvent.Add<&BossDisplayer::OnEndingShown>(this);
        popup_ = popup;
    }
}

void BossDisplayer::OnDestroy() {
    if (EndingPopup* popup = popup_.get()) popup->PopupShownEvent.Remove<&BossDisplayer::OnEndingShown>(this);
}

void BossDisplayer::OnEndingShown() {
    if (engine::Text* t = infoText.get()) t->text = "1/1";
}

}  // namespace game
