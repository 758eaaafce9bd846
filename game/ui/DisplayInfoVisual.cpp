/*
 * Copies a DisplayInfo to the widgets that are set; an empty field replaces the old content too.
 */
#include "game/ui/DisplayInfoVisual.h"

namespace game {

void DisplayInfoVisual::Display(const DisplayInfo& info) {
    if (engine::Image* image = icon.get()) image->sprite = info.icon;
    if (engine::Text* text = label.get()) text->text = info.name;
    if (engine::Text* text = description.get()) text->text = info.description;
}

}  // namespace game
