// The text components of the text table.
#include "shell/localisation/LocalitionGuiText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/localisation/LocalisationTool.h"

namespace Localisation::UI {

// Fills text widgets from the published table when their components are enabled. LocalitionGuiText
// goes through LocalisationTool, which leaves the widget alone on a miss, while the other two
// components read LocalisationConfig::Instance themselves. UpdateText relies on the widget that
// OnEnable looked up and does nothing before that. RefreshAll reaches LocalitionGuiText only, so
// after a language change the others keep their old look until updated or enabled again.
void LocalitionGuiText::OnEnable() {
  _txt = gameObject().GetComponent<engine::Text>();
  UpdateText();
}

void LocalitionGuiText::UpdateText() { LocalisationTool::UpdateTextGUI(_textId, _txt); }

void LocalitionGuiText::RefreshAll(engine::Runtime& runtime) {
  // Inactive ones can be passed over, since OnEnable updates them when they come back.
  for (LocalitionGuiText* text : runtime.FindObjectsOfType<LocalitionGuiText>())
    if (text->isActiveAndEnabled()) text->UpdateText();
}

void LocalitionGuiTextDoubleText::OnEnable() {
  _txt = gameObject().GetComponent<engine::Text>();
  UpdateText();
}

void LocalitionGuiTextDoubleText::UpdateText() {
  LocalisationConfig* table = LocalisationConfig::Instance;
  if (!table || !_txt) return;
  std::string font;
  std::string first = table->GetText(_textId1, font);
  // Overwrites the font of the first look-up even when this id is missing; the button font is then
  // used.
  std::string second = table->GetText(_textId2, font);
  _txt->text = first + "\n" + second;
  _txt->font = font;
}

void LocalisationGuiOnlyFont::OnEnable() {
  LocalisationConfig* table = LocalisationConfig::Instance;
  auto* txt = gameObject().GetComponent<engine::Text>();
  if (!table || !txt) return;
  if (IsText) txt->font = table->GetTextFont();
  if (IsButton) txt->font = table->GetButtonFont();
}

}  // namespace Localisation::UI
