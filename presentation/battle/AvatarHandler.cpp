// The battle avatar.
#include "presentation/battle/AvatarHandler.h"

#include "common/BattleSystemNotofier.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"

namespace {
// Shows one side's avatar as a picture with animated eyes, and fades and scales it as the turn
// changes. SetupAvatar picks a character id and SetSkin applies it; the reactions then go through
// PlayOnce, whose completion leads back to idle. Sinkings reported by the battle notifier trigger
// PlayMiss. IsPlaying and IsWaiting set the two poses with tweens on the eyes, the picture and the
// transform. An alpha of 0.1 separates hidden from visible.
constexpr float kVisible = 0.1f;
}  // namespace

float AvatarHandler::eyesAlpha() const { return _eyes ? _eyes->alpha() : 0.f; }
float AvatarHandler::pictureAlpha() const { return _renderer ? _renderer->color.a : 0.f; }
bool AvatarHandler::IsVisibleRenderer() const { return pictureAlpha() > kVisible; }

void AvatarHandler::OnEnable() {
  // Both poses multiply this stored scale and not the current one, so repeated turns do not add
  // up: from 1, waiting gives 0.65 and playing 0.9 each time.
  _startScale = transform().localScale();
  if (battleSystemNotofier) {
    // The win, loss and shot-result reactions show nothing; only sinkings make the eyes laugh.
    KeepUntilDisabled(battleSystemNotofier->OnEnemyShipSinked.Subscribe(
        [this](int, const std::vector<int>&, int, int, int, int) { PlayMiss(); }));
    KeepUntilDisabled(battleSystemNotofier->OnPlayerShipSinked.Subscribe(
        [this](int, const std::vector<int>&, int, int, int, int) { PlayMiss(); }));
  }
  SetupAvatar();
  ListenForCompletion();
}

void AvatarHandler::Start() { SetupAvatar(); }

void AvatarHandler::Update() {
  // Only eyes that have practically finished fading in are caught: at 0.5 they are left alone, at
  // 1 over a picture at 0.05 they are made transparent.
  if (_eyes && _renderer && eyesAlpha() > 0.99f && pictureAlpha() < kVisible) _eyes->SetSkeletonColor({1, 1, 1, 0});
}

void AvatarHandler::SetupAvatar() {
  int skin = _userData ? _userData->SkinID : 0;
  int enemy = _userData ? _userData->EnemySkinID : 0;
  // With SkinID 2 and EnemySkinID 5, the own avatar gets 2. The opponent gets 5 when random choice
  // is off or IsFakeMulitplayer is set, otherwise a random id with 2 excluded. Without a user
  // record both ids count as 0.
  int id = skin;
  if (!_isMyAvatar) {
    if (!_RandomAvatar || (_gameSettings && _gameSettings->IsFakeMulitplayer))
      id = enemy;
    else if (_animationConfig && _animationConfig->size() > 0)
      id = _animationConfig->GetRandomIdExcept(runtime().random(), skin);
  }
  SetSkin(id);
  if (_eyes && _eyes->valid()) PlayIdle();
  if (_gameSettingsSystem && _gameSettingsSystem->LocalGame() && !_isMyAvatar && _renderer &&
      pictureAlpha() >= kVisible) {
    // The running fade must go first, or its next step would overwrite the zero alpha set below.
    StopEyes();
    SetEyesAlpha(0);
    FadeEyesTo(0, 0);
    _renderer->color.a = 0;
  }
}

void AvatarHandler::SetSkin(int id) {
  if (!_animationConfig) return;
  // The Play methods index the table with _idForThisAvatar and do not check its range, so only a
  // valid id may be stored. With 4 characters, 0 to 3 pass; 4 is logged and the previous character
  // stays.
  if (id < 0 || id >= _animationConfig->size()) {
    runtime().log().Error("AvatarHandler: character id " + std::to_string(id) + " is not in the table");
    return;
  }
  _idForThisAvatar = id;
  const SpineAnimationSettings& entry = _animationConfig->Characters[static_cast<std::size_t>(id)];
  _skinName = entry.Eyes.AnimationSkinName;
  if (!_eyes) return;
  // Set before Initialize, so eyes built below start with this skin. Eyes that are already valid
  // are switched on their live skeleton instead.
  _eyes->SetInitialSkinName(_skinName);
  if (!_eyes->valid()) {
    if (auto data = _animationConfig->Skeleton(entry.Eyes.AssetData)) _eyes->Initialize(data);
  } else if (engine::Skeleton* s = _eyes->skeleton()) {
    s->SetSkin(_skinName);
    s->SetToSetupPose();
  }
}

void AvatarHandler::PlayOnce(const std::string& animation) {
  if (!_eyes || !_eyes->state()) return;
  _eyes->state()->ClearTracks();
  // Not looped, because the return to idle hangs on the animation's completion.
  _eyes->state()->SetAnimation(0, animation, false);
  // Subscribes here too, for eyes that had no animation state yet when the component was enabled.
  ListenForCompletion();
}

void AvatarHandler::ListenForCompletion() {
  // An active subscription is kept, so one completion is not handled twice.
  if (!_eyes || !_eyes->state() || completion_.Active()) return;
  completion_ = _eyes->state()->complete.Subscribe([this](engine::TrackEntry&) {
    double now = runtime().time().time;
    // Idle repeats at most once a second, so a short idle cannot spin.
    if (now - _lastChangeAnimationTime <= 1.0) return;
    // Only an accepted completion moves this time: after one at 10.0 s, another at 10.8 is
    // dropped, and one at 11.2 is still measured against 10.0 and starts idle.
    _lastChangeAnimationTime = now;
    PlayIdle();
  });
}

