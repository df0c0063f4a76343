// Drop-downs: the chosen value, its caption and the list built when it opens.
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownRow.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::Set(int index, bool notify) {
  if (options.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
  if (index == value_) return;
  value_ = index;
  RefreshShownValue();
  if (notify) onValueChanged.Raise(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& t : texts) options.push_back({t, {}});
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const bool any = !options.empty();
  if (any) value_ = std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
  const OptionData none;
  const OptionData& shown = any ? options[static_cast<std::size_t>(value_)] : none;
  if (Text* t = captionText.get()) t->text = shown.text;
  if (Image* i = captionImage.get()) {
    i->sprite = shown.image;
    i->SetEnabled(!shown.image.empty());
  }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable() && !IsExpanded()) Show();
}

void Dropdown::Choose(int index) {
  Hide();
  SetValue(index);
}

std::vector<GameObject*> Dropdown::ShownRows() const {
  std::vector<GameObject*> out;
  for (const auto& h : rows_)
    if (GameObject* go = h.get()) out.push_back(go);
  return out;
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty()) return;
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  Canvas* canvas = own ? own->rootCanvas() : nullptr;
  if (!canvas) {
    runtime().log().Warning("Dropdown '" + name() + "' is not under a canvas; its list cannot open");
    return;
  }
  Runtime& r = runtime();
  GameObject* root = &canvas->gameObject();
  RectTransform& rootRect = canvas->rectTransform();
  const float scale = std::max(rootRect.pixelScale().y, 1e-6f);
  const Rect at = own->screenRect();
  const float height = rowHeight > 0 ? rowHeight : at.height / scale;
  const int count = static_cast<int>(options.size());
  const int visible = std::clamp(maxVisibleRows, 1, count);
  const float listHeight = static_cast<float>(visible) * height;
  const bool below = at.y - listHeight * scale >= 0;

  // A transparent backdrop over the whole canvas catches the tap that closes the list.
  GameObject* blocker = r.CreateGameObject("Dropdown Blocker", root);
  blocker->AddComponent<RectTransform>()->Stretch();
  blocker->AddComponent<Image>()->color = Color::Clear();
  blocker->AddComponent<DropdownRow>(this, -1);
  blocker_ = blocker;

  GameObject* list = r.CreateGameObject("Dropdown List", root);
  auto* listRect = list->AddComponent<RectTransform>();
  listRect->SetPivot(below ? Vec2{0, 1} : Vec2{0, 0});
  listRect->SetSizeDelta({at.width / scale, listHeight});
  listRect->SetAnchoredPosition(rootRect.ScreenToLocal(below ? Vec2{at.x, at.y} : Vec2{at.x, at.y + at.height}));
  auto* listImage = list->AddComponent<Image>();
  listImage->sprite = listSprite;
  listImage->color = listColor;
  list->AddComponent<Mask>();
  auto* scroll = list->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  list_ = list;

  GameObject* content = r.CreateGameObject("Content", list);
  auto* contentRect = content->AddComponent<RectTransform>();
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0.5f, 1});
  contentRect->SetSizeDelta({0, static_cast<float>(count) * height});
  scroll->content = contentRect;
  scroll->viewport = listRect;

  const Text* caption = captionText.get();
  rows_.clear();
  for (int i = 0; i < count; ++i) {
    const OptionData& option = options[static_cast<std::size_t>(i)];
    GameObject* row = r.CreateGameObject("Item " + std::to_string(i) + ": " + option.text, content);
    auto* rowRect = row->AddComponent<RectTransform>();
    rowRect->SetAnchors({0, 1}, {1, 1});
    rowRect->SetPivot({0.5f, 1});
    rowRect->SetSizeDelta({0, height});
    rowRect->SetAnchoredPosition({0, -static_cast<float>(i) * height});
    auto* rowImage = row->AddComponent<Image>();
    rowImage->sprite = rowSprite;
    rowImage->color = i == value_ ? chosenRowColor : rowColor;
    row->AddComponent<DropdownRow>(this, i);

    GameObject* label = r.CreateGameObject("Label", row);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->Stretch();
    labelRect->SetSizeDelta({-20, 0});
    auto* text = label->AddComponent<Text>();
    text->text = option.text;
    if (caption) {
      text->font = caption->font;
      text->fontSize = caption->fontSize;
    }
    text->color = rowTextColor;
    text->alignment = TextAlign::MiddleLeft;
    text->raycastTarget = false;
    rows_.push_back(row);
  }
  // The chosen row is scrolled into view.
  if (value_ >= visible) contentRect->SetAnchoredPosition({0, static_cast<float>(value_ - visible + 1) * height});
}

void Dropdown::Hide() {
  if (GameObject* list = list_.get()) runtime().Destroy(list);
  if (GameObject* blocker = blocker_.get()) runtime().Destroy(blocker);
  list_.reset();
  blocker_.reset();
  rows_.clear();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine
