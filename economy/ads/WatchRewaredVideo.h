// The watch-video button that screens attach to pay a reward for a rewarded video.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class ModalWindowStandIn;

// Shows the rewarded video when pressed, pauses the game's audio meanwhile, and runs the owning
// screen's reward callback once the reward is earned. The advert's answers only set flags; the
// real work (audio, the callback, the button) is done in the next Update, on the main thread.
// A video watched to its end passes both the rewarded and the closed steps in one frame: the
// callback runs once, the audio resumes and the button is pressable again. One closed early or
// failing pays nothing and gives the button back. With no video ready, `noAdsAvailable` shows.
class WatchRewaredVideo final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> tripleMoneyObject;  // hidden once a reward is paid
  engine::Handle<engine::Button> Button;                 // the button that starts the video
  engine::Handle<ModalWindowStandIn> noAdsAvailable;

  // Replaces the earlier reward callback; it stays set after it has run.
  void WatchVideo(std::function<void()> onWatchVideo);
  void PressWatchVideo();

  bool isShowingAd() const { return _isShowingAd; }

  std::string TypeName() const override { return "WatchRewaredVideo"; }

 protected:
  void Update() override;

 private:
  std::function<void()> _onWatchVideo;
  bool _isShowingAd = false;
  bool _takeReward = false;
  bool _isAdForceClosed = false;
  bool _needToCheck = false;
};
