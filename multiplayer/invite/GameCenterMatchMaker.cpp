// The invitation creator.
#include "multiplayer/invite/GameCenterMatchMaker.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/NetworkSelectionUI.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/invite/InvitationLinks.h"
#include "platform/device/IDevice.h"
#include "platform/links/IDynamicLinks.h"
#include "platform/share/IShareDialog.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/GameSettingsSystem.h"

// Runs one press of the invite button from start to end. OnInvite leaves any current room, has
// GetLink make a link around a new token, reduces that link back to its room id with PrepareId,
// asks the mode selection to create the room and passes the link to ShareText. Inject looks up
// only the services still null, so ones set beforehand stay. The tokens go into the static
// ownIds_, which the link receiver reads through IsOwnId to ignore invitations made on this
// device.
void GameCenterMatchMaker::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
  if (!dynamicLinks) dynamicLinks = injector.TryResolve<platform::IDynamicLinks>();
  if (!shareDialog) shareDialog = injector.TryResolve<platform::IShareDialog>();
  if (!device) device = injector.TryResolve<platform::IDevice>();
}

void GameCenterMatchMaker::Start() {
  if (lobbyUIEvents) Listen(lobbyUIEvents->OnGameCenterPlay, [this] { OnInvite(); });
}

void GameCenterMatchMaker::OnInvite() {
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
  const std::string url = GetLink(dynamicLinks);
  // These flags are set before InvitationCreate is called, so whatever it starts already finds the
  // invitation flag on and OneMoreGame, IsBlueTooth and GameFinish off.
  LobbyManager::NoCancelAction = true;
  if (m_lobbyNotifier) m_lobbyNotifier->OneMoreGame = false;
  if (m_gameSettings) {
    m_gameSettings->IsBlueTooth = false;
    m_gameSettings->GameFinish = false;
    m_gameSettings->SetIsInvitation(true);
  }
  // The id is worked out from the finished link with the same expression the receiver uses, so the
  // created room and the room a guest derives from the link have one name.
  const std::string id = InvitationLinks::RemoveAll(PrepareId(url), InvitationLinks::kVersionMarker);
  if (NetworkSelectionUi) NetworkSelectionUi->InvitationCreate(id);
  ShareText(url);
}

std::string GameCenterMatchMaker::GetLink(platform::IDynamicLinks* links) {
  const std::string id = InvitationLinks::NewRoomToken();
  // Remembered before the link leaves this method, so a link that comes back is recognised however
  // early it arrives.
  ownIds_.insert(id);
  const std::string deepLink = InvitationLinks::kSiteRoot + id + InvitationLinks::kVersionMarker;
  // Without a link service the bare deep link is returned. For a token "abc" it ends in
  // "abc_Version2_", and PrepareId reduces it to "abc" as well.
  if (!links) return deepLink;
  platform::DynamicLinkParts parts;
  parts.deepLink = deepLink;
  parts.domain = InvitationLinks::kLinkDomain;
  parts.iosBundleId = InvitationLinks::kIosBundleId;
  parts.androidPackage = InvitationLinks::kAndroidPackage;
  parts.imageUrl = InvitationLinks::ImageUrl();
  return links->BuildLongLink(parts);
}

// Decodes the link, then deletes the known wrappers in turn; text that matches no step stays in
// the result, so a received id still has to pass IsValidRoomId.
std::string GameCenterMatchMaker::PrepareId(const std::string& url) {
  using L = InvitationLinks;
  const std::string& domain = L::kLinkDomain;
  const std::string& site = L::kSiteRoot;
  const std::string image = L::ImageUrl();
  const std::string& apn = L::kAndroidPackage;
  const std::string& ibi = L::kIosBundleId;
  // The site root escaped as a query value, cut after the "%2" of its escaped final "/".
  std::string escapedSite;
  for (char c : site) {
    if (c == ':') escapedSite += "%3A";
    else if (c == '/') escapedSite += "%2F";
    else escapedSite += c;
  }
  escapedSite.resize(escapedSite.size() - 1);
  // The order matters. Patterns that contain the site root come before the step that deletes the
  // bare root, since they could no longer match after it. Once the root is gone, an image
  // parameter has shrunk to "&si=invite_icon.png", which is why the last step looks for that short
  // form.
  const std::string steps[] = {
      "?roomID=",
      domain + "?si=" + image + "&afl=&amv=0&apn=" + apn + "&ibi=" + ibi + "&ifl=&ipfl=&link=",
      domain + "?afl=&amv=0&apn=" + apn + "&ibi=" + ibi + "&ifl=&ipfl=&link=" + escapedSite,
      domain + "/?afl=&amv=0&apn=" + apn + "&ibi=" + ibi + "&ifl=&ipfl=&link=" + site,
      domain + "/?ibi=" + ibi + "&si=" + image + "&apn=" + apn + "&amv=0&link=",
      site,
      domain + "/?afl=&amv=0&apn=" + apn + "&ibi=" + ibi + "&ifl=&ipfl=&link=",
      L::kVersionMarker,
      site,
      "&si=" + image,
      "&si=invite_icon.png",
  };
  std::string id = L::UrlDecode(url);
  for (const std::string& step : steps) id = L::RemoveAll(std::move(id), step);
  return id;
}

// The share dialog is preferred and the device is the fallback. With neither, only a warning is
// logged, although OnInvite has already asked for the room.
void GameCenterMatchMaker::ShareText(const std::string& txt) {
  runtime().log().Log("Try to share text: " + txt);
  if (shareDialog)
    shareDialog->ShareText(txt);
  else if (device)
    device->ShareText(txt);
  else
    runtime().log().Warning("GameCenterMatchMaker: no share dialog on this device");
}
