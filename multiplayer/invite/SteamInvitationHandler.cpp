// The invitation receiver.
#include "multiplayer/invite/SteamInvitationHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/invite/GameCenterMatchMaker.h"
#include "multiplayer/invite/InvitationLinks.h"
#include "platform/links/IDynamicLinks.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

using Common::SceneConstsName;

// Waits for the link service, then turns each accepted link into a join. Subscribe registers
// OnDynamicLinkMobile, which drops this device's own invitations and passes the rest to
// UpdateFromId. There the scene, the version marker, earlier use and the room id are tested in
// that order before the settings, the network facade and the scene loader are touched. The list of
// used links is static, so it outlives a single handler object.
void SteamInvitationHandler::Inject(engine::Injector& injector) {
  if (!dynamicLinks) dynamicLinks = injector.TryResolve<platform::IDynamicLinks>();
}

void SteamInvitationHandler::OnEnable() {
  runtime().log().Log("Invitation");
  StartCoroutine(Subscribe(), "Subscribe");
}

// The listener captures this object, so the subscription must not outlast it.
void SteamInvitationHandler::OnDestroy() { linkSubscription_.Reset(); }

engine::Routine SteamInvitationHandler::Subscribe() {
  while (true) {
    co_await engine::Wait::Seconds(kSubscribeDelay);
    // Every enable starts this routine again, so an earlier subscription is dropped before the
    // service is asked for a new one.
    linkSubscription_.Reset();
    if (!dynamicLinks) dynamicLinks = runtime().injector().TryResolve<platform::IDynamicLinks>();
    if (dynamicLinks) {
      linkSubscription_ = dynamicLinks->OnLinkReceived([this](const std::string& link) { OnDynamicLinkMobile(link); });
      co_return;
    }
    runtime().log().Warning("Invitation: no dynamic-link service yet; trying again");
  }
}

void SteamInvitationHandler::OnDynamicLinkMobile(const std::string& address) {
  const std::string id = InvitationLinks::RemoveAll(GameCenterMatchMaker::PrepareId(address), InvitationLinks::kVersionMarker);
  if (GameCenterMatchMaker::IsOwnId(id)) return;
  runtime().log().Log("try Connect link: " + address);
  // The whole address goes on, not the id, because UpdateFromId still needs the version marker
  // that was stripped for the comparison above.
  UpdateFromId(address);
}

bool SteamInvitationHandler::IsValidVersion(const std::string& id) {
  return id.find(InvitationLinks::kVersionMarker) != std::string::npos;
}

void SteamInvitationHandler::UpdateFromId(const std::string& link) {
  engine::Logger& log = runtime().log();
  const std::string scene = runtime().scenes().activeSceneName();
  // Returns before the link is recorded, so a link that arrives during a battle or a reload can
  // still be used later.
  if (scene == SceneConstsName::Game || scene == SceneConstsName::GoToNetworkScene) return;
  if (link.empty()) {
    log.Log("link is null");
    return;
  }
  // The marker and repeat tests use the decoded text, so two differently escaped copies of one
  // link count as the same link.
  const std::string decoded = InvitationLinks::UrlDecode(link);
  if (!IsValidVersion(decoded)) return;
  if (std::find(previousLinks_.begin(), previousLinks_.end(), decoded) != previousLinks_.end()) {
    log.Log("connecting second time on same link is ignored : " + decoded);
    return;
  }
  // Recorded before the room id is checked: a link with a bad id gives its warning once, and later
  // copies are ignored as repeats.
  previousLinks_.push_back(decoded);
  // PrepareId gets the raw link because it decodes by itself; handing it the decoded text would
  // decode twice.
  const std::string id = InvitationLinks::RemoveAll(GameCenterMatchMaker::PrepareId(link), InvitationLinks::kVersionMarker);
  // The id names a relay room: a link from outside must not pick any name it likes.
  if (!InvitationLinks::IsValidRoomId(id)) {
    log.Warning("Invitation: dropped a link whose room id is not an id (" + std::to_string(id.size()) + " characters)");
    return;
  }
  if (m_gameSettings) {
    m_gameSettings->InvitationArg = id;
    m_gameSettings->SetLocalGame(false);
  }
  log.Log("Google Invite " + id);
  if (m_lobbyNotifier) {
    // Cancel comes first so that it ends the earlier action and not the join requested on the next
    // line. Both come before the scene load, as the join is meant to follow it.
    m_lobbyNotifier->Cancel();
    m_lobbyNotifier->JoinMatchCmd(id);
  }
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(SceneConstsName::GoToNetworkScene);
  else
    log.Error("Invitation: no scene loader to reload the menu");
}
