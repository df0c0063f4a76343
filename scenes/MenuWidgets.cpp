// Menu building blocks.
#include "scenes/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventTrigger.h"
#include "presentation/menus/ButtonAnimation.h"
#include "shell/localisation/LocalitionGuiText.h"

namespace scenes {

namespace pw = platform::placeholder_widgets;

// Builds on the plain placeholder widgets and adds translation and click feedback to them. A label
// is made with its fallback text first, and Localise then attaches the component that follows the
// text id. MenuButton does the same for its inner label and wires pointer events to a
// ButtonAnimation. MakePopup returns both of its halves inactive, so whoever asks for a popup also
// has to show it.
engine::GameObject* MakeCanvasObject(engine::Runtime& runtime, const std::string& name, int sortingOrder,
                                     engine::GameObject* parent) {
  engine::GameObject* go = runtime.CreateGameObject(name, parent);
  go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return go;
}

// A null label is ignored, which lets MenuButton pass on the result of its component lookup
// unchecked.
void Localise(engine::Text* label, const std::string& textId) {
  if (label) label->gameObject().AddComponent<Localisation::UI::LocalitionGuiText>(textId);
}

engine::Text* LocalisedLabel(engine::GameObject& parent, const std::string& name, const Placement& placement,
                             const std::string& textId, const std::string& fallback, int fontSize,
                             engine::Color color, bool bold) {
  engine::Text* label = pw::AddLabel(parent, name, placement, fallback, fontSize, color, bold);
  Localise(label, textId);
  return label;
}

engine::Button* MenuButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                           const std::string& sprite, const std::string& textId, const std::string& fallback,
                           int fontSize) {
  engine::Button* button = pw::AddButton(parent, name, placement, sprite, fallback, fontSize);
  engine::GameObject& go = button->gameObject();
  if (auto* label = go.transform().Find("Label"); label && !textId.empty()) Localise(label->gameObject().GetComponent<engine::Text>(), textId);
  // The squash of the feedback replaces the button's own press shrink.
  button->pressedScale = 1;
  auto* feedback = go.AddComponent<ButtonAnimation>();
  auto* trigger = go.AddComponent<engine::UiEventTrigger>();
  // The callbacks hold a handle and test it on each call, so an event that arrives after the
  // animation is gone does nothing.
  engine::Handle<ButtonAnimation> anim(feedback);
  trigger->onPointerEnter.Add([anim](const engine::PointerEventData&) {
    if (anim) anim->OnHover();
  });
  trigger->onPointerExit.Add([anim](const engine::PointerEventData&) {
    if (anim) anim->OnReleaseHover();
  });
  button->onClick.Add([anim] {
    if (anim) anim->OnClick();
  });
  return button;
}

PopupParts MakePopup(engine::GameObject& parent, const std::string& name, engine::Vec2 panelSize) {
  PopupParts parts;
  // The backdrop is created before the panel, so it is the earlier sibling and is drawn beneath
  // it. For the name "PinChoose" the two objects are called "PinChooseFade" and "PinChoose". The
  // backdrop's colour starts fully transparent.
  parts.fade = &pw::AddImage(parent, name + "Fade", Placement::Stretched(), "white", {0, 0, 0, 0})->gameObject();
  parts.panel = &pw::AddImage(parent, name, Placement::Centered(panelSize), "popup_panel")->gameObject();
  parts.panel->AddComponent<engine::CanvasGroup>();
  parts.fade->SetActive(false);
  parts.panel->SetActive(false);
  return parts;
}

}  // namespace scenes
