// Making the quests object: the controller and its two companions, kept across scene loads.
#pragma once

#include "economy/quests/QuestTables.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

// Makes the one quests object of a run ("Quests") with QuestsController, QuestsStatsHandler and
// QuestReward in one construction, so they are injected (the profile facade, from the container of
// the scene being built or the runtime's) and then wake together: the slots are loaded and due
// refills made when the outermost construction ends: before this returns, unless it is called
// from inside a scene builder. Call it once per run, before any quest action is sent.
engine::GameObject* CreateQuestsObject(engine::Runtime& runtime, const QuestTables& tables);
// The same with the shipped tables of the runtime's asset folder.
engine::GameObject* CreateQuestsObject(engine::Runtime& runtime);
