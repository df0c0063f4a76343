/*
 * Keeps the run's text table, which lists the languages at construction and loads one through a
 * callback, and makes it the global instance on the first Publish; later calls return early and
 * ignore their language.
 */
#include "scenes/TextTable.h"

#include "engine/core/Runtime.h"
#include "platform/device/IDevice.h"
#include "shell/flow/FirstScene.h"

namespace scenes {

// Only the chosen language's file is read, when it is chosen: a start needs one of them.
TextTable::TextTable(engine::Runtime& runtime)
    : config_(Localisation::LocalisationConfig::ListShipped(runtime.assetDir().string(), runtime.log()), &runtime.log(),
              [assetDir = runtime.assetDir().string(), log = &runtime.log()](Localisation::LocalisationLanguage& language) {
                return Localisation::LocalisationConfig::LoadShippedLanguage(assetDir, *log, language);
              }) {}

void TextTable::Publish(engine::Runtime& runtime, const std::string& savedLanguage) {
  if (Localisation::LocalisationConfig::Instance == &config_) return;
  auto* device = runtime.injector().TryResolve<platform::IDevice>();
  config_.SetLanguage(Common::FirstScene::ChooseLanguage(
      savedLanguage, device ? device->Language() : platform::SystemLanguage::Unknown));
  // Set after the language is chosen, so readers of Instance don't meet this table without one.
  Localisation::LocalisationConfig::Instance = &config_;
}

}  // namespace scenes
