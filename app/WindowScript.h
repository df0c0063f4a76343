// A timed script of what a person does at the window: pointer, keys, window size, screenshots.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// One step of a window script, applied at the start of its frame (counted from 0), before the
// window's events of that frame are read; a screenshot is taken once that frame has been drawn.
// Pointer positions are window pixels, y down, as the window reports a mouse.
struct WindowStep {
  enum class Kind { PointerDown, PointerMove, PointerUp, BackKey, Text, Resize, Screenshot };
  long long frame = 0;
  Kind kind = Kind::PointerMove;
  int x = 0, y = 0;  // the pointer, or the window's new width and height
  std::string path;  // where a screenshot goes, or the text typed
};

struct WindowScript {
  std::vector<WindowStep> steps;  // in frame order; steps of one frame keep the file's order
};

// Reads a script: one step a line, "FRAME down X Y", "FRAME move X Y", "FRAME up X Y",
// "FRAME key back", "FRAME size W H" or "FRAME screenshot PATH"; blank lines and lines starting
// with '#' are skipped. Nothing, with the line and what is wrong in `error`, when a line is not
// one of these or the file cannot be read.
std::optional<WindowScript> ReadWindowScript(const std::string& path, std::string* error);
std::optional<WindowScript> ParseWindowScript(const std::string& text, std::string* error);

}  // namespace app
