// The cell shock wave.
#include "presentation/effects/AnimationUtils.h"

#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// Plays a chain of scale tweens on a cell and, depending on the wave count, on its neighbours. The
// delay is the length of the first shrink, not a pause: with 0.25 the dip to 0.7 is reached at
// 0.45 s and the chain ends at 1.15 s.
void AnimationUtils::ScaleAnimation(engine::Transform& tr, float delay) {
  engine::Runtime& rt = tr.gameObject().runtime();
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::Scale(rt, tr, 0.9f, delay))
      .Append(engine::Tween::Scale(rt, tr, 0.7f, 0.2f))
      .Append(engine::Tween::Scale(rt, tr, 1.0f, 0.2f))
      .Append(engine::Tween::Scale(rt, tr, 0.8f, 0.2f))
      .Append(engine::Tween::Scale(rt, tr, 0.9f, 0.3f))
      .SetTarget(&tr);
}

void AnimationUtils::AnimateCell(CellKeeper* ck, float firstRowDelay, float secondRowDelay, int amountOfWaves) {
  if (!ck) return;
  ScaleAnimation(ck->transform(), 0);
  Cell* cell = ck->m_cell;
  // The neighbours are found through the cell, so a keeper without one pulses alone.
  if (!cell) return;
  if (amountOfWaves >= 2)
    for (Cell* n : cell->GetNonDiaganalCells())
      if (n && n->cellKeeper) ScaleAnimation(n->cellKeeper->transform(), firstRowDelay);
  if (amountOfWaves >= 3)
    for (Cell* n : cell->GetDiaganalCells())
      if (n && n->cellKeeper) ScaleAnimation(n->cellKeeper->transform(), secondRowDelay);
}
