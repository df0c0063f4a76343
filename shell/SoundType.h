// Every sound the game plays by kind, and the names the sound table uses for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The kinds of sound the game asks for by value. The numbers are stable: scene data and the
// sound table name them, so a new kind goes at the end.
enum class SoundType {
  ButtonClickMain = 0,
  BackgoundMusic = 1,
  BackgoundMusicOnPlay = 2,
  ClickOnAnimatedObject = 3,
  ClickOnSun = 4,
  Win = 5,
  Lose = 6,
  ShakeCookies = 7,
  HitPancake = 8,
  WrongPosition = 9,
  RoundBeggin = 10,
  ClickOnEnemyCell = 11,
  BulletFly = 12,
  EnemyShipSink = 13,
  EnemyBulletFly = 14,
  EnemyShakeCookies = 15,
  EnemyCloseMiss1 = 16,
  EnemyCloseMiss1_2 = 17,
  EnemyClose2 = 18,
  EnemyClose2_2 = 19,
  EnemyHit = 20,
  StarsAroundHead = 21,
  MoveEyes = 22,
  CameraToEnemyFly = 23,
  CameraToPlayerFly = 24,
  AvatarHappy = 25,
  PickUpUnit = 26,
  PlaceUnit = 27,
  WrongPlace = 28,
  TurningUnit = 29,
  AutoPlaceBtn = 30,
  AutoPositioning = 31,
  PlayBtn = 32,
  EnemyClose2_3 = 33,
  PlayBtnSecondary = 34,
};

inline constexpr int kSoundTypeCount = 35;

// The value's own name ("HitPancake"); "SoundType(<n>)" for a number outside the table.
std::string SoundTypeName(SoundType type);
// The value a name stands for; nothing for a name outside the table.
std::optional<SoundType> SoundTypeFromName(std::string_view name);
