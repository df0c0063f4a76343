// The watch-video button.
#include "economy/ads/WatchRewaredVideo.h"

#include <utility>

#include "economy/ads/RewardedVideoHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "shell/ModalWindowStandIn.h"

// Splits the work between the press, which starts the video, and Update, which acts on the flags
// its answers leave behind. The reward callback should be set before the reward arrives, since
// Update runs whichever one is stored at that moment.
void WatchRewaredVideo::WatchVideo(std::function<void()> onWatchVideo) { _onWatchVideo = std::move(onWatchVideo); }

void WatchRewaredVideo::PressWatchVideo() {
  auto& videos = RewardedVideoHandler::Of(runtime());
  if (!videos.IsAvailableAd()) {
    if (auto* popup = noAdsAvailable.get()) popup->ShowModalWindow();
    return;
  }
  if (auto* button = Button.get()) button->SetInteractable(false);
  // Set before ShowAd, which may call the failure answer at once; set afterwards, this flag would
  // stay true and keep the audio paused.
  _isShowingAd = true;
  _needToCheck = true;
  // The answers come through the main-thread queue, possibly after this button is gone.
  engine::Handle<WatchRewaredVideo> self(this);
  videos.ShowAd(
      [self] {
        if (auto* me = self.get()) {
          me->_isShowingAd = false;
          me->_takeReward = true;
          me->_needToCheck = true;
        }
      },
      [self] {
        if (auto* me = self.get()) {
          me->_isShowingAd = false;
          me->_isAdForceClosed = true;
          me->_needToCheck = true;
        }
      });
}

void WatchRewaredVideo::Update() {
  // The audio is touched only after a change of state, not on every frame.
  if (_needToCheck) {
    runtime().Module<engine::AudioSystem>().SetPaused(_isShowingAd);
    _needToCheck = false;
  }
  if (_takeReward) {
    // Cleared before the callback, so a reward is not paid again on the next frame.
    _takeReward = false;
    if (_onWatchVideo) {
      _onWatchVideo();
      if (auto* badge = tripleMoneyObject.get()) badge->SetActive(false);
    }
  }
  if (_isAdForceClosed) {
    _isAdForceClosed = false;
    if (auto* button = Button.get()) button->SetInteractable(true);
  }
}
