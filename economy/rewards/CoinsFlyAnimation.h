// The burst of coins that flies from a reward to the coin counter.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// One per run, kept across scene loads. It only shows: the caller has granted the coins already.
// Each burst is 25 copies of the coin template, created under the counter's parent, each flying
// its own curve (a quadratic curve through a random point near the middle) to the counter and
// fading out as it arrives; a coin destroys itself when its flight ends.
class CoinsFlyAnimation : public engine::Component {
 public:
  static constexpr int kCoins = 25;
  static constexpr const char* kCoinPrefab = "Economy/FlyingCoin";

  static inline CoinsFlyAnimation* Instance = nullptr;
  // The instance when it belongs to this runtime (two games in one test process keep their own).
  static CoinsFlyAnimation* InstanceOf(engine::Runtime& runtime);

  // The prefab of one flying coin (an image).
  std::string coinTemplate = kCoinPrefab;
  engine::Handle<engine::RectTransform> targetToFly;

  // Start and end are read once, now; the coins land where the counter is at this call.
  void SpawnAndAnimateCoins(engine::Transform& coinsStartingPoint);

  // One burst of kCoins copies of `coinTemplate` under `parent`, from `start` to `end` (world
  // positions): coin k (1..kCoins) waits a random delayMin·k..delayMax·k s and flies a random
  // flightMin..flightMax s along the quadratic curve through a random point near the middle,
  // fading out as it arrives. With `jitter` each coin starts up to 30 units off `start` and has a
  // random size factor 0.7..1; without, all start at `start` at their own size. The claim popups
  // throw their own bursts with it.
  struct Burst {
    engine::Vec3 start, end;
    engine::GameObject* parent = nullptr;
    std::string coinTemplate = kCoinPrefab;
    float flightMin = 0.5f, flightMax = 0.8f;
    float delayMin = 0.02f, delayMax = 0.03f;
    bool jitter = true;
  };
  static void Fly(engine::Runtime& runtime, const Burst& burst);

  std::string TypeName() const override { return "CoinsFlyAnimation"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
};
