// The web site link.
#include "shell/links/OpenURLForTextMesh.h"

#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/device/IDevice.h"
#include "shell/WebLink.h"
#include "shell/links/OpenPolicy.h"

namespace Common {

// Opens webSite through WebLink and takes its texts from ContentText, so both components give the
// same strings for the same kind.
void OpenURLForTextMesh::Inject(engine::Injector& injector) { device_ = injector.TryResolve<platform::IDevice>(); }

void OpenURLForTextMesh::OpenTuvrikWebSite() { WebLink::Open(device_, webSite, runtime().log()); }

std::string OpenURLForTextMesh::GetText() const {
  switch (Type) {
    case ContentType::About: return ContentText(OpenPolicy::ContentType::About, device_);
    case ContentType::CopyRight: return ContentText(OpenPolicy::ContentType::CopyRight, device_);
    case ContentType::GameVersion: return ContentText(OpenPolicy::ContentType::GameVersion, device_);
    default: return "";
  }
}

}  // namespace Common
