// The new-version check of the main menu and its store links.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Injector;
class Logger;
}  // namespace engine
namespace platform {
class IDevice;
}
class ModalWindowStandIn;

// When it starts, compares the newest released version (the remote content record) with this
// application's and shows `updatePanel` when a newer one is out; the panel's button opens the
// store page. The store pages are the build's configuration, and only https addresses open.
class CheckForUpdate final : public engine::Component {
 public:
  static constexpr const char* kAndroidStoreLink = "https://tuvrik.example/store/android";
  static constexpr const char* kIosStoreLink = "https://tuvrik.example/store/ios";

  engine::Handle<ModalWindowStandIn> updatePanel;

  void CheckVersion();
  // True when this application is as new as the remote version or newer; otherwise shows the
  // panel and answers false.
  bool CheckForANewVersion(const std::string& remoteVersion, const std::string& localVersion);
  void OpenAppLink();

  // The comparison alone. Parts compare as integers, position by position over the local
  // version's parts; a remote version with fewer parts counts its missing parts as 0; a part that
  // is not a whole number ends the check with true (no update offered) and a log line.
  static bool IsUpToDate(const std::string& remoteVersion, const std::string& localVersion,
                         engine::Logger* log = nullptr);

  const std::string& androidLink() const { return _androidLink; }

  std::string TypeName() const override { return "CheckForUpdate"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  platform::IDevice* device_ = nullptr;
  std::string _iosLink;
  std::string _androidLink;
};
