// The device on a Linux PC: language from the locale, an id kept in the data directory, links and quitting.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "platform/device/IDevice.h"
#include "platform/device/ProcessLauncher.h"

namespace engine {
class Runtime;
}

namespace platform {

// The "device" section of the platform settings file, and what the app adds to it.
struct LocalDeviceSettings {
  std::string uniqueId;    // empty: the installation's own id (letters, digits, '-' and '_', at most 64)
  std::string modelName;   // empty: "Linux PC"
  std::string locale;      // empty: from LC_ALL, LC_MESSAGES or LANG
  bool openLinks = false;  // hand http(s) links to the browser; off, they are only logged
  std::string linkOpener = "xdg-open";

  // Not from the file. Called when the game sends itself to the background (the window may minimise).
  std::function<void()> onMoveToBackground;
  // Starts the opener with its argument list; empty: a ProcessLauncher. Tests replace it.
  std::function<bool(const std::vector<std::string>& argv)> launch;
};
ENGINE_RECORD(LocalDeviceSettings, uniqueId, modelName, locale, openLinks, linkOpener)

// Stands in for the phone. The language comes from the locale (the settings' or the
// environment's). The unique identifier is made once from the system's random source and kept in
// "<dataDir>/device.json", so it stays the same across runs and differs between data directories;
// a damaged file is reported and a new id is made. The file is read (or made) when the id is
// first asked for, not before: a run that never asks writes nothing for it. The id and the model
// name can be set, so two games on one machine can act as two devices. Links are outside input:
// only http and https addresses are ever handed on, to the opener program with the address as its
// one argument (no shell), and only when openLinks is set; every link is logged without its
// query, which may hold a token. Sharing is logged. Moving to the background counts and tells the
// app; quitting asks the runtime to quit.
class LocalDevice final : public IDevice {
 public:
  static constexpr std::string_view kFileName = "device.json";
  static constexpr std::string_view kDefaultModelName = "Linux PC";

  LocalDevice(engine::Runtime& runtime, const std::filesystem::path& dataDir, LocalDeviceSettings settings = {});

  SystemLanguage Language() const override { return language_; }
  std::string UniqueIdentifier() const override;
  std::string ModelName() const override { return modelName_; }
  std::string ApplicationVersion() const override;

  void OpenUrl(const std::string& url) override;
  void ShareText(const std::string& text) override;
  void MoveToBackground() override;
  void Quit() override;

  int backgroundRequests() const { return backgroundRequests_; }

  // An absolute http or https address with a host, of printable characters without spaces.
  static bool IsOpenableLink(std::string_view url);

 private:
  std::string StoredOrNewId() const;

  engine::Runtime& runtime_;
  LocalDeviceSettings settings_;
  ProcessLauncher launcher_;
  std::filesystem::path dataDir_;
  SystemLanguage language_ = SystemLanguage::Unknown;
  mutable std::optional<std::string> uniqueId_;  // read or made on first use
  std::string modelName_;
  int backgroundRequests_ = 0;
};

}  // namespace platform
