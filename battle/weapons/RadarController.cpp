// The radar scan of the battle.
#include "battle/weapons/RadarController.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombingButton.h"
#include "battle/weapons/GoldBombButton.h"
#include "battle/weapons/WeaponViews.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "shell/MusicManager.h"

namespace {
// Times of a scan in seconds. The scout hovers for 2.5 and flies for 1, arriving at 3.5; it
// lingers for 3 and leaves from 6.5 to 8.5. The pulse runs on a clock of its own from the start of
// the scan, so kPulseDelay must stay above kHover + kApproach for the highlight to follow the
// arrival.
constexpr float kHover = 2.5f;
constexpr float kApproach = 1.f;
constexpr float kLinger = 3.f;
constexpr float kLeave = 2.f;
constexpr float kPulseDelay = 4.f;
constexpr float kArmTime = 1.f;
// World units beyond the edge of the view where the scout's flights begin and end, so that it
// appears and vanishes out of sight.
constexpr float kEdgeMargin = 2.f;
constexpr float kMarkDepth = -10.f;  // towards the camera
constexpr float kMarkFadeDelay = 0.5f;
constexpr float kMarkFadeIn = 1.f;
constexpr float kMarkFadeOut = 0.7f;
constexpr float kSquareFill = 0.95f;

// The negative x mirrors the scout. Every scale given to it has a negative x; a positive one would
// squeeze it through zero width and turn it round during the tween.
const engine::Vec3 kSmallScale{-0.25f, 0.25f, 1};

engine::SpriteRenderer* SpriteOf(engine::GameObject& go) {
  return go.GetComponentInChildren<engine::SpriteRenderer>(true);
}
}  // namespace

void RadarController::Awake() {
  if (!_battleController) _battleController = gameObject().GetComponentInParent<BattleController>(true);
}

void RadarController::Start() {
  cellsWithShips.clear();
  if (engine::Camera* cam = engine::Camera::main(runtime())) {
    // The size of the view is read once here, while CameraPosition reads the position at each use,
    // so flights follow a camera that has moved but not one whose size has changed.
    _camTrans = &cam->transform();
    _camHeight = cam->worldHeight();
    _camWidth = cam->worldWidth();
  }
  Invoke("SubscribeToButtons", kSubscribeDelay, [this] {
    Listen(BombButton::OnBombSelected, [this](int type) { ShowFlyAnim(type); });
    Listen(BombButton::OnBombDeselected, [this](int type) { HideFlyAnim(type); });
    Listen(BombingButton::OnBombSelected, [this](int type) { ShowFlyAnim(type); });
    Listen(BombingButton::OnBombDeselected, [this](int type) { HideFlyAnim(type); });
    Listen(GoldBombButton::OnBombSelected, [this](int type) { ShowFlyAnim(type); });
    Listen(GoldBombButton::OnBombDeselected, [this](int type) { HideFlyAnim(type); });
    // Looked up when the delay ends rather than in Start, so a battle system set in the meantime
    // is still heard.
    if (_battleController && _battleController->m_battleSystem) {
      Listen(_battleController->m_battleSystem->OnLoose, [this] { HideAllCellsWithShips(); });
      Listen(_battleController->m_battleSystem->OnWin, [this] { HideAllCellsWithShips(); });
    }
  });
}

// Without a camera the flights are laid out around the origin.
engine::Vec3 RadarController::CameraPosition() const { return _camTrans ? _camTrans->position() : engine::Vec3{}; }

void RadarController::PlaySound(const char* id) {
  if (MusicManager::Instance) MusicManager::Instance->PlayRadarSounds(id);
}

void RadarController::StopSound(const char* id) {
  if (MusicManager::Instance) MusicManager::Instance->StopRadarSounds(id);
}

