// The placeholders' widgets, made of the engine's UI elements.
#include "platform/local/PlaceholderWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

// Builds the placeholders' UI as game objects under a given parent. AddElement is the base step:
// it creates the object and copies a Placement onto its RectTransform. AddImage and AddLabel each
// add one visible component to such an element, and AddButton combines the two.
Placement Placement::Centered(engine::Vec2 size, engine::Vec2 position) {
  Placement p;
  p.size = size;
  p.position = position;
  return p;
}

// Anchors on opposite corners follow the parent's size, and the size then counts as a difference
// from it, so the default 100 × 100 has to be zeroed for an exact fit.
Placement Placement::Stretched() {
  Placement p;
  p.anchorMin = {0, 0};
  p.anchorMax = {1, 1};
  p.size = {0, 0};
  return p;
}

namespace placeholder_widgets {

engine::GameObject* AddElement(engine::GameObject& parent, const std::string& name, const Placement& placement) {
  engine::GameObject* go = parent.runtime().CreateGameObject(name, &parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchors(placement.anchorMin, placement.anchorMax);
  rect->SetPivot(placement.pivot);
  rect->SetSizeDelta(placement.size);
  rect->SetAnchoredPosition(placement.position);
  return go;
}

engine::Image* AddImage(engine::GameObject& parent, const std::string& name, const Placement& placement,
                        const std::string& sprite, engine::Color color) {
  auto* image = AddElement(parent, name, placement)->AddComponent<engine::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

engine::Text* AddLabel(engine::GameObject& parent, const std::string& name, const Placement& placement,
                       const std::string& text, int fontSize, engine::Color color, bool bold) {
  auto* label = AddElement(parent, name, placement)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->color = color;
  label->font = bold ? engine::kBoldFont : engine::kDefaultFont;
  label->alignment = engine::TextAlign::MiddleCenter;
  // AddButton lays a label over the whole button; if the text took taps, it would stand between
  // them and the image.
  label->raycastTarget = false;
  return label;
}

engine::Button* AddButton(engine::GameObject& parent, const std::string& name, const Placement& placement,
                          const std::string& sprite, const std::string& label, int fontSize) {
  engine::Image* image = AddImage(parent, name, placement, sprite);
  AddLabel(image->gameObject(), "Label", Placement::Stretched(), label, fontSize, engine::Color::Black(), true);
  // The Button joins the object that holds the image, so the returned component's gameObject is
  // the button's background, with the label as its child.
  return image->gameObject().AddComponent<engine::Button>();
}

}  // namespace placeholder_widgets

}  // namespace platform
