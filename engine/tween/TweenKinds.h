// The small choices a tween is built with: how it loops, how it turns, how a path bends.
#pragma once

namespace engine {

// What a tween does at the end of each cycle when it loops.
enum class LoopType {
  Restart,      // jumps back to the start value and plays again
  Yoyo,         // plays backwards to the start, then forwards again, ...
  Incremental,  // each cycle goes on from where the last one ended (a move of 2 moves 2 more)
};

// How a rotation tween reads its end angles.
enum class RotateMode {
  Shortest,   // each axis takes the shorter way round (350 to 10 goes through 0, not 180)
  Beyond360,  // the angles as given: 0 to 720 spins twice
};

// How the points of a path tween are joined.
enum class PathType {
  Linear,           // straight segments through every point
  QuadraticBezier,  // points come in pairs (control point, end point); a lone last point is a straight segment
};

}  // namespace engine
