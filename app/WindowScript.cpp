// Reading window scripts.
#include "app/WindowScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace app {

namespace {

// Turns script text into steps sorted by frame, the order WindowScriptPlayer's cursors depend on.
// ReadWindowScript loads the file and hands its text to ParseWindowScript, which gives ParseLine
// each line that is neither blank nor a comment. The first bad line ends the reading: the steps so
// far are dropped and the file's path is put before the message.
constexpr int kMaxWindowSide = 8192;  // pixels; a bigger window is a typing mistake

bool Fail(std::string* error, int line, const std::string& what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return false;
}

// Fills step as it reads, so after a false return step may be half set and must be dropped.
bool ParseLine(const std::string& text, int line, WindowStep& step, std::string* error) {
  std::istringstream in(text);
  std::string action;
  // A number too big for long long fails the extraction and is refused like a word.
  if (!(in >> step.frame) || step.frame < 0) return Fail(error, line, "a step starts with its frame number");
  if (!(in >> action)) return Fail(error, line, "no action after the frame number");
  using Kind = WindowStep::Kind;
  if (action == "down" || action == "move" || action == "up") {
    step.kind = action == "down" ? Kind::PointerDown : action == "move" ? Kind::PointerMove : Kind::PointerUp;
    if (!(in >> step.x >> step.y)) return Fail(error, line, action + " needs the pointer's X and Y");
  } else if (action == "key") {
    std::string key;
    if (!(in >> key) || key != "back") return Fail(error, line, "the one key is back");
    step.kind = Kind::BackKey;
  } else if (action == "type") {
    step.kind = Kind::Text;
    // Reads one word, so "5 type hello world" is refused by the leftover check below with
    // "unexpected 'world'".
    if (!(in >> step.path)) return Fail(error, line, "type needs the text to type (no blanks)");
  } else if (action == "size") {
    step.kind = Kind::Resize;
    if (!(in >> step.x >> step.y) || step.x < 1 || step.y < 1 || step.x > kMaxWindowSide || step.y > kMaxWindowSide)
      return Fail(error, line, "size needs a width and height in pixels");
  } else if (action == "screenshot") {
    step.kind = Kind::Screenshot;
    // Takes the rest of the line, so the path may hold blanks, trailing ones included; nothing can
    // be left over to check.
    std::getline(in >> std::ws, step.path);
    if (step.path.empty()) return Fail(error, line, "screenshot needs a file path");
    return true;
  } else {
    return Fail(error, line, "unknown action '" + action + "'");
  }
  std::string rest;
  if (in >> rest) return Fail(error, line, "unexpected '" + rest + "'");
  return true;
}

}  // namespace

std::optional<WindowScript> ParseWindowScript(const std::string& text, std::string* error) {
  WindowScript script;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    const auto first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') continue;
    // Without this, a file with CRLF line ends would put the '\r' into a screenshot's path. The
    // skip above ensures raw is not empty here.
    if (raw.back() == '\r') raw.pop_back();
    WindowStep step;
    if (!ParseLine(raw, line, step, error)) return std::nullopt;
    script.steps.push_back(std::move(step));
  }
  // Must be stable: a down and an up both at frame 5 would otherwise be free to swap.
  std::stable_sort(script.steps.begin(), script.steps.end(),
                   [](const WindowStep& a, const WindowStep& b) { return a.frame < b.frame; });
  return script;
}

std::optional<WindowScript> ReadWindowScript(const std::string& path, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file sets text's failbit, but str() still gives an empty string, which parses to a
  // script without steps.
  text << file.rdbuf();
  std::optional<WindowScript> script = ParseWindowScript(text.str(), error);
  if (!script && error) *error = path + ": " + *error;
  return script;
}

}  // namespace app
