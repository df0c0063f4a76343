// Puts a looked-up text and its font on a text widget.
#pragma once

#include <string>

namespace engine {
class Text;
}

namespace Localisation {

class LocalisationTool {
 public:
  // Nothing until start-up has published the text table; a missing id (an empty text) leaves the
  // widget with the text and font it had, so a label written in the scene stays readable.
  static void UpdateTextGUI(const std::string& id, engine::Text* txt);

  LocalisationTool() = delete;
};

}  // namespace Localisation
