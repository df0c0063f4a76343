/*
 * Plays the win badge's entrance each time it is enabled. OnEnable resets the light, plate and
 * text to their starting looks and starts their tweens, while the WaitForAnimation coroutine
 * brings in sound and particles later. Update turns the light once the coroutine has set
 * _canRotate.
 */
#include "battle/result/WinLoseBadge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "presentation/menus/UiTweens.h"
#include "shell/MusicManager.h"

void WinPopup::OnEnable() {
  engine::Runtime& rt = runtime();
  StartCoroutine(WaitForAnimation(), "WaitForAnimation");
  if (_light1) {
    _light1->color.a = 0;
    UiTweens::Alpha(rt, *_light1, 1, 3);
  }
  // Switched off here so that the coroutine's later activation starts from an inactive object.
  if (_particleOnWin) _particleOnWin->SetActive(false);
  if (_backImage) {
    engine::Transform* back = _backImage;
    // The plate's own size is scale 1: it pops from a tenth of it past full size and settles.
    back->SetLocalScale(engine::Vec3::One() * 0.1f);
    // The callback runs after OnEnable has returned, so it copies pointers instead of referring to
    // locals.
    engine::Runtime* r = &rt;
    engine::Tween::Scale(rt, *back, 1.2f, 0.4f).OnComplete([r, back] { engine::Tween::Scale(*r, *back, 1.f, 0.2f); });
  }
  if (_textBaget) {
    engine::Transform& t = _textBaget->transform();
    t.SetLocalScale(engine::Vec3::One() * 0.1f);
    _textBaget->SetActive(true);
    // The text swings around full size in shrinking steps, 0.8, 1.2, 0.9, 1.1, 1, over 4 * 0.2 +
    // 0.3 = 1.1 s.
    engine::Tween::NewSequence(rt)
        .Append(engine::Tween::Scale(rt, t, 0.8f, 0.2f))
        .Append(engine::Tween::Scale(rt, t, 1.2f, 0.2f))
        .Append(engine::Tween::Scale(rt, t, 0.9f, 0.2f))
        .Append(engine::Tween::Scale(rt, t, 1.1f, 0.2f))
        .Append(engine::Tween::Scale(rt, t, 1.f, 0.3f))
        .SetTarget(&t);
  }
}

engine::Routine WinPopup::WaitForAnimation() {
  _canRotate = true;
  co_await engine::Wait::Seconds(kSoundDelay);
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::Win);
  if (_particleOnWin) _particleOnWin->SetActive(true);
  co_await engine::Wait::Seconds(1.4);
}

void WinPopup::Update() {
  if (!_canRotate || !_light1) return;
  engine::Transform& t = _light1->transform();
  engine::Vec3 e = t.localEulerAngles();
  // Scaling by the frame time keeps the turning speed independent of the frame rate.
  e.z += kLightTurn * static_cast<float>(runtime().time().deltaTime);
  t.SetLocalEulerAngles(e);
}
