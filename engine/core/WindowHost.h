// The game's window as the executable sees it: opened from a separately loaded module.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Runtime;

// What the main loop needs of a window, with nothing of the library behind it: the window back
// ends live in a module that only a run with a window loads, so a headless run never loads them.
// Attach installs the window's render, input, audio and overlay back ends into a runtime; Detach
// takes them out again before the runtime's objects go. The window closes when the host goes.
class WindowHost {
 public:
  struct Options {
    bool shapeCache = true;  // false: every shape rasterised every frame, as before the cache
    bool spinPacer = false;  // true: spin through the last millisecond of each frame, as before
  };

  virtual ~WindowHost() = default;
  virtual void Attach(Runtime& runtime) = 0;
  virtual void Detach(Runtime& runtime) = 0;
  // Polls the window's events; false once it was asked to close.
  virtual bool PumpEvents() = 0;
  // Sleeps until the next frame is due; the seconds since the previous call.
  virtual double PaceFrame() = 0;
  // One line on the frames drawn so far (median draw time, renderer).
  virtual std::string DrawReport() const = 0;
  // Puts the text on the desktop's clipboard; false when the desktop refused it.
  virtual bool SetClipboardText(const std::string& text) = 0;

  // Scripted input, queued on the window's own event queue as a person's mouse and keys would
  // cause it, so the next PumpEvents reads it through the same window input. Window pixels.
  enum class PointerStep { Down, Move, Up };
  virtual void QueuePointer(PointerStep step, int x, int y) = 0;  // the left mouse button
  virtual void QueueBackKey() = 0;
  // Typed text, as the keyboard's text input reports it.
  virtual void QueueText(const std::string& text) = 0;
  virtual void Resize(int width, int height) = 0;
};

// The module's one entry point, looked up by this name once the module is loaded. It returns the
// host, or null with the reason in `error`.
using OpenWindowFunction = WindowHost* (*)(const WindowHost::Options& options, std::string* error);
inline constexpr const char* kOpenWindowSymbol = "tuvrik_open_window";

}  // namespace engine
