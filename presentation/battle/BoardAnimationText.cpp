// The floating points text.
#include "presentation/battle/BoardAnimationText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// Places the text at pos plus _offset and runs one sequence on it: three scalings of 0.2 s, then a
// 1 s rise whose first half carries the shrink and the fade, 0.6 + 1 = 1.6 s. The object is
// destroyed at the end, so a copy serves for one start only.
void BoardAnimationText::StartAnimation(const std::string& txt, engine::Vec3 pos) {
  engine::Runtime& rt = runtime();
  engine::Transform& t = transform();
  if (Text) Text->text = txt;
  t.SetPosition(pos + _offset);
  // Read before the scale is zeroed, since the pop grows back to it.
  engine::Vec3 s = t.localScale();
  t.SetLocalScale({0, 0, 0});
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.Append(engine::Tween::Scale(rt, t, s, 0.2f))
      .Append(engine::Tween::Scale(rt, t, s - engine::Vec3::One() * 0.01f, 0.2f))
      .Append(engine::Tween::Scale(rt, t, s - engine::Vec3::One() * 0.005f, 0.2f))
      .Append(engine::Tween::MoveY(rt, t, pos.y + _offset.y + _rise, 1.f))
      .Join(engine::Tween::Scale(rt, t, 0.f, 0.5f));
  if (engine::Text* label = Text) {
    engine::Handle<engine::Text> h(label);
    seq.Join(engine::Tween::To<float>(
        rt, label, [h] { return h ? h->color.a : 0.f; },
        [h](float a) {
          if (h) h->color.a = a;
        },
        0.f, 0.5f));
  }
  engine::Handle<engine::GameObject> self(&gameObject());
  seq.OnComplete([&rt, self] {
       if (self) rt.Destroy(self.get());
     })
      .SetTarget(&t);
}
