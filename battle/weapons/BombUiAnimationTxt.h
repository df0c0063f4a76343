// A text of the weapon panel that pops and fades.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

// Hidden while idle; PlayAnimation shows the text fully opaque, scales the component's object to
// 1.4 and back to 1 (0.3 s each) and fades the text out over 0.4 s during the way back. A pop
// that is still running is first completed at once.
class BombUiAnimationTxt : public engine::Component {
 public:
  engine::Text* Text = nullptr;
  engine::Sequence _seq;

  void PlayAnimation();

  std::string TypeName() const override { return "BombUiAnimationTxt"; }

 protected:
  void OnEnable() override;
};