// A quadratic Bezier curve: the three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25,
// so a control point 3 units off the middle of the straight line bends the path by 1.5 units.
engine::Vec3 RadarController::CalculateQuadraticPoints(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<engine::Vec3> RadarController::CreatePathQuadratic(engine::Vec3 start, engine::Vec3 middle,
                                                               engine::Vec3 end) const {
  std::vector<engine::Vec3> points;
  // At least one point, so that back() below is valid even if _numPoints is 0 or negative; the
  // path is then just its end.
  const int n = std::max(1, _numPoints);
  points.reserve(static_cast<std::size_t>(n));
  // Starts at 1 because the scout already stands at the start. With n = 4 the points lie at t =
  // 0.25, 0.5, 0.75 and 1.
  for (int i = 1; i <= n; ++i)
    points.push_back(CalculateQuadraticPoints(static_cast<float>(i) / static_cast<float>(n), start, middle, end));
  points.back() = end;
  return points;
}

void RadarController::PauseFly() {
  // Kills by target, so both the path and the scale tweens of the scout end and cannot pull
  // against the next flight.
  if (_fly) runtime().Module<engine::TweenManager>().Kill(engine::TweenTarget(&_fly->transform()));
}

void RadarController::SetFlyStartPosition() {
  if (!_fly) return;
  const engine::Vec3 cam = CameraPosition();
  // With the camera at x = 0 and a view 20 wide, the scout starts at x = -12, two units outside
  // the left edge.
  _fly->transform().SetPosition({cam.x - _camWidth / 2 - kEdgeMargin, cam.y, 0});
  _fly->transform().SetLocalScale({-0.25f, 0.25f, 0.25f});
  _fly->SetActive(true);
}

void RadarController::FlyAlong(engine::Vec3 to, engine::Vec3 bend, float duration, float delay, bool endsScan) {
  if (!_fly) return;
  // The curve is laid out now, even if the flight is delayed, so the scout must already be where
  // the flight begins. AnimateFly therefore calls this from the completion of its approach.
  const engine::Vec3 from = _fly->transform().position();
  const engine::Vec3 middle = (from + to) * 0.5f + bend;
  engine::Handle<engine::GameObject> fly(_fly);
  engine::Tween::Path(runtime(), _fly->transform(), CreatePathQuadratic(from, middle, to), duration)
      .SetDelay(delay)
      .OnComplete([this, fly, endsScan] {
        StopSound("wings");
        // Only the last flight of a scan clears the flags and frees the scout for the next
        // selection. The exit after a cancelled selection passes false, as HideDelayRoutine has
        // already cleared _isRadarSelected.
        if (endsScan) {
          _isRadarSelected = false;
          _isRadarInUse = false;
        }
        if (fly) fly->SetActive(false);
      });
}

void RadarController::MoveFlyToFirstPosition() {
  if (!_fly) return;
  const engine::Vec3 cam = CameraPosition();
  // The waiting place, up and to the left of the camera: a view 20 high gives 20 / 2.5 - 3 = 5
  // units above its centre.
  const engine::Vec3 wait{cam.x - 5, cam.y + _camHeight / 2.5f - 3, 0};
  const engine::Vec3 from = _fly->transform().position();
  const engine::Vec3 middle = (from + wait) * 0.5f + engine::Vec3{0, -3, 0};
  engine::Tween::Path(runtime(), _fly->transform(), CreatePathQuadratic(from, middle, wait), kArmTime);
  engine::Tween::Scale(runtime(), _fly->transform(), engine::Vec3{-0.5f, 0.5f, 1}, kArmTime);
}

void RadarController::MoveFlyToLastPosition() {
  if (!_fly) return;
  const engine::Vec3 cam = CameraPosition();
  engine::Tween::Scale(runtime(), _fly->transform(), kSmallScale, kArmTime);
  FlyAlong({cam.x, cam.y + _camHeight / 2 + kEdgeMargin, 0}, {2, -2, 0}, kArmTime, 0, false);
}

void RadarController::ShowFlyAnim(int type) {
  // A running scan owns the scout; a selection made meanwhile would pull it back to the edge of
  // the view.
  if (type != kRadarButtonNumber || _isRadarInUse) return;
  _isRadarSelected = true;
  PlaySound("surprised");
  PlaySound("wings");
  SetFlyStartPosition();
  PauseFly();
  MoveFlyToFirstPosition();
}

void RadarController::HideFlyAnim(int type) {
  // Besides the other weapons' numbers, this drops a deselection during a scan and one for which
  // no scout was brought in.
  if (type != kRadarButtonNumber || _isRadarInUse || !_isRadarSelected) return;
  HideDelayAnim();
}

void RadarController::HideDelayAnim() { StartCoroutine(HideDelayRoutine(), "HideDelayAnim"); }

engine::Routine RadarController::HideDelayRoutine() {
  // Firing the radar deselects its button in the frame the scan starts: the wait lets the scan
  // claim the scout first.
  co_await engine::Wait::Frame();
  if (_isRadarInUse) co_return;
  PlaySound("upset");
  _isRadarSelected = false;
  PauseFly();
  MoveFlyToLastPosition();
}

void RadarController::ShowRadar(CellKeeper* shootCell, const std::vector<CellKeeper*>& cells) {
  if (!shootCell) {
    runtime().log().Warning("Radar scan without an aimed cell");
    return;
  }
  // Claims the scout at once: HideDelayRoutine, waiting for the next frame, sees the flag and does
  // not send it away.
  _isRadarInUse = true;
  _shootCell = shootCell;
  _cellsWithShips = cells;
  AnimateFly(shootCell->transform().position());
  // The player's own scan also marks the ship cells; ShowEnemyRadar passes false and shows just
  // the scanned area.
  StartCoroutine(DelayForFlyPulse(true), "DelayForFlyPulse");
}

void RadarController::ShowEnemyRadar(CellKeeper* shootCell) {
  // The aimed cell comes from the other device: one the board does not have shows nothing.
  if (!shootCell) {
    runtime().log().Warning("Opponent's radar without an aimed cell on the board");
    return;
  }
  _shootCell = shootCell;
  _isRadarInUse = true;
  PlaySound("wings");
  // No selection has brought a scout in for the opponent's scan, so it is first put at the left
  // edge. ShowRadar instead lets it start from where it is waiting.
  SetFlyStartPosition();
  AnimateFly(shootCell->transform().position());
  StartCoroutine(DelayForFlyPulse(false), "DelayForFlyPulse");
}

void RadarController::AnimateFly(engine::Vec3 end) {
  if (!_fly) return;
  // The radar may be fired while the scout is still flying to its waiting place; that flight is
  // dropped so that it does not compete with the approach.
  PauseFly();
  if (auto* animator = _fly->GetComponentInChildren<engine::Animator>(true)) animator->Play(kFlyState);
  engine::Runtime& rt = runtime();
  engine::Tween::Scale(rt, _fly->transform(), kSmallScale, kApproach).SetDelay(kHover);
  // The departure is chained to the arrival, because FlyAlong takes the scout's position at the
  // time of the call as its start.
  engine::Tween::Move(rt, _fly->transform(), end, kApproach).SetDelay(kHover).OnComplete([this] {
    const engine::Vec3 cam = CameraPosition();
    FlyAlong({cam.x + _camWidth / 2 + kEdgeMargin, cam.y, 0}, {0, 3, 0}, kLeave, kLinger, true);
  });
}

engine::Routine RadarController::DelayForFlyPulse(bool showShips) {
  co_await engine::Wait::Seconds(kPulseDelay);
  PlaySound("spread");
  ShowRadarHighlightAnimation();
  if (showShips) ShowCellsWithShips();
}

void RadarController::ShowRadarHighlightAnimation() {
  if (!_shootCell) return;
  engine::Transform& cell = _shootCell->transform();
  const engine::Vec3 c = cell.position();
  for (engine::GameObject* effect : _radarParticles) {
    if (!effect) continue;
    engine::Transform& t = effect->transform();
    // Takes x and y from the aimed cell but keeps the effect's own depth.
    t.SetPosition({c.x, c.y, t.position().z});
    // Must follow the general placement above, which would otherwise move the square back from the
    // middle of the area to the aimed cell.
    if (effect->CompareTag(kSquareParticleTag)) SetSquareParticle(*effect);
    if (cell.parent()) t.SetParent(cell.parent(), true);
    // Set after the change of parent, so the effect takes on the scale of the board the cell
    // belongs to.
    t.SetLocalScale({1, 1, 1});
    effect->SetActive(true);
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleEffect>(true)) particles->Play();
  }
}

