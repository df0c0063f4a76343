// A text of the weapon panel that pops and fades.
#include "battle/weapons/BombUiAnimationTxt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

void BombUiAnimationTxt::OnEnable() {
  if (Text) Text->SetEnabled(false);
}

void BombUiAnimationTxt::PlayAnimation() {
  if (_seq.IsActive()) _seq.Complete();
  engine::Runtime& rt = runtime();
  _seq = engine::Tween::NewSequence(rt);
  _seq.SetTarget(this);
  _seq.Append(engine::Tween::Scale(rt, transform(), 1.4f, 0.3f));
  _seq.Append(engine::Tween::Scale(rt, transform(), 1.f, 0.3f));
  if (!Text) return;
  Text->SetEnabled(true);
  Text->color.a = 1;
  // Keyed by the text, the fade stops without touching it once it is destroyed.
  engine::Text* text = Text;
  _seq.Join(engine::Tween::To<float>(
      rt, text, [text] { return text->color.a; }, [text](float a) { text->color.a = a; }, 0.f, 0.4f));
}
