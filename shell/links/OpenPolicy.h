// The about, rights and version texts of the settings popup, and its two policy links.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}
namespace platform {
class IDevice;
}

namespace Common {

// On a text widget it shows the about text, the rights notice (both from the remote content
// record, so they change with it) or the game's version when enabled; on a button it opens the
// terms of use or the privacy policy from the same record. The addresses are remote
// configuration and so outside input: only https addresses reach the browser.
class OpenPolicy : public engine::Component {
 public:
  enum class ContentType { None = 0, About = 1, CopyRight = 3, GameVersion = 4 };

  OpenPolicy() = default;
  explicit OpenPolicy(ContentType type) : Type(type) {}

  ContentType Type = ContentType::None;

  std::string GetText() const;
  void TermOfUse();
  void PrivacyPolicy();

  std::string TypeName() const override { return "OpenPolicy"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void OnEnable() override;

 private:
  engine::Text* policy_text = nullptr;
  platform::IDevice* device_ = nullptr;
};

// The text of one kind: the content record's about text or rights notice, or the game's version as
// the device reports it (the build's own when there is no device); "" for any other kind.
std::string ContentText(OpenPolicy::ContentType type, const platform::IDevice* device);

}  // namespace Common
