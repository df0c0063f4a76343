// The leaderboard popup.
#include "profile/Leaderboard/LeaderBoardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "platform/network/INetworkReachability.h"
#include "presentation/menus/PopUpAnimations.h"
#include "profile/Leaderboard/LeaderBoardElement.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/MusicManager.h"
#include "shell/ui/NavigationArrowsController.h"
#include "shell/ui/PopupWindows.h"

using UserStats::Data::LeaderboardUsers;

// Fills only pointers that are still null, so a service set beforehand is kept. Either may stay
// null, and the code below checks for that.
void LeaderBoardPanel::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
  if (!reachability_) reachability_ = injector.TryResolve<platform::INetworkReachability>();
}

void LeaderBoardPanel::Start() { PopUpAnimations::HeadIconAnimation(light, crown); }

void LeaderBoardPanel::ShowLeaderboardPopUp() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  // An unset callback counts as not signed in.
  if (!isSignedIn || !isSignedIn()) return;
  if (loading) {
    loading->SetActive(true);
    engine::Transform& spinner = loading->transform();
    // The spin loops without end, so one left from an earlier showing must be killed first or two
    // would turn the same transform. Resetting the angle gives each showing the same start.
    runtime().Module<engine::TweenManager>().Kill(&spinner);
    spinner.SetLocalEulerAngles({0, 0, 0});
    // Each loop adds to the last angle: -25, -50, -75 degrees and so on, a full turn in 7.2
    // seconds.
    engine::Tween::LocalRotate(runtime(), spinner, {0, 0, kSpinStep}, kSpinTime)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
  // A handle is empty once its row is gone, hence the test before destroying.
  for (auto& row : leaderboardElements)
    if (row) runtime().Destroy(&row->gameObject());
  leaderboardElements.clear();
  PopUpAnimations::ShowPopUpAnim(questFade, questPopUp);

  // With no reachability service the connection is assumed to be there. This comes after the popup
  // and spinner have started, so the failure path closes through HideLeaderboardPopUp, which stops
  // both.
  if (reachability_ && !reachability_->IsReachable()) {
    if (noIneternetAvailablePopup) noIneternetAvailablePopup->ShowModalWindow();
    HideLeaderboardPopUp();
    return;
  }
  _needUpdateLeaderBoard = true;
  if (!_userStatsHandler) return;
  // The answer may come after this panel is destroyed; the handle then tests false and the answer
  // is ignored, where a plain pointer would dangle.
  engine::Handle<LeaderBoardPanel> self(this);
  _userStatsHandler->GetLeaderBoard(
      [self](const Users& users) {
        if (self) self->LoadLeaderBoard(users);
      },
      _needUpdateLeaderBoard);
}

void LeaderBoardPanel::HideLeaderboardPopUp() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  StopSpinner();
  PopUpAnimations::HidePopUpAnim(questFade, questPopUp);
}

// Kills the endless tween as well as hiding the object, so nothing keeps turning out of sight.
void LeaderBoardPanel::StopSpinner() {
  if (!loading) return;
  runtime().Module<engine::TweenManager>().Kill(&loading->transform());
  loading->SetActive(false);
}

void LeaderBoardPanel::LoadLeaderBoard(const Users& users) {
  StopSpinner();
  LoadLeaderBoardAndroid(users);
}

void LeaderBoardPanel::LoadLeaderBoardAndroid(const Users& users) {
  // Counts only the entries of other players, so the player's own entry leaves no gap in the
  // stagger: for first, player, third, the indices are 0 and 1.
  int index = 0;
  for (const LeaderboardUsers& entry : users) {
    if (entry.IsMe) {
      if (leaderboardElement_player) {
        const int skin = _userStatsHandler ? _userStatsHandler->UserData().SkinID : 0;
        leaderboardElement_player->SetLeaderBoardElement(entry.Rank, AvatarFor(skin), entry.Name, entry.Score);
      }
      continue;
    }
    SpawnLeaderboardElement(index, entry);
    ++index;
  }
  // Runs after the loop because the height comes from the rows actually made: 20 rows at a pitch
  // of 50 give 1000. The width is kept.
  if (leaderboardElement_holder && rowPitch > 0) {
    const engine::Vec2 size = leaderboardElement_holder->sizeDelta();
    leaderboardElement_holder->SetSizeDelta({size.x, rowPitch * static_cast<float>(leaderboardElements.size())});
  }
  _needUpdateLeaderBoard = false;
}

// Makes a row, hides it and queues its entrance. The delay grows with the index, so index 2 starts
// after 0.15 + 2 * 0.1 = 0.35 seconds.
void LeaderBoardPanel::SpawnLeaderboardElement(int index, const LeaderboardUsers& entry) {
  if (!leaderboardElement_holder || !rowTemplate) return;
  LeaderBoardElement* row = rowTemplate(leaderboardElement_holder->gameObject());
  if (!row) return;
  engine::GameObject& go = row->gameObject();
  // Kept off during the delay, or the row would already be visible at three quarters of its size.
  go.SetActive(false);
  engine::Transform& t = go.transform();
  t.SetLocalScale({kRowScaleFrom, kRowScaleFrom, kRowScaleFrom});
  // The next showing can destroy the row before its delay has passed, so the callback holds a
  // handle and checks it.
  engine::Handle<engine::GameObject> held(&go);
  engine::Tween::Scale(runtime(), t, 1.f, kRowScaleTime)
      .SetDelay(kFirstRowDelay + kRowStagger * static_cast<float>(index))
      .OnStart([held] {
        if (held) held->SetActive(true);
      });
  row->SetLeaderBoardElement(entry.Rank, RandomAvatar(), entry.Name, entry.Score);
  // Recording the row here is what lets the next showing destroy it and the holder's height count
  // it.
  leaderboardElements.emplace_back(row);
}

std::string LeaderBoardPanel::AvatarFor(int skinId) const {
  if (avatarSprites.empty()) return {};
  // Negative ids get the first picture too.
  if (skinId < 0 || skinId >= static_cast<int>(avatarSprites.size())) return avatarSprites.front();
  return avatarSprites[static_cast<std::size_t>(skinId)];
}

std::string LeaderBoardPanel::RandomAvatar() {
  if (avatarSprites.empty()) return {};
  return avatarSprites[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(avatarSprites.size())))];
}

// Polls the list position each frame: at y 50 only the down arrow shows, at 500 both, at 1200 only
// the up arrow.
void LeaderBoardPanel::Update() {
  if (!arrowUp || !arrowDown) return;
  // Tested before the holder, so the arrows are switched off even when no holder is set.
  if (!NavigationArrowsController::IsArrowsShouldBeVisible) {
    arrowUp->SetActive(false);
    arrowDown->SetActive(false);
    return;
  }
  if (!leaderboardElement_holder) return;
  const float y = leaderboardElement_holder->anchoredPosition().y;
  if (y < kArrowsLow) {
    arrowUp->SetActive(false);
    arrowDown->SetActive(true);
  } else if (y > kArrowsLow && y < kArrowsHigh) {
    arrowUp->SetActive(true);
    arrowDown->SetActive(true);
  } else if (y > kArrowsHigh) {
    arrowUp->SetActive(true);
    arrowDown->SetActive(false);
  }
}
