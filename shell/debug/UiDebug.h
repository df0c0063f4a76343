// The developer overlay: the application's version, the frame rate and the debug flag.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
namespace platform {
class IDevice;
}

// A line of text in a corner of its scene: "Version: V|Nfps|DEBUG ON" (or OFF). The frame rate is
// the inverse of a smoothed frame time that moves a tenth of the way to each new (unscaled) frame
// time; until a frame time has been measured it reads 0, never a division by zero. One overlay
// per scene: a second one removes itself. The debug flag lives in the preferences as "IS_DEBUG"
// (1 or 0) and reads true only while an overlay exists in the loaded scenes.
class UiDebug : public engine::Component {
 public:
  static constexpr const char* kDebugKey = "IS_DEBUG";

  engine::Text* _debugText = nullptr;
  float deltaTime = 0;  // the smoothed frame time, seconds

  static bool IS_DEBUG(engine::Runtime& runtime);
  // Sets the flag and stores it at once.
  static void SetIS_DEBUG(engine::Runtime& runtime, bool value);

  std::string TypeName() const override { return "UiDebug"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Update() override;

 private:
  std::string Version() const;

  static inline bool is_debug = false;
  platform::IDevice* _device = nullptr;
  // What the line was last made from: it is made again only when one of them moved.
  long shownFps_ = -1;
  bool shownDebug_ = false;
  const engine::Text* shownOn_ = nullptr;
};
