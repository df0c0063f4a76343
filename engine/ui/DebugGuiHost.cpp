// The developer overlay's frame: open, let the listeners declare widgets, close.
#include "engine/ui/DebugGuiHost.h"

#include <exception>
#include <string>

#include "engine/core/Runtime.h"

namespace engine {

DebugGuiHost::DebugGuiHost(Runtime& runtime) : runtime_(runtime) {
  step_ = runtime.renderStep.Subscribe([this] { RunFrame(); });
}

DebugGui& DebugGuiHost::current() { return backend_ ? static_cast<DebugGui&>(*backend_) : recording_; }

void DebugGuiHost::RunFrame() {
  if (backend_)
    backend_->NewFrame();
  else
    recording_.BeginFrame();
  try {
    onGui.Raise(current());
  } catch (const std::exception& e) {
    runtime_.log().Error(std::string("Exception in the debug interface: ") + e.what());
  }
  if (backend_)
    backend_->EndFrame();
  else
    recording_.EndFrame();
}

}  // namespace engine
