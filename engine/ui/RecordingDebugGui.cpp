// Recording the declared widgets of each frame.
#include "engine/ui/RecordingDebugGui.h"

namespace engine {

void RecordingDebugGui::BeginFrame() {
  current_.clear();
  depth_ = 0;
}

void RecordingDebugGui::EndFrame() {
  unbalanced_ = depth_;
  last_ = std::move(current_);
  current_.clear();
}

void RecordingDebugGui::Begin(Rect area) {
  ++depth_;
  current_.push_back({Widget::Kind::Begin, {}, area});
}

void RecordingDebugGui::End() {
  --depth_;
  current_.push_back({Widget::Kind::End, {}, {}});
}

bool RecordingDebugGui::Button(std::string_view label) {
  current_.push_back({Widget::Kind::Button, std::string(label), {}});
  auto it = clicks_.find(label);
  if (it == clicks_.end()) return false;
  clicks_.erase(it);
  return true;
}

void RecordingDebugGui::Label(std::string_view text) {
  current_.push_back({Widget::Kind::Label, std::string(text), {}});
}

void RecordingDebugGui::Box(std::string_view text, std::string_view image) {
  current_.push_back({Widget::Kind::Box, std::string(image.empty() ? text : image), {}});
}

bool RecordingDebugGui::HasButton(std::string_view label) const {
  for (const Widget& w : last_)
    if (w.kind == Widget::Kind::Button && w.text == label) return true;
  return false;
}

bool RecordingDebugGui::Shows(std::string_view part) const {
  for (const Widget& w : last_)
    if ((w.kind == Widget::Kind::Label || w.kind == Widget::Kind::Box) && w.text.find(part) != std::string::npos)
      return true;
  return false;
}

}  // namespace engine
