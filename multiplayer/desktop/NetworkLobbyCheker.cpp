// The network menu's panel check.
#include "multiplayer/desktop/NetworkLobbyCheker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbyUIManager.h"
#include "shell/flow/SceneConstsName.h"

// Decides whether the network menu needs opening. A missing lobby object or manager sends the
// player to the main menu scene; otherwise the first active panel ends the check, and finding none
// opens the main network menu.
void NetworkLobbyCheker::CheckForUI() {
  engine::Logger& log = runtime().log();
  log.Log("check for lobby");
  engine::GameObject* lobby = runtime().Find("Lobby");
  if (!lobby || !lobby->GetComponent<LobbyManager>()) {
    log.Log("cant find lobby manager!");
    runtime().scenes().LoadScene(Common::SceneConstsName::MainMenu);
    return;
  }
  log.Log("found lobby");
  // With no panels assigned nothing can count as open, so the network menu is shown.
  if (panels) {
    engine::Transform& parent = panels->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
      engine::GameObject& child = parent.GetChild(i)->gameObject();
      if (child.activeSelf()) {
        log.Log("has active: " + child.name());
        return;
      }
    }
  }
  if (LobbyUIManager* ui = LobbyUIManager::Instance(runtime())) ui->ShowMainNetworkMenu(true);
}
