// The about panels' texts and policy links.
#include "shell/links/OpenPolicy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/Text.h"
#include "platform/device/ApplicationVersion.h"
#include "platform/device/IDevice.h"
#include "shell/RemoteConfig.h"
#include "shell/WebLink.h"

namespace Common {

// Picks a panel's text by kind and opens the two policy links. OnEnable looks up the text widget
// on its own object and fills it through GetText, which hands Type and the injected device to
// ContentText. The content record is read at each call, so a changed record shows the next time
// the panel is enabled, not while it stays open.
std::string ContentText(OpenPolicy::ContentType type, const platform::IDevice* device) {
  switch (type) {
    case OpenPolicy::ContentType::About: return RemoteConfig::ContentConfig().AboutTuvrik;
    case OpenPolicy::ContentType::CopyRight: return RemoteConfig::ContentConfig().CopyRights;
    case OpenPolicy::ContentType::GameVersion:
      return device ? device->ApplicationVersion() : std::string(platform::kApplicationVersion);
    default: return "";
  }
}

void OpenPolicy::Inject(engine::Injector& injector) { device_ = injector.TryResolve<platform::IDevice>(); }

void OpenPolicy::OnEnable() {
  policy_text = gameObject().GetComponent<engine::Text>();
  // On an object without a text widget nothing is written, and only the two link methods are of
  // use.
  if (policy_text) policy_text->text = GetText();
}

std::string OpenPolicy::GetText() const { return ContentText(Type, device_); }

void OpenPolicy::TermOfUse() { WebLink::Open(device_, RemoteConfig::ContentConfig().TermsOfUseURL, runtime().log()); }

void OpenPolicy::PrivacyPolicy() {
  WebLink::Open(device_, RemoteConfig::ContentConfig().PrivacyPolicyURL, runtime().log());
}

}  // namespace Common
