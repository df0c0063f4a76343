// The advertising step before a match: an interstitial if one is ready, then the caller goes on.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Injector;
class RectTransform;
class Runtime;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace com::Graphics::UI::AdsView {

class NoAvailableAdsView;

// A component of the main menu. ShowPopup runs the step: input is blocked, and if an
// interstitial is ready it is shown (the ad timer restarts as it shows) and the continuation runs
// once the player has closed it; if none is ready a new one is requested and the continuation
// runs in the same call. Every way out (closed, failed to show, nothing ready) lifts the blocker
// and runs the continuation exactly once; a new ShowPopup replaces a continuation not yet run.
// Whether an ad is due at all is the caller's question (the profile's ad timer).
//
// The popup panel (Parent) closes with its animation when the ad timer says no ad is due; while
// the application is out of focus (an advert in front) the game's audio is paused.
class StartGamePopupForAds final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Parent;
  engine::Handle<engine::RectTransform> PopupTimer;
  engine::Handle<engine::RectTransform> Timer;
  engine::Handle<engine::Image> BackBlack;
  engine::Handle<engine::GameObject> UIBlocker;
  engine::Handle<NoAvailableAdsView> NoAdsPopup;

  // The component in the loaded scenes, looked up again once the one found is gone.
  static StartGamePopupForAds* Instance(engine::Runtime& runtime);

  // The callers of this game pass false for `withPurchase`.
  void ShowPopup(bool withPurchase, std::function<void()> callBack);
  void ViewAd();
  void Close();

  bool isClosing() const { return _isClosing; }

  std::string TypeName() const override { return "StartGamePopupForAds"; }
  void OnApplicationFocus(bool focused) override;

 protected:
  void Inject(engine::Injector& injector) override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetBlocker(bool on);
  void RunCallBack();

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  std::function<void()> _callBack;
  bool _isClosing = false;
  engine::Sequence _closeSeq;
};

}  // namespace com::Graphics::UI::AdsView
