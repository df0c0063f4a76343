/*
 * Throws a burst of coin copies along curved paths and destroys each one when it lands.
 * SpawnAndAnimateCoins turns a start transform and the current target into a Burst and hands it to
 * the static Fly, which works from that record alone, so other code can throw bursts without a
 * live instance. Awake and OnDestroy only keep the shared Instance pointer up to date.
 */
#include "economy/rewards/CoinsFlyAnimation.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

CoinsFlyAnimation* CoinsFlyAnimation::InstanceOf(engine::Runtime& runtime) {
  return Instance && &Instance->runtime() == &runtime ? Instance : nullptr;
}

void CoinsFlyAnimation::Awake() {
  Instance = this;
  runtime().DontDestroyOnLoad(&gameObject());
}

void CoinsFlyAnimation::OnDestroy() {
  // If a newer instance has taken over, its registration must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void CoinsFlyAnimation::SpawnAndAnimateCoins(engine::Transform& coinsStartingPoint) {
  if (!targetToFly) return;
  Burst burst;
  burst.start = coinsStartingPoint.position();
  burst.end = targetToFly->transform().position();
  burst.parent = targetToFly->gameObject().transform().parent()
                     ? &targetToFly->gameObject().transform().parent()->gameObject()
                     : nullptr;
  burst.coinTemplate = coinTemplate;
  Fly(runtime(), burst);
}

void CoinsFlyAnimation::Fly(engine::Runtime& rt, const Burst& burst) {
  engine::Random& random = rt.random();
  const engine::Vec3 s = burst.start;
  const engine::Vec3 e = burst.end;
  for (int k = 1; k <= kCoins; ++k) {
    engine::Vec3 m = (s + e) * 0.5f;
    m.x += static_cast<float>(random.Range(-135, 135));
    m.y += static_cast<float>(random.Range(-135, 135));
    m.z = 0;
    const float d = random.Range(burst.flightMin, burst.flightMax);
    // The wait grows with k, so the coins leave as a stream: with the default delays coin 1 waits
    // 0.02 to 0.03 s and coin 25 waits 0.5 to 0.75 s.
    const float w = random.Range(burst.delayMin * k, burst.delayMax * k);
    float f = 1;
    engine::Vec3 p = s;
    if (burst.jitter) {
      f = random.Range(0.7f, 1.f);
      p.x += static_cast<float>(random.Range(-30, 30));
      p.y += static_cast<float>(random.Range(-30, 30));
    }

    engine::GameObject* coin = rt.Instantiate(burst.coinTemplate, burst.parent);
    // Every coin uses the same template, so one failure ends the whole burst.
    if (!coin) return;
    engine::Transform& t = coin->transform();
    t.SetPosition(p);
    t.SetLocalScale(t.localScale() * f);
    t.SetAsFirstSibling();

    std::vector<engine::Vec3> path{p};
    // Ten steps after the start point. At u = 0.5 the weights are 0.25, 0.5 and 0.25, so pushing m
    // aside by 100 bends the path by 50.
    for (int i = 1; i <= 10; ++i) {
      const float u = i / 10.f;
      path.push_back(p * ((1 - u) * (1 - u)) + m * (2 * (1 - u) * u) + e * (u * u));
    }
    path.back() = e;
    // The callback runs much later, so it holds a handle and tests it in case the coin has already
    // gone.
    engine::Handle<engine::GameObject> self(coin);
    engine::Tween::Path(rt, t, std::move(path), d).SetDelay(w).SetEase(engine::Ease::InCubic).OnComplete([&rt, self] {
      if (self) rt.Destroy(self.get());
    });
    if (auto* image = coin->GetComponent<engine::Image>())
      UiTweens::Alpha(rt, *image, 0, d).SetDelay(w).SetEase(engine::Ease::InQuint);
  }
}