void AvatarHandler::PlayIdle() {
  if (!_animationConfig || _animationConfig->size() == 0) return;
  PlayOnce(_animationConfig->Characters[static_cast<std::size_t>(_idForThisAvatar)].Eyes.States.Idle);
}

void AvatarHandler::PlayHit() {
  if (!_animationConfig || _animationConfig->size() == 0) return;
  PlayOnce(_animationConfig->Characters[static_cast<std::size_t>(_idForThisAvatar)].Eyes.States.Hit);
}

void AvatarHandler::PlayOut() {
  if (!_animationConfig || _animationConfig->size() == 0) return;
  PlayOnce(_animationConfig->Characters[static_cast<std::size_t>(_idForThisAvatar)].Eyes.States.Out);
}

void AvatarHandler::PlayMiss() {
  // Hidden eyes skip the reaction, and with it the happy sound.
  if (eyesAlpha() < kVisible || !_animationConfig || _animationConfig->size() == 0) return;
  PlayOnce(_animationConfig->Characters[static_cast<std::size_t>(_idForThisAvatar)].Eyes.States.AvatarMiss);
  if (!_eyes || !_eyes->state()) return;
  // The sound waits for an event from the animation state and not for the start of the animation.
  // The listener drops itself at the first event, so later ones do not repeat the sound.
  eventListener_ = _eyes->state()->event.Subscribe([this](engine::TrackEntry&, const engine::SkeletonEvent&) {
    eventListener_ = {};
    if (playHappy)
      playHappy(_skinName);
    else if (MusicManager::Instance)
      MusicManager::Instance->PlayCharacterHappy(_skinName);
  });
}

void AvatarHandler::SetEyesAlpha(float alpha) {
  if (_eyes) _eyes->SetAlpha(alpha);
}

void AvatarHandler::StopEyes() {
  // Finds the fade by its target: FadeEyesTo starts its tween on this same object.
  if (_eyes) runtime().Module<engine::TweenManager>().Kill(_eyes);
}

void AvatarHandler::StopPicture() {
  if (_renderer) runtime().Module<engine::TweenManager>().Kill(_renderer);
}

void AvatarHandler::FadeEyesTo(float alpha, float duration) {
  if (!_eyes) return;
  engine::SkeletonGraphic* eyes = _eyes;
  engine::Tween::To<float>(
      runtime(), eyes, [eyes] { return eyes->alpha(); }, [eyes](float a) { eyes->SetAlpha(a); }, alpha, duration);
}

void AvatarHandler::FadePictureTo(float alpha, float duration) {
  if (!_renderer) return;
  engine::Image* picture = _renderer;
  engine::Tween::To<float>(
      runtime(), picture, [picture] { return picture->color.a; }, [picture](float a) { picture->color.a = a; }, alpha,
      duration);
}

void AvatarHandler::IsPlaying() {
  KillWaitingAnimation(true);
  StopEyes();
  FadeEyesTo(1, 1);
  if (_renderer && enabled()) {
    FadePictureTo(1, 1);
    engine::Tween::Scale(runtime(), transform(), _startScale * 0.9f, 1.f);
  }
}

void AvatarHandler::IsWaiting() {
  KillWaitingAnimation(true);
  StopPicture();
  FadePictureTo(0, 1);
  engine::Tween::Scale(runtime(), transform(), _startScale * 0.65f, 1.f);
  // The eyes fade out here only together with a picture that is still visible.
  if (pictureAlpha() >= kVisible) {
    StopEyes();
    FadeEyesTo(0, 1);
  }
}

void AvatarHandler::KillWaitingAnimation(bool /*on*/) {
  if (!_waitingExtra) return;
  auto& tweens = runtime().Module<engine::TweenManager>();
  // Completed before the rotation is reset, so a tween still running cannot turn the avatar again
  // afterwards.
  tweens.Complete(&transform());
  transform().SetLocalEulerAngles({0, 0, 0});
  tweens.Complete(&_waitingExtra->transform());
  _waitingExtra->SetActive(false);
  FadePictureTo(1, 0.1f);
}

void AvatarHandler::FadeEyes() {
  StopEyes();
  // Made transparent first, so the eyes come in from hidden whatever the stopped fade had reached.
  if (_eyes) _eyes->SetSkeletonColor({1, 1, 1, 0});
  FadeEyesTo(1, 0.5f);
}

void AvatarHandler::WaitStart() {
  runtime().Module<engine::TweenManager>().Complete(&transform());
  if (!_waitingExtra) return;
  _waitingExtra->SetActive(false);
  if (!(_gameSettingsSystem && _gameSettingsSystem->LocalGame())) FadePictureTo(1, 0.1f);
}

void AvatarHandler::StartWaitAnimation() {
  if (_gameSettingsSystem && _gameSettingsSystem->LocalGame()) {
    if (_waitingExtra) _waitingExtra->SetActive(false);
    return;
  }
  // Drops a start still pending from an earlier call, so quick turn changes leave at most one
  // waiting.
  CancelInvoke("StartWait");
  bool playerTurn = battleSystemNotofier && battleSystemNotofier->PlayerState() == BattleStates::PlayerTurn;
  // True for the side on turn: the own avatar on the player's turn, the opponent's in any other
  // state. Without a notifier it counts as not the player's turn.
  if (playerTurn == _isMyAvatar) Invoke("StartWait", 0.2f, [this] { WaitStart(); });
}

void AvatarHandler::UpdateAnimationState() {
  if (!_eyes || !_eyes->state()) return;
  _eyes->state()->SetAnimation(0, _skinName, true);
  _eyes->ClearState();
  if (engine::Skeleton* s = _eyes->skeleton()) s->SetSlotsToSetupPose();
}
