// Flip-book animation: steps a sprite renderer through a list of sprite names.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class SpriteRenderer;

// Shows `frames` one after another on the SpriteRenderer of the same object, `frameTime` game
// seconds each, from the last frame back to the first when `loop`. An animation with no frames or
// a frame time of zero or less cannot advance, so it ends at once (showing its first frame, if
// any) instead of looping forever. `completed` is raised once whenever a run ends (never for a loop that can advance).
class SpriteSheetAnimation : public Component {
 public:
  std::vector<std::string> frames;
  float frameTime = 0.1f;
  bool loop = true;
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  int currentFrame() const { return frame_; }

  Event<> completed;
  std::string TypeName() const override { return "SpriteSheetAnimation"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show(int frame);
  void Finish();

  bool playing_ = false;
  int frame_ = 0;
  float elapsed_ = 0;
};

}  // namespace engine
