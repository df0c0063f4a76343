// The drop-down game list.
#include "multiplayer/local/LocalServerList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Dropdown.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/bluetooth/BlueToothDiscovery.h"
#include "multiplayer/local/LocalDiscovery.h"
#include "shell/GameSettingsSystem.h"

// Keeps a drop-down and a name-to-address map in step, so that the text of the selected option can
// later be turned into an address. Local-network and Bluetooth announcements each pass a check of
// their own and then share OnReceivedBroadcast. OnEnable relies on Awake having taken the
// Bluetooth discovery from the lobby manager.
void LocalServerList::Awake() {
  LobbyManager_ = runtime().FindObjectOfType<LobbyManager>(true);
  if (LobbyManager_) _blueToothDiscovery = LobbyManager_->blueToothDiscovery;
}

void LocalServerList::OnEnable() {
  if (_localDiscovery)
    KeepUntilDisabled(_localDiscovery->m_OnReceiveAction.Subscribe(
        [this](const std::string& from, const std::string& name) { OnReceivedBroadcastNetwork(from, name); }));
  if (_blueToothDiscovery && engine::Handle<com::Network::Bluetooth::BlueToothDiscovery>(_blueToothDiscovery)) {
    engine::Handle<LocalServerList> self(this);
    bluetoothSubscriber_ = _blueToothDiscovery->AddSubscriber([self](const std::string& from, const std::string& name) {
      if (self) self->OnReceivedBroadcastBluetooth(from, name);
    });
  }
}

void LocalServerList::OnDisable() {
  if (bluetoothSubscriber_ >= 0 && engine::Handle<com::Network::Bluetooth::BlueToothDiscovery>(_blueToothDiscovery))
    _blueToothDiscovery->RemoveSubscriber(bluetoothSubscriber_);
  // Reset in either case, so that a second OnDisable does not remove the same handle again.
  bluetoothSubscriber_ = -1;
  ClearAllServers();
}

void LocalServerList::OnReceivedBroadcastNetwork(const std::string& fromAddress, const std::string& name) {
  // Missing settings count as local-network mode here, whereas the Bluetooth handler takes nothing
  // without them.
  if ((GamesSettings && GamesSettings->IsBlueTooth) || name.find(LobbyManager::NetworkName) == std::string::npos)
    return;
  if (name.find(LobbyManager::NetworkVersion) != std::string::npos)
    OnReceivedBroadcast(fromAddress, name);
  else if (LobbyManager_)
    LobbyManager_->NotSameVersion();
}

void LocalServerList::OnReceivedBroadcastBluetooth(const std::string& fromAddress, const std::string& name) {
  if (GamesSettings && GamesSettings->IsBlueTooth) OnReceivedBroadcast(fromAddress, name);
}

void LocalServerList::OnReceivedBroadcast(const std::string& fromAddress, const std::string& name) {
  engine::Logger& log = runtime().log();
  log.Log("Address: " + fromAddress + " Name: " + name);
  // The name is the key exactly as it came. A repeat ends here, which keeps the drop-down free of
  // double options.
  const bool found = _gameDictionary.contains(name);
  log.Log(std::string("Found: ") + (found ? "True" : "False"));
  if (found) return;
  _gameDictionary[name] = fromAddress;
  if (!m_serverList) return;
  m_serverList->AddOptions({name});
  // Option 0 is this device, so the first game found moves the selection to 1. A selection already
  // on a game is left alone.
  if (m_serverList->value() == 0) m_serverList->SetValue(1);
}

void LocalServerList::ClearAllServers() {
  runtime().log().Log("ClearAllServers");
  _gameDictionary.clear();
  if (!m_serverList) return;
  m_serverList->ClearOptions();
  m_serverList->AddOptions({m_thisDeviceName});
  // Set quietly, so the reset does not reach listeners as a choice by the player; the shown text
  // is then refreshed separately.
  m_serverList->SetValueWithoutNotify(0);
  m_serverList->RefreshShownValue();
}

std::string LocalServerList::GetServerAddress() const {
  if (!m_serverList || m_serverList->options.empty()) return kThisDeviceAddress;
  // Keeps the index inside the options: with two of them, a value of 3 becomes 1 and a value of -1
  // becomes 0.
  const int index = std::clamp(m_serverList->value(), 0, static_cast<int>(m_serverList->options.size()) - 1);
  const std::string& text = m_serverList->options[static_cast<std::size_t>(index)].text;
  if (text == m_thisDeviceName) return kThisDeviceAddress;
  auto it = _gameDictionary.find(text);
  // An option that is not in the map is returned as it stands, its text serving as the address.
  return it != _gameDictionary.end() ? it->second : text;
}
