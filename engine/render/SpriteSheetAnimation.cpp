// Stepping a sprite renderer through its frames.
#include "engine/render/SpriteSheetAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// Derives the frame from the elapsed game time and shows it by name on the object's
// SpriteRenderer. Play restarts from the first frame and Update advances it; runs that end by
// themselves pass through Finish, which raises `completed`, while Stop raises nothing.
void SpriteSheetAnimation::Start() {
  if (playOnAwake && !playing_) Play();
}

void SpriteSheetAnimation::Play() {
  frame_ = 0;
  elapsed_ = 0;
  if (!frames.empty()) Show(0);
  if (frames.empty() || !(frameTime > 0)) {
    Finish();
    return;
  }
  playing_ = true;
}

void SpriteSheetAnimation::Stop() { playing_ = false; }

void SpriteSheetAnimation::Update() {
  if (!playing_) return;
  if (frames.empty() || !(frameTime > 0)) {  // changed while running
    Finish();
    return;
  }
  elapsed_ += static_cast<float>(runtime().time().deltaTime);
  // Whole frames passed, computed rather than counted so a tiny frame time cannot spin.
  double index = std::floor(static_cast<double>(elapsed_) / frameTime);
  auto n = static_cast<double>(frames.size());
  if (index < n) {
    Show(static_cast<int>(index));
  } else if (loop) {
    // Keeps the time left over from the finished loops: with 4 frames of 0.1, a time of 0.45 wraps
    // to 0.05 and index 4 to frame 0.
    elapsed_ = static_cast<float>(std::fmod(static_cast<double>(elapsed_), n * frameTime));
    Show(static_cast<int>(std::fmod(index, n)));
  } else {
    Show(static_cast<int>(frames.size()) - 1);
    Finish();
  }
}

void SpriteSheetAnimation::Show(int frame) {
  frame_ = frame;
  if (auto* r = gameObject().GetComponent<SpriteRenderer>()) {
    // Setting the same name again would needlessly drop the renderer's resolved sprite.
    if (r->spriteName() != frames[static_cast<std::size_t>(frame)])
      r->SetSprite(frames[static_cast<std::size_t>(frame)]);
  }
}

void SpriteSheetAnimation::Finish() {
  // Cleared before the event, so a handler that calls Play keeps its new run.
  playing_ = false;
  completed.Raise();
}

}  // namespace engine
