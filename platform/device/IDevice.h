// The device the game runs on: its language, identity and version, links, sharing and the application's life.
#pragma once

#include <string>

#include "platform/device/SystemLanguage.h"

namespace platform {

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual SystemLanguage Language() const = 0;
  // Stable for one installation; differs between devices.
  virtual std::string UniqueIdentifier() const = 0;
  virtual std::string ModelName() const = 0;
  virtual std::string ApplicationVersion() const = 0;

  // Opens the address in the system's browser.
  virtual void OpenUrl(const std::string& url) = 0;
  // The platform's share dialog for a plain text.
  virtual void ShareText(const std::string& text) = 0;
  // Moves the application's task to the background; it keeps running.
  virtual void MoveToBackground() = 0;
  virtual void Quit() = 0;
};

}  // namespace platform
