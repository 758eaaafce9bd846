#pragma once
// The summary's quest fields: " quests=A,B|- claimed=N tutorial=N|done".
#include <string>

namespace play {

// The current quests' names (or "-"), the claimed count and the tutorial's
// step (or "done" from step 3 on), from the live managers; without them,
// from the records "CompletedQuests" and "Tutorial".
std::string QuestFields();

}  // namespace play
