// The pulsing refresh button.
#include "multiplayer/local/FakeLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "multiplayer/local/LocalNetworkMenu.h"

// Each frame the menu's list decides between counting on and hiding. The count keeps growing while
// the button shows, so the button stays until a game is listed or a press sets the count to 0.
void FakeLoader::Update() {
  if (!LocalNetworkMenu_) return;
  if (LocalNetworkMenu_->GetAmountOfButtons() == 0) {
    timeToShowBtn += static_cast<float>(runtime().time().deltaTime);
    if (timeToShowBtn > kShowAfter)
      Show();
    else
      Hide();
  } else {
    Hide();
    timeToShowBtn = 0;
  }
}

void FakeLoader::ButtonWasPressed() {
  if (LocalNetworkMenu_) LocalNetworkMenu_->Refresh();
  timeToShowBtn = 0;
}

void FakeLoader::Show() {
  // Update calls this on each frame past the limit; returning while active keeps the pulse from
  // restarting.
  if (!Btn || Btn->activeSelf()) return;
  Btn->SetActive(true);
  engine::Transform& t = Btn->transform();
  // The endless tween of an earlier showing must go before the scale is reset.
  runtime().Module<engine::TweenManager>().Kill(&t);
  t.SetLocalScale({1, 1, 1});
  engine::Tween::Scale(runtime(), t, kPulseScale, kPulseTime).SetLoops(-1, engine::LoopType::Yoyo);
}

void FakeLoader::Hide() {
  if (Btn && Btn->activeSelf()) Btn->SetActive(false);
}
