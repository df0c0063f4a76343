// The cell shock wave: scale pulses on a cell and its neighbours.
#pragma once

namespace engine {
class Transform;
}
class CellKeeper;

// Pulses board cells so a landing reads as a small shock wave. Stateless: every pulse is one
// tween sequence on the transform, owned by its object, so it stops when the object goes.
class AnimationUtils {
 public:
  // To 0.9 over `delay`, then 0.7, 1.0, 0.8 (0.2 s each) and 0.9 in 0.3 s; ends at 0.9.
  static void ScaleAnimation(engine::Transform& tr, float delay);
  // The cell at once; with two waves or more its straight neighbours after firstRowDelay, with
  // three or more the diagonal ones after secondRowDelay. Cells beyond the edge are skipped.
  static void AnimateCell(CellKeeper* ck, float firstRowDelay, float secondRowDelay, int amountOfWaves);

  AnimationUtils() = delete;
};
