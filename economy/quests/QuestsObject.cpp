// The quests object.
#include "economy/quests/QuestsObject.h"

#include "economy/quests/QuestReward.h"
#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"

// Both overloads end up here, so the order of work is the same whether the tables are handed in or
// read from the asset folder.
engine::GameObject* CreateQuestsObject(engine::Runtime& runtime, const QuestTables& tables) {
  engine::GameObject* object = nullptr;
  {
    // Destroying this scope is what allows the components to wake, so the inner braces must close
    // after the last AddComponent and before the return.
    engine::Runtime::ConstructionScope construction(runtime);
    object = runtime.CreateGameObject("Quests");
    object->AddComponent<QuestsController>(tables.difficulty);
    object->AddComponent<QuestsStatsHandler>(tables.catalogue);
    object->AddComponent<QuestReward>(tables.rewards);
  }
  return object;
}

engine::GameObject* CreateQuestsObject(engine::Runtime& runtime) {
  const engine::DataTables data(runtime.assetDir(), runtime.log());
  return CreateQuestsObject(runtime, QuestTables::Load(data, runtime.log()));
}
