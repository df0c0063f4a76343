// The battle camera.
#include "battle/BattleCamera.h"

#include <cmath>
#include <limits>

#include "battle/BattleController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "shell/GameSettingsSystem.h"

namespace {
// Flies the camera between two shooting poses as the turn changes. Update polls the turn machine
// and passes the matching pose to MoveCamera, which drops a target it already holds and otherwise
// starts WaitRoutine; that waits, then has Fly create the tween. Shot events only set the radar
// flag, which is read after the wait, so a shot reported before the wait ends still counts.
constexpr float kTurnDelay = 1.0f;
constexpr float kRadarDelay = 5.5f;
constexpr float kSameX = 0.5f;
}  // namespace

void BattleCamera::Inject(engine::Injector& injector) {
  auto* hub = injector.TryResolve<BattleSystemNotofier>();
  auto* settings = injector.TryResolve<GameSettingsSystem>();
  if (hub && settings) Contructor(*hub, *settings);
}

void BattleCamera::Contructor(BattleSystemNotofier& battleSystemNotofier, GameSettingsSystem& gameSettingsSystem) {
  _battlenotifier = &battleSystemNotofier;
  _gameSettings = &gameSettingsSystem;
  Listen(battleSystemNotofier.OnPlayerShoot, [this](int cell, int type) { OnPlayerShoot(cell, type); });
  // The enemy's shots share the handler, so a plain shot by either side clears a pending radar.
  Listen(battleSystemNotofier.OnEnemyShoot, [this](int cell, int type) { OnPlayerShoot(cell, type); });
}

void BattleCamera::OnPlayerShoot(int, int type) { _isRadar = type == BombConsts::Radar; }

void BattleCamera::FreezePositionToX(float x) {
  for (engine::Transform* pose : {PlayerCamShootPos, EnemyCamShootPos}) {
    if (!pose) continue;
    engine::Vec3 p = pose->position();
    pose->SetPosition({x, p.y, p.z});
  }
}

void BattleCamera::Update() {
  if (::BattleController* driver = BattleController.get()) {
    machine = driver->stateController();
    _followsDriver = true;
  } else if (_followsDriver) {
    machine = nullptr;  // the driver went, and its machine with it
  }
  if (!machine) return;
  const float flyTime = _gameSettings ? _gameSettings->FlyTimeToAnimationPos : 0.75f;
  if (machine->State() == BattleStates::PlayerTurn && PlayerCamShootPos)
    MoveCamera(PlayerCamShootPos->position(), flyTime);
  else if (machine->State() == BattleStates::EnemyTurn && EnemyCamShootPos)
    MoveCamera(EnemyCamShootPos->position(), flyTime);
}

void BattleCamera::MoveCamera(engine::Vec3 position, float flyTime) {
  // Update asks every frame, so only a changed target passes; the huge negative start z lets the
  // first one through.
  if (engine::Distance(position, _lastPosX) <= std::numeric_limits<float>::min()) return;
  _lastPosX = position;
  // The target is already stored, so a skipped flight is not asked for again: camera x 3.0 and
  // pose x 3.4 means no move.
  if (std::abs(transform().position().x - position.x) <= kSameX) return;
  // Ends a running or delayed flight; the next line drops a wait that has not flown yet. Otherwise
  // an older move could compete with the new one.
  runtime().Module<engine::TweenManager>().Complete(engine::TweenTarget(&transform()));
  StopAllCoroutines();
  StartCoroutine(WaitRoutine(kTurnDelay, position, flyTime), "WaitRoutine");
}

engine::Routine BattleCamera::WaitRoutine(float delay, engine::Vec3 position, float flyTime) {
  co_await engine::Wait::Seconds(delay);
  float after = 0;
  if (_isRadar) {
    _isRadar = false;
    after = kRadarDelay;  // a delayed move: a turn change meanwhile finishes it at once
  }
  Fly(position, flyTime, after);
}

void BattleCamera::Fly(engine::Vec3 position, float flyTime, float delay) {
  engine::Tween::Move(runtime(), transform(), position, flyTime).SetEase(engine::Ease::InOutSine).SetDelay(delay);
}
