// The enemy fleet panel.
#include "battle/hints/BoardHintOfEnemy.h"

#include "battle/BattleController.h"
#include "battle/fleet/ShipKeeper.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"
#include "shell/SettingsSystem.h"

namespace Systems {

namespace {

// Seconds from the moment the panel sees the change of turn.
constexpr float kSlideIn = 1.4f, kSlideInAfterRadar = 7.4f;
constexpr float kSlideOutAfterShot = 1.4f, kSlideOutAfterRadar = 6.9f, kSlideOutAfterWeapon = 2.8f;
constexpr double kRecountAfterSinking = 2.5;
// The pop of a row whose count changed: these scales, 0.2 s each.
constexpr float kPopScales[] = {1.2f, 0.9f, 1.1f, 1.f};
// Four steps of 0.2 s make a pop last 0.8 s.
constexpr float kPopStep = 0.2f;

}  // namespace

void Hint::Increase() {
  ++Amount;
  if (Text) Text->text = std::to_string(Amount);
}

void BoardHintOfEnemy::Inject(engine::Injector& injector) {
  if (!_gameSettings) _gameSettings = injector.TryResolve<SettingsSystem>();
}

void BoardHintOfEnemy::Awake() {
  if (!_hintsTr) return;
  // The resting height must be saved before the panel is moved away. In the other order the saved
  // value would be 600, and sliding in would leave the panel hidden.
  _startBottomY = _hintsTr->anchoredPosition().y;
  _hintsTr->SetAnchoredPosition({_hintsTr->anchoredPosition().x, kHiddenY});
}

void BoardHintOfEnemy::Start() { StartCoroutine(StartRoutine(), "Start"); }

engine::Routine BoardHintOfEnemy::StartRoutine() {
  // Finding the driver and subscribing both happen a frame after Start, so events raised before
  // then are not heard.
  co_await engine::Wait::Frame();
  _battleController = gameObject().GetComponent<BattleController>();
  if (!_battleController) {
    runtime().log().Warning("BoardHintOfEnemy: no battle driver on " + gameObject().name());
    co_return;
  }
  // The baseline UpdateNumbers compares with. The rows themselves show the amounts they were set
  // up with until the first recount.
  _amountOfPreviousLeftShips = ShipsAfloat();
  for (Hint& row : _bottomHints)
    if (row.Text) row.Text->text = std::to_string(row.Amount);
  if (BattleSystemNotofier* hub = _battleController->m_battleSystem) {
    // These three slide the panel away directly, without the check for a repeated turn that
    // UpdateView makes.
    for (auto* e : {&hub->OnWin, &hub->OnLoose, &hub->OnPlayerInactive})
      _subscriptions.push_back(e->Subscribe([this] { OnMyMoveEnd(); }));
    _subscriptions.push_back(hub->OnEnemyShipSinked.Subscribe(
        [this](int, const std::vector<int>&, int, int, int, int) { StartCoroutine(RecountAfterSinking()); }));
  }
  if (BattleSystemNotofier* hub = playerNotifier) {
    // The state carried by the event is ignored: ShowHideHint waits a frame and then asks the
    // driver for its current state.
    _subscriptions.push_back(
        hub->OnPlayerStateChange.Subscribe([this](BattleStates) { StartCoroutine(ShowHideHint()); }));
    for (auto* e : {&hub->OnPlayerReady, &hub->OnEnemyReady})
      _subscriptions.push_back(e->Subscribe([this] { StartCoroutine(ShowHideHint()); }));
    // Both sides' shots write the same field, so the latest shot by either side sets the next
    // delay. An enemy radar makes the slide in wait 7.4 s instead of 1.4 s.
    for (auto* e : {&hub->OnPlayerShoot, &hub->OnEnemyShoot})
      _subscriptions.push_back(e->Subscribe([this](int, int type) { GetBombState(type); }));
  }
}

// The handlers capture this component, so they have to be dropped before it goes.
void BoardHintOfEnemy::OnDestroy() { Unsubscribe(); }

int BoardHintOfEnemy::ShipsAfloat() const {
  // Counts as 0 until the start routine has found the driver.
  return _battleController ? static_cast<int>(_battleController->m_enemyShipsLeft().size()) : 0;
}

engine::Routine BoardHintOfEnemy::ShowHideHint() {
  co_await engine::Wait::Frame();
  UpdateView();
  UpdateNumbers();
}

void BoardHintOfEnemy::UpdateView() {
  if (!_battleController) return;
  // Only the two turn states are remembered. If another state comes between two player turns, the
  // second one still equals the remembered state and does not move the panel.
  if (BattleStates s = _battleController->State(); s == BattleStates::PlayerTurn && s != _previousState) {
    _previousState = s;
    OnMyMove();
  }
  if (BattleStates s = _battleController->State(); s == BattleStates::EnemyTurn && s != _previousState) {
    _previousState = s;
    OnMyMoveEnd();
  }
}

void BoardHintOfEnemy::OnMyMove() {
  // Both handles are stopped, whichever direction is pending, so a late slide out cannot follow
  // the slide in started here.
  StopCoroutine(_myMove);
  StopCoroutine(_enemyMove);
  _myMove = StartCoroutine(SlideAfter(bombState == BombConsts::Radar ? kSlideInAfterRadar : kSlideIn, true));
}

void BoardHintOfEnemy::OnMyMoveEnd() {
  StopCoroutine(_myMove);
  StopCoroutine(_enemyMove);
  const float delay = bombState == BombConsts::NonBomb ? kSlideOutAfterShot
                      : bombState == BombConsts::Radar ? kSlideOutAfterRadar
                                                       : kSlideOutAfterWeapon;
  _enemyMove = StartCoroutine(SlideAfter(delay, false));
}

engine::Routine BoardHintOfEnemy::SlideAfter(float delay, bool in) {
  co_await engine::Wait::Seconds(delay);
  if (in) UpdateNumbers();
  UpdateView();
  UpdateNumOfShips();
  // The tween starts only after the delay, so stopping the routine before then leaves the panel
  // where it is.
  if (_hintsTr) UiTweens::AnchorY(runtime(), *_hintsTr, in ? _startBottomY : kHiddenY, _speed);
}

engine::Routine BoardHintOfEnemy::RecountAfterSinking() {
  co_await engine::Wait::Seconds(kRecountAfterSinking);
  UpdateNumOfShips();
}

void BoardHintOfEnemy::UpdateNumbers() {
  // Growth only raises the baseline, while a loss recounts the rows. Going from 0 to 10 changes no
  // row here; going from 10 to 9 does.
  const int afloat = ShipsAfloat();
  if (afloat > _amountOfPreviousLeftShips) {
    _amountOfPreviousLeftShips = afloat;  // the list fills after the start
  } else if (afloat < _amountOfPreviousLeftShips) {
    _amountOfPreviousLeftShips = afloat;
    UpdateNumOfShips();
  }
}

void BoardHintOfEnemy::UpdateNumOfShips() {
  for (Hint& row : _bottomHints) {
    // Every row is counted again from zero, so the order of sinkings, or a missed event, cannot
    // make the totals drift.
    row.Amount = 0;
    if (row.Text) row.Text->text = std::to_string(row.Amount);
  }
  if (_battleController)
    for (const ShipKeeper* ship : _battleController->m_enemyShipsLeft())
      for (Hint& row : _bottomHints)
        if (ship && row.Size == ship->ShipType) row.Increase();
  engine::Runtime& rt = runtime();
  for (Hint& row : _bottomHints) {
    // Compares with the last finished recount, not with the zero written above: a row going from 3
    // to 2 pops, one staying at 2 does not.
    if (row.PreviousAmount != row.Amount && row.Text) {
      engine::Transform& t = row.Text->transform();
      // Finishes a pop still running on this row, so that two do not scale it at once. It is found
      // by the target set on the sequence below.
      rt.Module<engine::TweenManager>().Complete(&t);
      engine::Sequence pop = engine::Tween::NewSequence(rt);
      // The scales play one after another, and the last is 1, so the row ends at its normal size.
      for (float s : kPopScales) pop.Append(engine::Tween::Scale(rt, t, s, kPopStep));
      pop.SetTarget(&t);
    }
    // Outside the condition, so a row without a text keeps its previous count up to date too.
    row.PreviousAmount = row.Amount;
  }
  // The swap goes one way: no code here puts the earlier sprite back if the count rises again.
  for (Hint& row : _bottomHints)
    if (row.Amount == 0 && row.BoardImage) row.BoardImage->sprite = row.BoardBlackAndWhiteSprite;
}

}  // namespace Systems
