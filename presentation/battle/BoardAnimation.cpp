// The board intro.
#include "presentation/battle/BoardAnimation.h"

#include <algorithm>

#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/GameBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "presentation/effects/SpriteAnimation.h"

// Slides the board into view by shifting objects away from their resting places and tweening them
// home. TakeBoard copies the grid's cell views into _board, and the intros work on that copy; a
// missing cell or view stays as a null entry, so that positions still match grid indices. OnEnable
// takes the copy on its single run, while the other intros take it only when it is empty. Without
// a GameBoard or a grid the copy is empty and the loops over it do nothing.
void BoardAnimation::TakeBoard() {
  _board.clear();
  auto* board = gameObject().GetComponent<GameBoard>();
  const CellGrid* grid = board ? board->grid() : nullptr;
  if (!grid) return;
  sizeX_ = grid->sizeX();
  sizeY_ = grid->sizeY();
  for (Cell* c : grid->flat()) _board.push_back(c ? c->cellKeeper : nullptr);
}

// On a board 10 cells wide, (3, 2) is entry 3 + 10 * 2 = 23. Coordinates outside give null, which
// lets CircleWave run its squares over the edge without clipping them.
CellKeeper* BoardAnimation::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= sizeX_ || y >= sizeY_) return nullptr;
  return _board[static_cast<std::size_t>(x + sizeX_ * y)];
}

void BoardAnimation::MoveFrom(engine::Transform& t, float dy, float duration) {
  // The current position becomes the destination, so it must be read before the shift, and the
  // object has to be at rest when this is called.
  engine::Vec3 home = t.position();
  t.SetPosition(home + engine::Vec3{0, dy, 0});
  engine::Tween::Move(runtime(), t, home, duration).SetEase(engine::Ease::OutExpo);
}

void BoardAnimation::OnEnable() {
  if (_wasEnabled) return;
  _wasEnabled = true;
  if (hidePopupAppearance) hidePopupAppearance();
  TakeBoard();
  if (BackgroundForCookies) BackgroundForCookies->SetActive(false);
  if (shipBox) MoveFrom(shipBox->transform(), kDistance, kIntroTime);
  for (CellKeeper* ck : _board)
    if (ck) MoveFrom(ck->transform(), -kDistance, kIntroTime);
  if (BackgroundForCookies) {
    BackgroundForCookies->SetActive(true);
    MoveFrom(BackgroundForCookies->transform(), -kDistance, kIntroTime);
  }
  if (_avatar) _avatar->SetLocalScale({0, 0, 0});
}

void BoardAnimation::SetActiveBackCookies() {
  if (BackgroundForCookies) BackgroundForCookies->SetActive(true);
}

void BoardAnimation::VertAnim() {
  if (_board.empty()) TakeBoard();
  engine::Runtime& rt = runtime();
  for (CellKeeper* ck : _board)
    if (ck) MoveFrom(ck->transform(), kDistance, 1.5f);
  if (BackgroundForCookies) MoveFrom(BackgroundForCookies->transform(), -kDistance, 1.5f);
  // The length of a view's first scaling, which puts the views out of step: the first takes 1.2 s,
  // the 100th 1.2 + 99 * 0.005 = 1.695 s. Null entries add nothing.
  float d = 1.2f;
  for (CellKeeper* ck : _board) {
    if (!ck) continue;
    engine::Transform& t = ck->transform();
    engine::Tween::NewSequence(rt)
        .Append(engine::Tween::Scale(rt, t, 0.9f, d))
        .Append(engine::Tween::Scale(rt, t, 0.8f, 0.3f))
        .Append(engine::Tween::Scale(rt, t, 0.9f, 0.3f))
        .SetTarget(&t);
    d += 0.005f;
  }
}

void BoardAnimation::SimpleCirle() {
  if (_board.empty()) TakeBoard();
  // A 10 by 10 board gets centre (5, 5) and 6 steps; the last, i = 5, covers 0 to 9 both ways.
  StartCoroutine(CircleWave(sizeY_ / 2, sizeX_ / 2, sizeY_ / 2 + 1), "CircleWave");
  Invoke("SetActiveBackCookies", 2.2f, [this] { SetActiveBackCookies(); });
}

void BoardAnimation::CircleOf4() {
  if (_board.empty()) TakeBoard();
  StartCoroutine(CircleWave(3, 3, sizeY_ / 2 + 1), "CircleWave");
  StartCoroutine(CircleWave(sizeY_ / 2 + 3, 3, sizeY_ / 4 + 1), "CircleWave");
  StartCoroutine(CircleWave(sizeY_ / 2 + 3, sizeX_ / 2 + 3, sizeY_ / 4 + 1), "CircleWave");
  StartCoroutine(CircleWave(3, sizeX_ / 2 + 3, sizeY_ / 4 + 1), "CircleWave");
}

engine::Routine BoardAnimation::CircleWave(int centreX, int centreY, int steps) {
  for (CellKeeper* ck : _board)
    if (ck) ck->gameObject().SetActive(false);
  engine::Runtime& rt = runtime();
  for (int i = 0; i < steps; ++i) {
    // The upper bounds are exclusive: step 0 shows nothing and only waits, step 1 covers 2 by 2
    // cells, step i covers 2i by 2i, inner cells included.
    for (int x = centreX - i; x < centreX + i; ++x)
      for (int y = centreY - i; y < centreY + i; ++y) {
        CellKeeper* ck = At(x, y);
        if (!ck) continue;
        auto* frames = ck->gameObject().GetComponent<SpriteAnimation>();
        if (frames && frames->WasPlaying()) continue;
        ck->gameObject().SetActive(true);
        if (frames) frames->DontPlay();
        engine::Transform& t = ck->transform();
        t.SetLocalScale(engine::Vec3::One() * 0.1f);
        engine::Sequence seq = engine::Tween::NewSequence(rt);
        for (float s : {0.7f, 0.8f, 0.75f, 0.9f, 0.85f, 0.9f}) seq.Append(engine::Tween::Scale(rt, t, s, 0.2f));
        seq.SetTarget(&t);
      }
    co_await engine::Wait::Seconds(_speedOfCirleAnimation);
  }
}

engine::Routine BoardAnimation::IRandomAnimation() {
  if (_board.empty()) TakeBoard();
  std::vector<SpriteAnimation*> left;
  for (CellKeeper* ck : _board) {
    if (!ck) continue;
    if (auto* frames = ck->gameObject().GetComponent<SpriteAnimation>()) {
      // This pass prepares the views before any of them starts, so those still waiting their turn
      // are already reset.
      frames->SetFirstSprite();
      frames->DelatBetweenSprite = _animationSpeed;
      left.push_back(frames);
    }
  }
  // Four at a time; a board whose count is not a multiple of four plays the rest in the last step.
  while (!left.empty()) {
    for (int k = 0; k < 4 && !left.empty(); ++k) {
      int i = runtime().random().Range(0, static_cast<int>(left.size()));
      left[static_cast<std::size_t>(i)]->StartAnimationOnce();
      // Removing the drawn entry keeps a view from being started twice. 100 views take 25 steps,
      // about 2.5 s at the default _speedOfChange.
      left.erase(left.begin() + i);
    }
    co_await engine::Wait::Seconds(_speedOfChange);
  }
}
