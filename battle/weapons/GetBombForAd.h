// The extra weapon a player may take into a battle for a rewarded video.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

class BombController;
class GoldBombButton;
class WatchRewaredVideo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Holds the golden-bomb offer of one battle: the kind armed by the weapon selection, the popup
// that offers it for a rewarded video (opened from the advert slot of the side panel) and the
// grant. goldenBombType is the whole state of the golden bomb: the golden button and the driver's
// shot step read it. It is -1 when the program starts and again whenever a GetBombForAd wakes,
// so a golden bomb not fired never outlives its battle. The reward arrives through the popup's
// watch-video button on the main thread, one frame after the advert paid; a grant that comes
// after the popup was closed (the placement countdown ran out) still applies. The grant hides the
// advert button, so the offer cannot be taken twice.
class GetBombForAd : public engine::Component {
 public:
  // The button number (shot type minus one) of the granted golden bomb, -1 when there is none.
  static inline int goldenBombType = -1;

  // The wobble of the random-weapon icon: a pause, then a shake with a short swell.
  static constexpr float kWobblePause = 1.5f;
  static constexpr float kWobbleAngle = 15;
  static constexpr float kWobbleSwell = 1.1f;

  engine::GameObject* bombForAdFade = nullptr;
  engine::GameObject* bombForAdPopUp = nullptr;
  GoldBombButton* goldButton = nullptr;
  BombController* bombController = nullptr;
  WatchRewaredVideo* watchRewaredVideo = nullptr;
  engine::Transform* randBombIcon = nullptr;
  engine::Sequence randBombSequence;

  // Arms the offer of kind `bombType`: the advert button's reward becomes its grant.
  void SetUpAdReward(int bombType);
  void ShowGetBombForAdPanel();
  void HideGetBombForAdPanel();
  void StartAnimateRandBombIcon();
  void StopAnimateRandBombIcon();

  std::string TypeName() const override { return "GetBombForAd"; }

 protected:
  void Awake() override { goldenBombType = -1; }
  void OnDestroy() override { randBombSequence.Kill(); }

 private:
  void Grant(int bombType);
};
