// The headless debug interface: records what was declared, clicks buttons on request.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/DebugGui.h"

namespace engine {

// Keeps the widgets of the last drawn frame for tests to read, and answers true from Button for
// a label a test asked to click (once, in the next frame that declares it).
class RecordingDebugGui final : public DebugGui {
 public:
  struct Widget {
    enum class Kind { Begin, End, Button, Label, Box };
    Kind kind;
    std::string text;
    Rect area;  // Begin only
  };

  void Begin(Rect area) override;
  void End() override;
  bool Button(std::string_view label) override;
  void Label(std::string_view text) override;
  void Box(std::string_view text, std::string_view image = {}) override;

  // Frame bookkeeping (the host calls these around each frame).
  void BeginFrame();
  void EndFrame();

  void Click(std::string label) { clicks_.insert(std::move(label)); }
  const std::vector<Widget>& lastFrame() const { return last_; }
  bool HasButton(std::string_view label) const;
  // A label or box whose text contains `part`.
  bool Shows(std::string_view part) const;
  // Begin/End pairs that did not match in the last frame (a faulty overlay).
  int unbalanced() const { return unbalanced_; }

 private:
  std::vector<Widget> current_;
  std::vector<Widget> last_;
  std::set<std::string, std::less<>> clicks_;
  int depth_ = 0;
  int unbalanced_ = 0;
};

}  // namespace engine
