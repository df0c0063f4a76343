// The achievements button.
#include "profile/Leaderboard/ShowAchievements.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "platform/network/INetworkReachability.h"
#include "shell/MusicManager.h"
#include "shell/analytics/AnalyseUI.h"

// Plays the click at once and leaves the rest to the Open coroutine, which each press starts anew.
void ShowAchievements::Inject(engine::Injector& injector) {
  if (!reachability_) reachability_ = injector.TryResolve<platform::INetworkReachability>();
}

void ShowAchievements::Showachievements() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  StartCoroutine(Open());
}

engine::Routine ShowAchievements::Open() {
  co_await engine::Wait::Seconds(kOpenDelay);
  AnalyseUI::PressAchievement(runtime());
  // Sign-in is asked for after the wait, so the state at that moment decides. An unset isSignedIn
  // counts as signed out; testing it first matters because calling an empty std::function throws.
  const bool signedIn = isSignedIn && isSignedIn();
  runtime().log().Log("Click Showachievements");
  runtime().log().Log(std::string("User auth: ") + (signedIn ? "True" : "False"));
  if (signedIn && openPlatformScreen) openPlatformScreen();
}
