// The names of the sound kinds, in the order of their numbers.
#include "shell/SoundType.h"

#include <array>
#include <string>

namespace {

// Translates between sound numbers and names through one array in which position is the number, so
// both directions agree: number 8 gives "HitPancake" and that name gives 8 back. An insertion in
// the middle would shift each later name onto the wrong sound.
constexpr std::array<std::string_view, kSoundTypeCount> kNames = {
    "ButtonClickMain",
    "BackgoundMusic",
    "BackgoundMusicOnPlay",
    "ClickOnAnimatedObject",
    "ClickOnSun",
    "Win",
    "Lose",
    "ShakeCookies",
    "HitPancake",
    "WrongPosition",
    "RoundBeggin",
    "ClickOnEnemyCell",
    "BulletFly",
    "EnemyShipSink",
    "EnemyBulletFly",
    "EnemyShakeCookies",
    "EnemyCloseMiss1",
    "EnemyCloseMiss1_2",
    "EnemyClose2",
    "EnemyClose2_2",
    "EnemyHit",
    "StarsAroundHead",
    "MoveEyes",
    "CameraToEnemyFly",
    "CameraToPlayerFly",
    "AvatarHappy",
    "PickUpUnit",
    "PlaceUnit",
    "WrongPlace",
    "TurningUnit",
    "AutoPlaceBtn",
    "AutoPositioning",
    "PlayBtn",
    "EnemyClose2_3",
    "PlayBtnSecondary",
};

}  // namespace

std::string SoundTypeName(SoundType type) {
  const int index = static_cast<int>(type);
  // Checked as a signed number before the cast, so -1 yields "SoundType(-1)" rather than a huge
  // index. SoundTypeFromName does not read that fallback form back.
  if (index >= 0 && index < kSoundTypeCount) return std::string(kNames[static_cast<std::size_t>(index)]);
  return "SoundType(" + std::to_string(index) + ")";
}

std::optional<SoundType> SoundTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<SoundType>(i);
  return std::nullopt;
}
