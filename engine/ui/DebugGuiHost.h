// Runs the developer overlay's immediate-mode interface once per rendered frame.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/RecordingDebugGui.h"

namespace engine {

class Runtime;

// A runtime module. In every render step it opens a frame of the current interface, raises
// `onGui` with it so overlay components declare their widgets, and closes the frame. Headless it
// is a RecordingDebugGui; the window back end installs its own (drawn on top of the game). A
// listener that throws is logged and the frame still closes.
class DebugGuiHost {
 public:
  // What a window back end plugs in: frame hooks around the widgets.
  class Backend : public DebugGui {
   public:
    virtual void NewFrame() = 0;
    virtual void EndFrame() = 0;
  };

  explicit DebugGuiHost(Runtime& runtime);
  DebugGuiHost(const DebugGuiHost&) = delete;
  DebugGuiHost& operator=(const DebugGuiHost&) = delete;

  Event<DebugGui&> onGui;

  // Null goes back to the recording interface. The back end must outlive its installation.
  void SetBackend(Backend* backend) { backend_ = backend; }
  RecordingDebugGui& recording() { return recording_; }
  DebugGui& current();

  // One frame of the interface (the render step calls it).
  void RunFrame();

 private:
  Runtime& runtime_;
  RecordingDebugGui recording_;
  Backend* backend_ = nullptr;
  Subscription step_;
};

}  // namespace engine
