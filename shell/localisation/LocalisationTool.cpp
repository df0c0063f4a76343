// Applying texts of the text table to widgets.
#include "shell/localisation/LocalisationTool.h"

#include "engine/ui/Text.h"
#include "shell/localisation/LocalisationConfig.h"

namespace Localisation {

void LocalisationTool::UpdateTextGUI(const std::string& id, engine::Text* txt) {
  LocalisationConfig* table = LocalisationConfig::Instance;
  if (!table || !txt) return;
  std::string font;
  std::string text = table->GetText(id, font);
  if (text.empty()) return;
  txt->text = std::move(text);
  txt->font = font;
}

}  // namespace Localisation
