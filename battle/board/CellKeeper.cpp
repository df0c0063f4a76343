// The cell view's looks and effects.
#include "battle/board/CellKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/effects/AnimationUtils.h"

// Looks the renderer up on first need, since colour and hover calls may arrive before Start has
// run. It can stay null, so callers test it afterwards.
void CellKeeper::TakeRenderer() {
  if (!renderer_) renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
}

// Returns a reference into the pool, or to a static empty string that outlives the call; callers
// take empty to mean that the present sprite stays.
const std::string& CellKeeper::Draw(const std::vector<std::string>& pool) {
  static const std::string kNone;
  if (pool.empty()) return kNone;
  return pool[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(pool.size())))];
}

void CellKeeper::Start() {
  if (Crack) Crack->SetActive(false);
  TakeRenderer();
  if (!renderer_) return;
  // The colour FREE later goes back to; until Start runs, that is white.
  m_defaultColor = renderer_->propertyBlock().GetColor(engine::MaterialPropertyBlock::kColor, engine::Color::White());
  if (const std::string& sprite = Draw(randomSprites); !sprite.empty()) renderer_->SetSprite(sprite);
}

engine::Vec3 CellKeeper::WorldPosition() const { return transform().position(); }

void CellKeeper::SetColor(engine::Color color) {
  TakeRenderer();
  if (!renderer_) return;
  // The current block is read first and only kColor is changed, so other values set on the
  // renderer survive.
  engine::MaterialPropertyBlock block;
  renderer_->GetPropertyBlock(block);
  block.SetColor(engine::MaterialPropertyBlock::kColor, color);
  renderer_->SetPropertyBlock(block);
}

void CellKeeper::SetVisualEffect(VISUAL_EFFECT effect) {
  switch (effect) {
    case VISUAL_EFFECT::FREE:
      SetColor(m_defaultColor);
      if (Crack) Crack->SetActive(false);
      break;
    case VISUAL_EFFECT::NOT_ALLOWED:
      SetColor(kNotAllowedColor);
      break;
    case VISUAL_EFFECT::ALLOWED:
      SetColor(kAllowedColor);
      break;
    // Nothing is drawn for these two, and a mark shown earlier stays.
    case VISUAL_EFFECT::SHIP:
    case VISUAL_EFFECT::MISS:
      break;
    case VISUAL_EFFECT::AROUND_SINKED:
    case VISUAL_EFFECT::HIT:
      Break();
      break;
  }
}

void CellKeeper::Break() {
  if (!Crack) return;
  Crack->SetActive(false);
  if (auto* r = Crack->GetComponent<engine::SpriteRenderer>())
    if (const std::string& sprite = Draw(randomSpritesForCrack); !sprite.empty()) r->SetSprite(sprite);
  // Quarter turns are added to the present angle, so repeated breaks accumulate; a draw of 4 adds
  // 360 degrees and looks like 0.
  int turns = runtime().random().Range(0, 5);
  engine::Transform& crack = Crack->transform();
  // Tweens still running on the crack must stop before its angles are read and a new pulse starts.
  runtime().Module<engine::TweenManager>().Kill(&crack);
  engine::Vec3 angles = crack.localEulerAngles();
  angles.z += static_cast<float>(turns) * 90.f;
  crack.SetLocalEulerAngles(angles);
  Crack->SetActive(true);
  // The board's shared shock pulse, on the tile and on its crack.
  AnimationUtils::ScaleAnimation(transform(), 0);
  AnimationUtils::ScaleAnimation(crack, 0);
}

void CellKeeper::SetDelayedCrackActive() {
  Invoke("SetDelayedCrackActive", 2.f, [this] {
    // Crack is tested when the delay ends, not when the call is made. Unlike Break, this neither
    // turns nor pulses the crack.
    if (!Crack) return;
    if (auto* r = Crack->GetComponent<engine::SpriteRenderer>())
      if (const std::string& sprite = Draw(randomSpritesForCrack); !sprite.empty()) r->SetSprite(sprite);
    Crack->SetActive(true);
  });
}

