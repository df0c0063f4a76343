// The battle camera: flies between the player's and the enemy's pose as the turn changes.
#pragma once

#include "battle/StateController.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BattleController;
class GameSettingsSystem;

namespace engine {
class Transform;
}

// Follows the player's turn state machine each frame: a new pose is flown to 1 s after the
// change (6.5 s when the last shot of either side was a radar, so its reveal stays in view), with
// an ease-in-out sine over the match settings' fly time. The board layouts set the poses' x. Its
// hub subscriptions end with it.
class BattleCamera : public engine::Component {
 public:
  engine::Transform* PlayerCamShootPos = nullptr;
  engine::Transform* EnemyCamShootPos = nullptr;
  bool m_firstPlayerShoot = true;
  float WaitTimeOfcet = 0;
  // The machine whose state is followed. A scene sets the driver instead: its machine is built
  // only when the driver starts, and is followed from then on while the driver exists.
  const StateSystem::StateController* machine = nullptr;
  engine::Handle<::BattleController> BattleController;

  void Contructor(BattleSystemNotofier& battleSystemNotofier, GameSettingsSystem& gameSettingsSystem);
  void OnPlayerShoot(int cellid, int type);
  void FreezePositionToX(float x);
  void MoveCamera(engine::Vec3 position, float flyTime);
  bool radarPending() const { return _isRadar; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Update() override;

 private:
  engine::Routine WaitRoutine(float delay, engine::Vec3 position, float flyTime);
  void Fly(engine::Vec3 position, float flyTime, float delay);

  BattleSystemNotofier* _battlenotifier = nullptr;
  GameSettingsSystem* _gameSettings = nullptr;
  bool _isRadar = false;
  bool _followsDriver = false;
  engine::Vec3 _lastPosX{0, 0, -3.4028235e38f};
};
