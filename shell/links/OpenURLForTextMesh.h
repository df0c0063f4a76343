// The web site link of the settings popup's information tab.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace platform {
class IDevice;
}

namespace Common {

enum class ContentType { About = 0, CopyRight = 2, GameVersion = 3 };

// Opens the home page of the game's web site, a built-in address (only an https one reaches the
// browser). GetText gives the same texts as OpenPolicy for this numbering of the kinds.
class OpenURLForTextMesh : public engine::Component {
 public:
  static constexpr const char* kWebSite = "https://tuvrik.example";

  ContentType Type = ContentType::About;
  std::string webSite = kWebSite;

  void OpenTuvrikWebSite();
  std::string GetText() const;

  std::string TypeName() const override { return "OpenURLForTextMesh"; }

 protected:
  void Inject(engine::Injector& injector) override;

 private:
  platform::IDevice* device_ = nullptr;
};

}  // namespace Common
