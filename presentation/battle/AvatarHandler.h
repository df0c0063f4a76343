// The avatar of one battle side: a picture with character eyes that follows the turns.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Transform;
}  // namespace engine
namespace UserStats::Data {
struct UserData;
}
class BattleSystemNotofier;
class GameSettingsSystem;
class SpineAnimationConfig;

// Shows one side: the own avatar wears the player's character, the opponent's the stored
// opponent character or, against the computer, a random one other than the player's. The side
// on turn is large and visible (IsPlaying), the other shrinks to 0.65 and fades (IsWaiting);
// each change takes 1 s and stops the previous tweens of the same parts. Both avatars' eyes
// react with their happy look when a ship sinks, unless they are hidden. Against the computer
// the opponent starts transparent and comes in with its first playing pose. Eyes never float
// over a hidden picture.
class AvatarHandler : public engine::Component {
 public:
  // The player's record (SkinID, EnemySkinID), from the statistics facade.
  const UserStats::Data::UserData* _userData = nullptr;
  engine::SkeletonGraphic* _eyes = nullptr;
  const SpineAnimationConfig* _animationConfig = nullptr;
  const GameSettingsSystem* _gameSettings = nullptr;
  const GameSettingsSystem* _gameSettingsSystem = nullptr;
  bool _isMyAvatar = false;
  bool _RandomAvatar = true;
  engine::GameObject* _waitingExtra = nullptr;
  BattleSystemNotofier* battleSystemNotofier = nullptr;
  engine::Image* _renderer = nullptr;
  // Plays a character's happy sound; by default through MusicManager::Instance.
  std::function<void(const std::string&)> playHappy;

  void SetupAvatar();
  void SetSkin(int id);
  void PlayIdle();
  void PlayMiss();
  void PlayHit();
  void PlayOut();
  void IsPlaying();
  void IsWaiting();
  void KillWaitingAnimation(bool on);
  bool IsVisibleRenderer() const;
  void FadeEyes();
  void StartWaitAnimation();
  void UpdateAnimationState();

  int idForThisAvatar() const { return _idForThisAvatar; }
  const std::string& SkinName() const { return _skinName; }
  float eyesAlpha() const;
  float pictureAlpha() const;

  std::string TypeName() const override { return "AvatarHandler"; }

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void PlayOnce(const std::string& animation);
  void ListenForCompletion();
  void FadeEyesTo(float alpha, float duration);
  void FadePictureTo(float alpha, float duration);
  void SetEyesAlpha(float alpha);
  void StopEyes();
  void StopPicture();
  void WaitStart();

  engine::Vec3 _startScale{1, 1, 1};
  int _idForThisAvatar = 0;
  std::string _skinName;
  double _lastChangeAnimationTime = -1e9;
  engine::Subscription completion_;
  engine::Subscription eventListener_;
};
