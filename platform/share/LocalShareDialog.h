// The share dialog of the desktop: the text goes to the clipboard and is shown, so the player can paste it anywhere.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "platform/share/IShareDialog.h"

namespace engine {
class GameObject;
class Runtime;
class Text;
}  // namespace engine

namespace platform {

// A desktop has no system chooser: sharing puts the text on the clipboard (when the run has one,
// the window's) and shows it in a small panel of its own above the game, with a close button; a
// headless run writes one log line with the text instead, as its only way to hand it on.
class LocalShareDialog final : public IShareDialog {
 public:
  using Clipboard = std::function<bool(const std::string& text)>;

  // `clipboard` empty: no clipboard and no panel (a headless run).
  LocalShareDialog(engine::Runtime& runtime, Clipboard clipboard);
  ~LocalShareDialog() override;

  void ShareText(const std::string& text) override;

  // The panel's text and whether it is shown (tests).
  bool Showing() const;
  std::string ShownText() const;

 private:
  engine::Runtime& runtime_;
  Clipboard clipboard_;
};

}  // namespace platform
