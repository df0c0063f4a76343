// The marks a cell view can be asked to show.
#pragma once

// The looks the board logic asks of a cell view (placement colours, shot marks). The view
// (CellKeeper) decides what each looks like; CellKeeper::VISUAL_EFFECT names this same enum.
enum class CellVisualEffect {
  FREE = 0,
  NOT_ALLOWED = 1,
  ALLOWED = 2,
  SHIP = 3,
  MISS = 4,
  AROUND_SINKED = 5,
  HIT = 6,
};
