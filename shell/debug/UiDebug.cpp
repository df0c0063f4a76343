// The developer overlay.
#include "shell/debug/UiDebug.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/Text.h"
#include "platform/device/ApplicationVersion.h"
#include "platform/device/IDevice.h"

namespace {
// Keeps a status line up to date from the version, the frame time and the debug flag. Awake either
// removes a surplus overlay or loads the flag and writes a first line; Update then refreshes the
// line. The flag is static, so overlays in different scenes share it.
constexpr float kSmoothing = 0.1f;  // share of each new frame time taken into the smoothed one
}  // namespace

bool UiDebug::IS_DEBUG(engine::Runtime& runtime) { return is_debug && runtime.FindObjectOfType<UiDebug>() != nullptr; }

void UiDebug::SetIS_DEBUG(engine::Runtime& runtime, bool value) {
  is_debug = value;
  runtime.preferences().SetInt(kDebugKey, value ? 1 : 0);
}

void UiDebug::Inject(engine::Injector& injector) { _device = injector.TryResolve<platform::IDevice>(); }

std::string UiDebug::Version() const {
  return _device ? _device->ApplicationVersion() : std::string(platform::kApplicationVersion);
}

void UiDebug::Awake() {
  // The surplus overlay returns before it touches the flag or the text.
  for (UiDebug* other : runtime().FindObjectsOfType<UiDebug>(true))
    if (other != this && other->gameObject().scene() == gameObject().scene()) {
      runtime().Destroy(&gameObject());
      return;
    }
  is_debug = runtime().preferences().GetInt(kDebugKey, 0) == 1;
  if (_debugText) _debugText->text = "Version: " + Version();
}

void UiDebug::Update() {
  // Starts from 0, so the rate reads high at first: with steady 0.02 s frames the smoothed time
  // goes 0.002, 0.0038 and on, showing 500, then 263, and settling towards 50.
  deltaTime += (static_cast<float>(runtime().time().unscaledDeltaTime) - deltaTime) * kSmoothing;
  if (!_debugText) return;
  const long fps = deltaTime > 0 ? std::lround(1.0 / deltaTime) : 0;
  const bool debug = IS_DEBUG(runtime());
  // shownFps_ starts at -1, which no computed rate equals, so the first pass always builds the
  // line.
  if (fps == shownFps_ && debug == shownDebug_ && _debugText == shownOn_) return;
  shownFps_ = fps;
  shownDebug_ = debug;
  shownOn_ = _debugText;
  std::string line = "Version: " + Version() + "|" + std::to_string(fps) + "fps|" +
                     (debug ? "DEBUG ON" : "DEBUG OFF");
  // The text is drawn anew only when it changes.
  if (line != _debugText->text) _debugText->text = std::move(line);
}
