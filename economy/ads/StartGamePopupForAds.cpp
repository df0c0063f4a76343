// The pre-match advertising step.
#include "economy/ads/StartGamePopupForAds.h"

#include <utility>

#include "economy/ads/AdViewTweens.h"
#include "economy/ads/InterstitialAdHandler.h"
#include "economy/ads/NoAvailableAdsView.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace com::Graphics::UI::AdsView {

namespace {
// Runs one interstitial step and hands control back through a stored continuation. ShowPopup
// stores it, ViewAd raises the input blocker and asks the interstitial handler, and each outcome
// lifts the blocker before RunCallBack takes the continuation out and runs it. Closing the panel
// is a separate path that Update can also start, guarded by _isClosing so that its animation is
// not built twice. Callbacks that may outlive the component hold a handle to it and do nothing
// once it is gone.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kPanelOutY = 1000;  // canvas units above the rest position
}  // namespace

StartGamePopupForAds* StartGamePopupForAds::Instance(engine::Runtime& runtime) {
  static engine::Handle<StartGamePopupForAds> instance;
  // The handle is static and so shared by every runtime in the process; the second test stops one
  // runtime from being given a component that belongs to another.
  if (!instance || &instance->runtime() != &runtime) instance = runtime.FindObjectOfType<StartGamePopupForAds>(true);
  return instance.get();
}

void StartGamePopupForAds::Inject(engine::Injector& injector) {
  _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void StartGamePopupForAds::OnEnable() {
  if (auto* parent = Parent.get()) parent->SetActive(false);
  SetBlocker(false);
  if (auto* noAds = NoAdsPopup.get()) noAds->CloseShowNoAvailableAds();
}

void StartGamePopupForAds::Update() {
  auto* parent = Parent.get();
  // Closes at zero or below, so a value of 1 leaves the panel open. Close deactivates the panel,
  // which makes this test false on the next frame.
  if (parent && parent->activeSelf() && _userStatsHandler && _userStatsHandler->GetTimeForAds() <= 0) Close();
}

void StartGamePopupForAds::OnApplicationFocus(bool focused) {
  runtime().log().Log(std::string("OnApplicationFocus: ") + (focused ? "True" : "False"));
  runtime().Module<engine::AudioSystem>().SetPaused(!focused);
}

void StartGamePopupForAds::ShowPopup(bool, std::function<void()> callBack) {
  if (_closeSeq.IsActive()) {
    _closeSeq.Kill();
    _isClosing = false;  // a killed close never reaches its end
  }
  _callBack = std::move(callBack);
  ViewAd();
}

void StartGamePopupForAds::ViewAd() {
  SetBlocker(true);
  auto& interstitial = Ads::InterstitialAdHandler::Of(runtime());
  engine::Handle<StartGamePopupForAds> self(this);
  // Shared by the case with nothing ready, where it runs within this call, and by the handler's
  // failure answer.
  auto onFail = [self] {
    auto* me = self.get();
    if (!me) return;
    me->runtime().log().Log("On Fail Ad");
    me->SetBlocker(false);
    me->RunCallBack();
  };
  if (!interstitial.IsAvailable()) {
    interstitial.LoadAdAndCache();
    onFail();
    return;
  }
  if (_userStatsHandler) _userStatsHandler->AdIsShown();
  interstitial.ShowAd(
      [self] {
        auto* me = self.get();
        if (!me) return;
        me->runtime().log().Log("On Finish Ad");
        // The blocker goes first and the continuation runs after Close, so the caller goes on with
        // input free and the panel already hidden.
        me->SetBlocker(false);
        me->Close();
        me->runtime().log().Log("Ad is shown");
        me->RunCallBack();
        me->StopAllCoroutines();
      },
      onFail);
}

void StartGamePopupForAds::Close() {
  auto* parent = Parent.get();
  if (!parent) return;
  parent->SetActive(false);
  if (auto* timer = PopupTimer.get()) timer->gameObject().SetActive(false);
  // Tested only after the panel and timer are hidden: a repeated Close still hides them but does
  // not start a second sequence.
  if (_isClosing) return;
  _isClosing = true;
  auto* panel = parent->GetComponent<engine::RectTransform>();
  // Finishes tweens still running on the panel, so they do not compete with the moves appended
  // below.
  if (panel) runtime().Module<engine::TweenManager>().Complete(panel);
  engine::Runtime& rt = runtime();
  engine::Handle<StartGamePopupForAds> self(this);
  _closeSeq = engine::Tween::NewSequence(rt);
  if (auto* timer = PopupTimer.get()) {
    _closeSeq.Append(engine::Tween::Scale(rt, timer->transform(), kPulseScale, kPulseSeconds))
        .Append(engine::Tween::Scale(rt, timer->transform(), 0, kPulseSeconds));
  }
  if (panel) {
    // The panel dips and swings before it leaves: to 15 in 0.2 s, to -25 in 0.2 s, then to 1000 in
    // 0.5 s, 0.9 s in all.
    _closeSeq.Append(Ads::AnchorPosY(rt, *panel, 15, 0.2f))
        .Append(Ads::AnchorPosY(rt, *panel, -25, 0.2f))
        .Append(Ads::AnchorPosY(rt, *panel, kPanelOutY, 0.5f).OnComplete([self] {
          if (auto* me = self.get()) {
            me->_isClosing = false;
            if (auto* p = me->Parent.get()) p->SetActive(false);
          }
        }));
  }
  if (auto* back = BackBlack.get()) _closeSeq.Join(Ads::FadeAlpha(rt, *back, 0, 0.5f));
  if (auto* timer = Timer.get()) {
    _closeSeq.Append(engine::Tween::Scale(rt, timer->transform(), kPulseScale, kPulseSeconds))
        .Append(engine::Tween::Scale(rt, timer->transform(), 1, kPulseSeconds));
  }
  // Clears the flag at the end of the whole sequence, which also covers a close without a panel,
  // where the handler above is never added.
  _closeSeq.OnComplete([self] {
    if (auto* me = self.get()) me->_isClosing = false;
  });
  _closeSeq.SetTarget(this);
}

void StartGamePopupForAds::SetBlocker(bool on) {
  if (auto* blocker = UIBlocker.get()) blocker->SetActive(on);
}

void StartGamePopupForAds::RunCallBack() {
  // The member is emptied before the call, so a second outcome finds nothing to run, and a
  // continuation that calls ShowPopup again keeps the new one it stores.
  if (auto callBack = std::exchange(_callBack, nullptr)) callBack();
}

}  // namespace com::Graphics::UI::AdsView