void RadarController::SetSquareParticle(engine::GameObject& effect) {
  if (!_shootCell) return;
  // Starting with the aimed cell keeps the area from ever being empty; neighbours without a view
  // are left out.
  std::vector<CellKeeper*> area{_shootCell};
  if (Cell* centre = _shootCell->m_cell)
    for (Cell* c : centre->RadarCell)
      if (c && c->cellKeeper) area.push_back(c->cellKeeper);
  engine::Vec3 lo = _shootCell->transform().position();
  engine::Vec3 hi = lo;
  for (CellKeeper* view : area) {
    const engine::Vec3 p = view->transform().position();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), lo.z};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), hi.z};
  }
  engine::Transform& t = effect.transform();
  // The middle of the area need not be the aimed cell: at an edge, with cells at x = 0 and 1 only,
  // it is 0.5.
  t.SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, t.position().z});
  // The bounds run between cell centres, so 1 is added for the half cells at both ends, taking a
  // cell as one unit wide. Centres from 2 to 4 cover 3 units, and 3 * 0.95 = 2.85 leaves a thin
  // border.
  if (auto* particles = effect.GetComponentInChildren<engine::ParticleEffect>(true))
    particles->emissionShapeScale = {(hi.x - lo.x + 1) * kSquareFill, (hi.y - lo.y + 1) * kSquareFill, 0};
}

