// The game's text table, read once per run.
#pragma once

#include "shell/localisation/LocalisationConfig.h"

namespace engine {
class Runtime;
}

namespace scenes {

// A runtime module (runtime.Module<TextTable>()): the shipped texts of every language, each read
// when it is first chosen. Start-up
// selects the language and publishes the table; a run that starts in another scene does the same
// through Publish().
class TextTable {
 public:
  explicit TextTable(engine::Runtime& runtime);

  Localisation::LocalisationConfig& config() { return config_; }
  // Selects the saved or the device's language and publishes the table, once per run.
  void Publish(engine::Runtime& runtime, const std::string& savedLanguage);

 private:
  Localisation::LocalisationConfig config_;
};

}  // namespace scenes
