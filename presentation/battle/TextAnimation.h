// The big kill text shown when the player sinks enemy ships.
#pragma once

#include <string>
#include <vector>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Outline;
class Text;
}  // namespace engine
class BattleSystemNotofier;

struct KillTexts {
  int shipType = 1;
  std::string text;
};
ENGINE_RECORD(KillTexts, shipType, text)

struct MultipleKillsTexts {
  int hitCount = 2;
  std::string text;
};
ENGINE_RECORD(MultipleKillsTexts, hitCount, text)

// The text tables, as loaded from data.
struct KillTextTable {
  std::vector<KillTexts> killTexts;
  std::vector<MultipleKillsTexts> multipleKillsTexts;
};
ENGINE_RECORD(KillTextTable, killTexts, multipleKillsTexts)

// Counts the enemy ships the player sinks in one turn (each ship once, by its start cell) and
// shows the matching text: the ship's own text for one kill, the multi-kill text for two or more
// (the last one for five and up). Kills of one shot gather for 0.25 s, so a bomb that sinks two
// ships shows one text. Texts queue in the order they were asked for and each waits until the
// one before has faded (3.1 s on screen). The count resets at each start of the player's turn.
class TextAnimation : public engine::Component {
 public:
  static constexpr float kGatherTime = 0.25f;

  engine::GameObject* killText = nullptr;  // carries a Text, a CanvasGroup and an Outline
  // The player hub (the battle driver's); set by the scene before start.
  BattleSystemNotofier* _notifier = nullptr;
  std::vector<KillTexts> killTexts;
  std::vector<MultipleKillsTexts> multipleKillsTexts;

  void ShowAnimationText(int cellId, const std::vector<int>& cells, int shiptype, int shipvariant, int startcellid,
                         int type);
  void ResetHitCount(BattleStates state);
  bool isAnimPlaying() const { return isAnimPlaying_; }
  int hitCount() const { return _hitCount; }

  std::string TypeName() const override { return "TextAnimation"; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine DelayedShow(int shiptype);
  engine::Routine ShowText(std::string text);
  std::string ChooseText(int count, int shiptype) const;

  int _hitCount = 0;
  int _lastHitCount = 0;
  std::vector<int> _sinkedPlayer;
  bool isAnimPlaying_ = false;
  unsigned nextTicket_ = 0;
  unsigned servingTicket_ = 0;
  engine::Subscription sinkSubscription_;
  engine::Subscription stateSubscription_;
};