void RadarController::ShowCellsWithShips() {
  engine::Runtime& rt = runtime();
  for (CellKeeper* view : _cellsWithShips) {
    // A cell that already carries a mark is passed over, so overlapping scans do not stack marks
    // on it.
    if (!view || view->ShipHint) continue;
    const engine::Vec3 at = view->transform().position() + engine::Vec3{0, 0, kMarkDepth};
    engine::GameObject* mark = rt.Instantiate(shipMarkTemplate, &view->gameObject(), at);
    engine::GameObject* blink = rt.Instantiate(blinkTemplate, &view->gameObject(), at);
    view->ShipHint = mark;
    view->ShipHintBlink = blink;
    if (!mark) continue;
    if (engine::SpriteRenderer* sprite = SpriteOf(*mark)) {
      // An empty list leaves the mark with its template's sprite.
      if (!_shipMarkSprites.empty())
        sprite->SetSprite(_shipMarkSprites[static_cast<std::size_t>(
            rt.random().Range(0, static_cast<int>(_shipMarkSprites.size())))]);
      // The fade runs from the template's own colour to opaque white, so the mark appears
      // gradually only if the template is transparent.
      WeaponViews::SpriteColorTo(rt, *sprite, engine::Color{1, 1, 1, 1}, kMarkFadeIn).SetDelay(kMarkFadeDelay);
    }
    // This list holds the marks made, for HideAllCellsWithShips; _cellsWithShips, with the
    // underscore, holds the cells a scan was given.
    cellsWithShips.push_back(mark);
  }
}

void RadarController::HideAllCellsWithShips() {
  // The marks are faded, not destroyed, so their cells keep ShipHint. A mark destroyed in the
  // meantime gives null through its handle and is skipped.
  for (const auto& mark : cellsWithShips)
    if (engine::GameObject* m = mark.get())
      if (engine::SpriteRenderer* sprite = SpriteOf(*m))
        WeaponViews::SpriteColorTo(runtime(), *sprite, {1, 1, 1, 0}, kMarkFadeOut);
}