void CellKeeper::BlowConfitieOnHit(engine::Vec3 scale, float delay) {
  engine::Runtime& rt = runtime();
  if (engine::GameObject* hint = ShipHint.get()) {
    engine::Handle<engine::GameObject> h(hint);
    if (auto* r = hint->GetComponent<engine::SpriteRenderer>()) {
      // The fade outlasts this call and the hint may be destroyed meanwhile, so the tween's
      // callbacks hold handles and test them instead of keeping raw pointers.
      engine::Handle<engine::SpriteRenderer> rh(r);
      engine::Tween::To<engine::Color>(
          rt, r, [rh] { return rh ? rh->color : engine::Color::White(); },
          [rh](engine::Color c) {
            if (rh) rh->color = c;
          },
          engine::Color{1, 1, 1, 0}, 0.7f)
          .OnComplete([&rt, h] {
            if (h) rt.Destroy(h.get());
          });
    } else {
      rt.Destroy(hint);
    }
  }
  if (engine::GameObject* blink = ShipHintBlink.get()) rt.Destroy(blink);
  // The burst reads scale_ when the delay ends, so a further call before then changes its size.
  scale_ = scale;
  Invoke("BlowConfitieOnHit", delay, [this] {
    engine::GameObject* made =
        runtime().Instantiate(confitieOnHit, nullptr, transform().position() + engine::Vec3{0, 0, 1});
    if (!made) return;
    made->transform().SetLocalScale(scale_);
    made->SetActive(true);
  });
}

namespace {

void CollectProjectiles(engine::Transform& t, std::vector<engine::GameObject*>& out) {
  for (engine::Transform* child : t.children()) {
    // A tagged child is listed and still searched, so nested projectiles are found at any depth.
    if (child->gameObject().CompareTag(CellKeeper::kProjectileTag)) out.push_back(&child->gameObject());
    CollectProjectiles(*child, out);
  }
}

}  // namespace

void CellKeeper::RemoveAllInsideBullets() {
  // Gathered first and destroyed after, so the child lists are not changed while they are being
  // walked.
  std::vector<engine::GameObject*> found;
  CollectProjectiles(transform(), found);
  for (engine::GameObject* go : found) runtime().Destroy(go, 5.0);
}

void CellKeeper::TweenSpriteColor(engine::Color to, float duration) {
  TakeRenderer();
  if (!renderer_) return;
  engine::SpriteRenderer* r = renderer_;
  tint_ = engine::Tween::To<engine::Color>(
      runtime(), r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, to, duration);
}

void CellKeeper::ShowSelectingAnimation() {
  TakeRenderer();
  engine::Runtime& rt = runtime();
  engine::Transform& t = transform();
  engine::Vec3 start = t.localScale();
  // Shrinking and regrowing take 0.7 s, the four swings 1.6 s and the return to level 0.2 s: 2.5 s
  // in all, ending at the starting scale and angle 0.
  engine::Sequence motion = engine::Tween::NewSequence(rt);
  motion.Append(engine::Tween::Scale(rt, t, start * 0.8f, 0.3f)).Append(engine::Tween::Scale(rt, t, start, 0.4f));
  for (int i = 0; i < 4; ++i)
    motion.Append(engine::Tween::LocalRotate(rt, t, {0, 0, 9}, 0.2f))
        .Append(engine::Tween::LocalRotate(rt, t, {0, 0, -9}, 0.2f));
  motion.Append(engine::Tween::LocalRotate(rt, t, {0, 0, 0}, 0.2f));
  if (!renderer_) return;
  engine::SpriteRenderer* r = renderer_;
  auto tint = [&rt, r](engine::Color to, float d) {
    return engine::Tween::To<engine::Color>(
        rt, r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, to, d);
  };
  // Runs beside the motion for 2.8 s, so the tint ends slightly later; OnRelease checks this
  // handle.
  selectingTint_ = engine::Tween::NewSequence(rt);
  selectingTint_.Append(tint(kHoverColor, 0.3f))
      .Append(tint(engine::Color::White(), 0.4f))
      .Append(tint(kHoverColor, 1.3f))
      .Append(tint(engine::Color::White(), 0.8f));
}

void CellKeeper::OnHover() {
  TakeRenderer();
  // Tints running on the renderer are finished before the hover_ test, so this happens on a
  // repeated hover too, while a new fade starts only once until OnRelease.
  if (renderer_) runtime().Module<engine::TweenManager>().Complete(renderer_);
  if (hover_) return;
  TweenSpriteColor(kHoverColor, 0.3f);
  hover_ = true;
}

void CellKeeper::OnRelease() {
  hover_ = false;
  // Every cell of the board is released at each turn; one that is white and not being tinted has
  // nothing to fade back from.
  TakeRenderer();
  // The colour alone is not enough: a hover fade that has just begun still shows white, and
  // returning then would let it run on to the hover colour.
  if (renderer_ && renderer_->color == engine::Color::White() && !tint_.IsActive() && !selectingTint_.IsActive())
    return;
  TweenSpriteColor(engine::Color::White(), 0.3f);
}
