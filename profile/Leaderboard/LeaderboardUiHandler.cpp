// The compact leaderboard view.
#include "profile/Leaderboard/LeaderboardUiHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RawImage.h"
#include "profile/Leaderboard/LeaderboardCell.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"

using UserStats::Data::LeaderboardUsers;

namespace {
// Loads the board into the cells in two steps. OnEnable resets the view and sends the request, and
// OnLeaderboard later receives the answer, stops showing the loading icon and fills the cells.
// Update turns the icon in between. The handler found in Inject serves both the request and the
// skin lookup in AvatarFor.
const engine::Vec3 kIconPosition{-0.6f, 2.f, 0.f};
}  // namespace

void LeaderboardUiHandler::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void LeaderboardUiHandler::Awake() { SetCellsActive(false); }

void LeaderboardUiHandler::SetCellsActive(bool active) {
  for (LeaderboardCell* cell : ListOfLeaderboardCells)
    if (cell) cell->gameObject().SetActive(active);
}

void LeaderboardUiHandler::Update() {
  if (!loadingIcon) return;
  engine::Transform& t = loadingIcon->transform();
  const engine::Vec3 e = t.localEulerAngles();
  // The step is scaled by frame time, so the speed does not depend on the frame rate: a frame of
  // 0.02 s turns the icon by -6 degrees.
  t.SetLocalEulerAngles({e.x, e.y, e.z + kSpinSpeed * static_cast<float>(runtime().time().deltaTime)});
}

void LeaderboardUiHandler::OnEnable() {
  if (loadingIcon) loadingIcon->SetActive(true);
  // Hiding the cells before the request keeps the entries of an earlier showing out of sight while
  // the new answer is awaited.
  SetCellsActive(false);
  runtime().log().Log("get leaderboard");
  _needUpdateLeaderBoard = true;
  for (LeaderboardCell* cell : ListOfLeaderboardCells) {
    if (!cell || !cell->PlayerIcon) continue;
    engine::Transform& icon = cell->PlayerIcon->gameObject().transform();
    icon.SetLocalScale({kIconScale, kIconScale, kIconScale});
    icon.SetLocalPosition(kIconPosition);
  }
  // Without a handler no request is made, so the loading icon stays on and the cells stay hidden.
  if (!_userStatsHandler) return;
  // The answer may come after this component is gone. The callback therefore holds a handle and
  // tests it, where a raw this pointer could dangle.
  engine::Handle<LeaderboardUiHandler> self(this);
  _userStatsHandler->GetLeaderBoard(
      [self](const std::vector<LeaderboardUsers>& users) {
        if (self) self->OnLeaderboard(users);
      },
      true);
}

void LeaderboardUiHandler::OnLeaderboard(const std::vector<LeaderboardUsers>& users) {
  if (loadingIcon) loadingIcon->SetActive(false);
  // An empty pool or a null first cell ends the fill here, after the loading icon is already
  // hidden; null cells further on are merely skipped.
  if (ListOfLeaderboardCells.empty() || !ListOfLeaderboardCells.front()) return;
  for (std::size_t i = 0; i < ListOfLeaderboardCells.size(); ++i) {
    LeaderboardCell* cell = ListOfLeaderboardCells[i];
    if (!cell) continue;
    // With 5 cells and 3 users, cells 0 to 2 are filled and cells 3 and 4 are hidden. This test
    // also keeps users[i] below within range.
    if (i >= users.size()) {
      cell->gameObject().SetActive(false);
      continue;
    }
    const LeaderboardUsers& entry = users[i];
    cell->gameObject().SetActive(true);
    cell->gameObject().transform().SetParent(&gameObject().transform(), false);
    cell->SetPlayer(entry.Rank, entry.Icon, entry.Name, entry.Score, entry.IsMe);
  }
  _needUpdateLeaderBoard = true;
}

std::string LeaderboardUiHandler::AvatarFor(const LeaderboardUsers& entry) {
  // Returning early on an empty list keeps the indexing and the front() call below valid.
  if (Avatars.empty()) return {};
  if (!entry.IsMe) return Avatars[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(Avatars.size())))];
  const int skin = _userStatsHandler ? _userStatsHandler->UserData().SkinID : 0;
  // With 4 avatars, skin ids 0 to 3 pick their own avatar, while 4 or -1 falls back to the first
  // one.
  return skin >= 0 && skin < static_cast<int>(Avatars.size()) ? Avatars[static_cast<std::size_t>(skin)] : Avatars.front();
}

void LeaderboardUiHandler::SetAvatarsForMobile(const std::vector<LeaderboardUsers>& users) {
  // Stops at the shorter of the two lists and, unlike OnLeaderboard, leaves the surplus cells as
  // they are.
  for (std::size_t i = 0; i < ListOfLeaderboardCells.size() && i < users.size(); ++i) {
    LeaderboardCell* cell = ListOfLeaderboardCells[i];
    if (!cell) continue;
    cell->gameObject().SetActive(true);
    if (cell->PlayerIcon) cell->PlayerIcon->texture = AvatarFor(users[i]);
  }
}

void LeaderboardUiHandler::ClosePopup() {
  if (Parent) Parent->SetActive(false);
}

void LeaderboardUiHandler::NoIntenetAvailablePopup() {
  if (NoIneternetAvailablePopup) NoIneternetAvailablePopup->SetActive(true);
}
