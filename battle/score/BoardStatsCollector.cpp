/*
 * Turns the battle hub's events into points, coins, statistics and quest actions. Start builds the
 * trackers and then subscribes; from then on each shot or sinking starts a delayed routine that
 * adds points and shows them over the cell, while the trackers get the same events directly. Lists
 * of cells already handled keep repeated reports from counting twice. The first win or loss stops
 * the pending routines, arms the video button, grants the coins, starts the label counts and saves
 * the points, and that order matters because the stop affects every routine of this component.
 */
#include "battle/score/BoardStatsCollector.h"

#include <algorithm>
#include <utility>

#include "battle/BattleController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/result/ScorePopUpController.h"
#include "battle/score/BattleStatsContext.h"
#include "battle/score/BoardStatsCollectorHelper.h"
#include "battle/score/BoardStatsCollectorHelper2.h"
#include "battle/score/BoardStatsCollectorHelper3.h"
#include "battle/score/BoardStatsCollectorHelper4.h"
#include "common/BattleSystemNotofier.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "economy/events/BirthdayEventStatsHandler.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "presentation/battle/BoardAnimationText.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/GameSettingsSystem.h"
#include "shell/RemoteConfig.h"
#include "shell/SettingsSystem.h"
#include "shell/analytics/TimeAnalitics.h"

