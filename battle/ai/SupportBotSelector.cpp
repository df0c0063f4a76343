// Chooses between the support-bot object and the player object.
#include "battle/ai/SupportBotSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void SupportBotSelector::Awake() {
  if (SupportBot) runtime().Destroy(SupportBot.get());
  if (Player) Player->SetActive(true);
}