namespace Systems {

namespace {

using C = UserStats::Common::UserStatsConsts;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Adds the id and answers true the first time it is seen.
bool FirstTime(std::vector<int>& seen, int id) {
  if (Contains(seen, id)) return false;
  seen.push_back(id);
  return true;
}

// Null for a type outside 1 to 4, which the sinking routine takes as a kill without points.
const char* KillScoreId(int shipType) {
  switch (shipType) {
    case 1:
      return C::Kill1;
    case 2:
      return C::Kill2;
    case 3:
      return C::Kill3;
    case 4:
      return C::Kill4;
    default:
      return nullptr;
  }
}

// Labels are optional; an unset or vanished one is skipped, so the counts can run without a result
// screen.
void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

// Defined here and not in the header, because the unique_ptr members need the complete tracker
// types, which the header only declares.
BoardStatsCollector::BoardStatsCollector() = default;
BoardStatsCollector::~BoardStatsCollector() = default;

void BoardStatsCollector::Start() {
  _battleController = gameObject().GetComponent<BattleController>();
  if (!_battleController) {
    runtime().log().Error("BoardStatsCollector: no battle driver on " + name());
    return;
  }
  _notifiere = _battleController->m_battleSystem;
  _gameSettings = _battleController->m_GameSettings;
  // A handler or quest sink assigned before Start is kept; the driver's handler and the runtime's
  // quests are the fallback.
  if (!_userStatsHandler) _userStatsHandler = _battleController->_statsHandler;
  if (!questActions) questActions = QuestsStatsHandler::Sender(runtime());

  // Must be filled completely before the trackers are made, since each receives it in its
  // constructor.
  BattleStatsContext context;
  context.stats = _userStatsHandler;
  context.enemyBoard = _battleController->m_EnemyBoard;
  // A handle instead of the raw pointer, so that a tracker asking for the ship count after the
  // driver has gone gets 0.
  engine::Handle<BattleController> driver(_battleController);
  context.playerShipCount = [driver] { return driver ? driver->GetPlayerTotalShipsAmount() : 0; };
  context.lobby = _lobbySystemNotofier;
  context.quests = questActions;
  engine::Runtime* rt = &runtime();
  context.seconds = [rt] { return rt->monotonic().Seconds(); };
  _tracker1 = std::make_unique<BoardStatsCollectorHelper>(context);
  _tracker2 = std::make_unique<BoardStatsCollectorHelper2>(context);
  _tracker3 = std::make_unique<BoardStatsCollectorHelper3>(context);
  _tracker4 = std::make_unique<BoardStatsCollectorHelper4>(context);
  // Comes last because the handlers use the trackers without null checks.
  Subscribe();
}

// The handlers capture this component's raw pointer, so they must not outlive it. After a finished
// battle the list is already empty and clearing it again does nothing.
void BoardStatsCollector::OnDestroy() { UnSubscribe(); }

// The collector's own handlers come first on every event, so at the end of a battle it has
// granted and counted before the trackers write theirs.
void BoardStatsCollector::Subscribe() {
  if (!_notifiere) return;
  BattleSystemNotofier& hub = *_notifiere;
  auto& s = _subscriptions;
  s.push_back(hub.OnMoveTimerUpdate.Subscribe([this](float time) {
    _tracker2->OnUpdateTime(time);
    _tracker1->UpdateTime(time);
  }));
  s.push_back(hub.OnPlayerShootResult.Subscribe(
      [this](int cell, SHOOT_RESULT result, int type) { OnPlayerShootResult(cell, result, type); }));
  // The hub's "enemy ship sunk" leads to OnPlayerShipSinked: here the name means a ship sunk by
  // the player. The hub's own OnPlayerShipSinked, further down, reports the player's losses and
  // goes to two trackers only.
  s.push_back(hub.OnEnemyShipSinked.Subscribe(
      [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
        OnPlayerShipSinked(hit, cells, size, variant, start, type);
      }));
  s.push_back(hub.OnWin.Subscribe([this] { OnWin(); }));
  s.push_back(hub.OnLoose.Subscribe([this] { OnLoose(); }));
  // A second subscription to the same event, with its own list of seen cells. _shootedPlayer could
  // not serve here: a sinking adds all the ship's cells to it, and it is written only after a
  // delay.
  s.push_back(hub.OnPlayerShootResult.Subscribe([this](int cell, SHOOT_RESULT result, int type) {
    if (!FirstTime(_answeredCells, cell)) return;
    _tracker1->OnPlayerShootResult(cell, result, type);
    _tracker2->OnPlayerShootResult(cell, result, type);
    _tracker3->OnPlayerShootResult(cell, result, type);
    _tracker4->OnPlayerShootResult(cell, result, type);
  }));
  s.push_back(hub.OnEnemyShipSinked.Subscribe(
      [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
        // A ship is recognised by its start cell, so a repeated report is dropped even if another
        // hit cell comes with it.
        if (!FirstTime(_answeredSinkings, start)) return;
        _tracker1->OnEnemyShipSinked(hit, cells, size, variant, start, type);
        _tracker2->OnEnemyShipSinked(hit, cells, size, variant, start, type);
        _tracker3->OnEnemyShipSinked(hit, cells, size, variant, start, type);
        _tracker4->OnEnemyShipSinked(hit, cells, size, variant, start, type);
      }));
  s.push_back(hub.OnPlayerStateChange.Subscribe([this](BattleStates state) { _tracker2->OnPlayerStateChange(state); }));
  s.push_back(hub.OnPlayerShipSinked.Subscribe(
      [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
        if (!FirstTime(_ownSinkings, start)) return;
        _tracker1->OnPlayerShipSinked(hit, cells, size, variant, start, type);
        _tracker2->OnPlayerShipSinked(hit, cells, size, variant, start, type);
      }));
  // Enemy shots have a separate list, because the same cell id can be shot on both boards.
  s.push_back(hub.OnEnemyShootResult.Subscribe([this](int cell, SHOOT_RESULT result, int type) {
    if (!FirstTime(_enemyAnsweredCells, cell)) return;
    _tracker1->OnEnemyShootResult(cell, result, type);
    _tracker2->OnEnemyShootResult(cell, result, type);
  }));
  s.push_back(hub.OnEnemyShowShips.Subscribe(
      [this](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
        _tracker1->EnemySendsShips(hit, cells, size, variant, start, type);
      }));
  s.push_back(hub.OnWin.Subscribe([this] {
    _tracker1->OnWin();
    _tracker3->OnWin();
  }));
  s.push_back(hub.OnLoose.Subscribe([this] {
    _tracker1->OnLoose();
    _tracker3->OnLose();
  }));
}

void BoardStatsCollector::UnSubscribe() { _subscriptions.clear(); }

bool BoardStatsCollector::Finished() const { return _gameSettings && _gameSettings->GameFinish; }

void BoardStatsCollector::Quest(ActionId action, int amount) {
  if (questActions) questActions(action, amount, false);
}

void BoardStatsCollector::OnPlayerShootResult(int cellid, SHOOT_RESULT result, int) {
  StartCoroutine(DelayPlayerShootResultLogic(cellid, result), "DelayPlayerShootResultLogic");
}

void BoardStatsCollector::OnPlayerShipSinked(int, const std::vector<int>& cells, int shiptype, int, int startcellid,
                                             int) {
  StartCoroutine(DelayPlayerShipSinkedLogic(cells, shiptype, startcellid), "DelayPlayerShipSinkedLogic");
}

// Ship type 3 sends FirstShootHitShip1 + 2, so the four first-shot actions must stay consecutive
// in ActionId. Type 0, used when there is no driver to ask, sends no quest action but still sets
// the statistic.
void BoardStatsCollector::FirstShoot(int shipType) {
  if (shipType >= 1 && shipType <= 4)
    Quest(static_cast<ActionId>(static_cast<int>(ActionId::FirstShootHitShip1) + shipType - 1), 1);
  if (_userStatsHandler) _userStatsHandler->SetStatToValue(C::FirstShootHit, 1);
}

// A hit answer for a cell of a ship that the same shot sank comes after the sinking was handled
// (0.5 s against 0.25 s), finds the cell recorded and earns nothing: the sinking earns the kill.
engine::Routine BoardStatsCollector::DelayPlayerShootResultLogic(int cellid, SHOOT_RESULT result) {
  co_await engine::Wait::Seconds(kHitDelay);
  // Checked after the wait, not before it, so that a sinking reported with this shot has had time
  // to record its cells.
  if (!FirstTime(_shootedPlayer, cellid)) co_return;
  // A miss, or an answer handled once the game is finished, earns nothing but still falls through
  // to the end, where it uses up the first shot.
  if (!Finished() && result == SHOOT_RESULT::HIT) {
    if (_isFirstShoot) FirstShoot(_battleController ? _battleController->GetShipHitType(cellid) : 0);
    const int points = _userStatsHandler ? _userStatsHandler->GetScoreReward(C::Hit) : 0;
    _currentHits += points;
    // The position is taken now and passed by value; the text itself appears kHitTextDelay later,
    // 0.5 + 1.5 = 2 s after the shot's answer.
    const engine::Vec3 pos = GetCellPos(cellid) - engine::Vec3{0, 0, 10};
    StartCoroutine(IShowTextAnimationOfPoints("+" + std::to_string(points), pos, kHitTextDelay), "Points");
  }
  _isFirstShoot = false;
}

// Takes the cells by value: the routine resumes after the event has returned, when a reference to
// the caller's vector could be dangling.
engine::Routine BoardStatsCollector::DelayPlayerShipSinkedLogic(std::vector<int> cells, int shiptype, int startcellid) {
  co_await engine::Wait::Seconds(kSinkDelay);
  if (!FirstTime(_sinkedPlayer, startcellid)) co_return;
  // Marks the whole ship as handled, so the hit answer for the sinking shot, due 0.25 s later,
  // finds its cell here and adds no hit points on top of the kill.
  for (int cell : cells)
    if (!Contains(_shootedPlayer, cell)) _shootedPlayer.push_back(cell);
  const engine::Vec3 pos = GetCellPos(startcellid) - engine::Vec3{0, 0, 10};
  // Placed after the cells are recorded, so they are marked even when the game has finished and no
  // kill is counted.
  if (Finished()) co_return;
  // The first shot of the battle can sink a ship outright. Its hit answer will return early
  // without reaching the first-shot code, so the bonus and the flag are dealt with here.
  if (_isFirstShoot) {
    FirstShoot(shiptype);
    _isFirstShoot = false;
  }
  // Counted before the type is looked up, so a ship of a type without a score still adds to the
  // total.
  if (_userStatsHandler) _userStatsHandler->IncrementOnceById(C::TotalKill);
  const char* id = KillScoreId(shiptype);
  if (!id) co_return;
  const int points = _userStatsHandler ? _userStatsHandler->GetScoreReward(id) : 0;
  _currentKills += points;
  StartCoroutine(IShowTextAnimationOfPoints("+" + std::to_string(points), pos, kKillTextDelay), "Points");
}

// The text lives on a screen canvas: the cell's world position is turned into screen pixels as
// the text appears, and its lift and rise are scaled to the board's size on screen.
engine::Routine BoardStatsCollector::IShowTextAnimationOfPoints(std::string text, engine::Vec3 pos, float delay) {
  co_await engine::Wait::Seconds(delay);
  engine::Runtime& rt = runtime();
  // Parent, prefab and camera are looked up after the wait, when the text is really needed. If one
  // is missing the text is left out; the points were already added by the caller.
  if (!pointsTextParent || !rt.HasPrefab(kPointsTextPrefab)) co_return;
  engine::Camera* camera = engine::Camera::main(rt);
  if (!camera) co_return;
  engine::GameObject* copy = rt.Instantiate(kPointsTextPrefab, pointsTextParent.get());
  auto* view = copy ? copy->GetComponent<BoardAnimationText>() : nullptr;
  if (!view) co_return;
  const engine::Vec3 screen = camera->WorldToScreenPoint(pos);
  // Projects a second point one world unit higher and takes the difference in height. If the two
  // land at 200 and 240 pixels, a unit is 40 pixels and a rise of 0.5 becomes 20.
  const float pixelsPerUnit = camera->WorldToScreenPoint(pos + engine::Vec3{0, 1, 0}).y - screen.y;
  // Both values must be scaled before StartAnimation is called with the screen position.
  view->_offset = view->_offset * pixelsPerUnit;
  view->_rise *= pixelsPerUnit;
  view->StartAnimation(text, {screen.x, screen.y, 0});
}

// Searches the enemy board cell by cell. Without a driver, a board or a matching cell that has a
// keeper, it returns a fixed position, so callers need no failure case.
engine::Vec3 BoardStatsCollector::GetCellPos(int cellid) const {
  if (_battleController && _battleController->m_EnemyBoard)
    for (const Cell* cell : _battleController->m_EnemyBoard->Board())
      if (cell && cell->Id() == cellid && cell->cellKeeper) return cell->cellKeeper->WorldPosition();
  return {0, 0, 1};
}

// Local and Steam games count as playing with a friend; a quick game adds to its own total but
// sends no quest action. A game against the computer matches none of the cases. The quest goes out
// even without a statistics handler.
void BoardStatsCollector::PlayerWithOppenent() {
  const NET_GAME_TYPE kind = CheckedGameType(_lobbySystemNotofier);
  if (kind == NET_GAME_TYPE::LOCAL || kind == NET_GAME_TYPE::STEAM) Quest(ActionId::PlayWithFriend, 1);
  if (!_userStatsHandler) return;
  if (kind == NET_GAME_TYPE::LOCAL) _userStatsHandler->IncrementOnceById(C::TotalLocalGames);
  if (kind == NET_GAME_TYPE::QUICK) _userStatsHandler->IncrementOnceById(C::TotalUnetGames);
  if (kind == NET_GAME_TYPE::STEAM) _userStatsHandler->IncrementOnceById(C::TotalSteamGames);
}

// The win-streak bonus that SetWin returns is not granted here: the result screen shows the
// battle's points and coins only.
void BoardStatsCollector::OnWin() {
  // Whichever of win or loss comes first settles the battle; a repeat, or the opposite result,
  // grants nothing more.
  if (_ended) return;
  _ended = true;
  PlayerWithOppenent();
  BirthdayEventStatsHandler::Instance(runtime()).IncrementBirthdayRewardWinAmount();
  Quest(ActionId::Win, 1);
  if (_userStatsHandler) {
    _userStatsHandler->IncrementOnceById(C::TotalWin);
    _currentWin = _userStatsHandler->SetWin();
  }
  // Keeps the coin label blank until the score count ends and the coin count begins.
  SetLabel(MiniShop.Gold, "");
  // Must come before ShowViewOfText: it stops all coroutines of this component and would cancel
  // the count started there.
  SetRewardForVideo(true);
  ShowViewOfText(true);
  SaveData();
  UnSubscribe();
}

void BoardStatsCollector::OnLoose() {
  if (_ended) return;
  _ended = true;
  PlayerWithOppenent();
  if (_userStatsHandler) {
    _userStatsHandler->IncrementOnceById(C::TotalLose);
    _currentWin = _userStatsHandler->SetLose();
  }
  // Same order as after a win, for the same reason: the stop inside must precede the count.
  SetRewardForVideo(false);
  ShowViewOfText(false);
  SaveData();
  UnSubscribe();
}

// Reads the total after the delayed routines were stopped, so the rating gets the same number that
// the score label counts up to.
void BoardStatsCollector::SaveData() {
  if (_userStatsHandler) _userStatsHandler->IncrementPointsByValue(points());
}

void BoardStatsCollector::ShowViewOfText(bool isWin) {
  const MonetisationConfig& money = RemoteConfig::MonetisationConfig();
  const int gold = isWin ? money.RewardCoinsWin : money.RewardCoinsLose;
  const int total = points();
  // Kept for the video button, which works out its extra coins from this amount.
  CurrentGoldReward = gold;
  // The coins are granted here in one go; the counts below only change labels, so closing the
  // result screen early loses nothing.
  if (_userStatsHandler) _userStatsHandler->IncrementGoldByValue(gold);
  _goldGranted += gold;
  // Integer division: 50 coins give a step of 2, and fewer than 20 give 0, which AnimationOfText
  // raises to 1.
  const int goldStep = gold / 20;
  // After a loss both labels show the final numbers at once, without a plus sign, during the 3 s
  // before the count starts over them.
  if (!isWin) {
    SetLabel(MiniShop.Score, std::to_string(total));
    SetLabel(MiniShop.Gold, std::to_string(gold));
  }
  // -1 stands for an unknown bot level when the driver or its settings are missing.
  const int level =
      _battleController && _battleController->SettingsSystem ? _battleController->SettingsSystem->BotAILevel : -1;
  TimeAnalitics::Instance(runtime()).EndGame(isWin, gold, level);

  engine::Handle<BoardStatsCollector> self(this);
  // The two counts run one after the other: the score's callback starts the coin count, with no
  // delay of its own, together with the flying coins.
  StartCoroutine(AnimationOfText(0, total, MiniShop.Score, kCountDelay, total / 20, kCountSpeed,
                                 [self, gold, goldStep] {
                                   if (!self) return;
                                   self->StartCoroutine(self->AnimationOfText(0, gold, self->MiniShop.Gold, 0, goldStep,
                                                                              kCountSpeed, [] {}),
                                                        "AnimationOfText");
                                   if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(self->runtime());
                                       coins && self->MiniShop.Gold)
                                     coins->SpawnAndAnimateCoins(self->MiniShop.Gold->transform());
                                 }),
                 "AnimationOfText");
}

// Prepares the video reward without granting anything; the coins come from the callback.
// CurrentGoldReward is read when the callback runs, so it may still be unset here.
void BoardStatsCollector::SetRewardForVideo(bool isWin) {
  const int multiplier = isWin ? 3 : 2;
  // Ends the delayed hits, kills and floating texts still waiting; points they had not yet added
  // are not counted. Runs even when there is no video button.
  StopAllCoroutines();
  if (!_rewaredVideo3) return;
  engine::Handle<BoardStatsCollector> self(this);
  _rewaredVideo3->WatchVideo([self, multiplier] {
    if (!self) return;
    BoardStatsCollector& me = *self;
    // Ends a score or coin count still running, which would otherwise write to the coin label at
    // the same time as the new one.
    me.StopAllCoroutines();
    auto disable = [&me] {
      if (me._rewaredVideo3 && me._rewaredVideo3->Button) me._rewaredVideo3->Button->SetInteractable(false);
    };
    disable();
    // The base amount was already granted, so only the difference is added. 50 coins after a win:
    // 50 * (3 - 1) = 100 extra, and the label counts from 50 to 150; after a loss 50 extra, up to
    // 100.
    const int extra = me.CurrentGoldReward * (multiplier - 1);
    if (me._userStatsHandler) me._userStatsHandler->IncrementGoldByValue(extra);
    me._goldGranted += extra;
    me.StartCoroutine(me.AnimationOfText(me.CurrentGoldReward, me.CurrentGoldReward * multiplier, me.MiniShop.Gold, 0,
                                         me._currentWin / 10, kVideoCountSpeed, [] {}),
                      "AnimationOfText");
    disable();
    if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(me.runtime()); coins && me.MiniShop.Gold)
      coins->SpawnAndAnimateCoins(me.MiniShop.Gold->transform());
    if (me.winLosePopUp) me.winLosePopUp->AdWatched();
  });
}

engine::Routine BoardStatsCollector::AnimationOfText(int start, int end, engine::Handle<engine::Text> label,
                                                     float delay, int step, float speed,
                                                     std::function<void()> callBack) {
  if (delay > 0) co_await engine::Wait::Seconds(delay);
  // A step of 0 would keep the loop below from ever ending.
  step = std::max(step, 1);
  // For 0 to 130 with step 6 the loop shows 22 values, +0 to +126, and the line after it writes
  // +130. When start is not below end, the final value appears straight away.
  for (int i = start; i < end; i += step) {
    SetLabel(label, "+" + std::to_string(i));
    co_await engine::Wait::Seconds(speed);
  }
  SetLabel(label, "+" + std::to_string(end));
  // Runs after the final value is written, so a count started from the callback follows a finished
  // label.
  if (callBack) callBack();
}

}  // namespace Systems
