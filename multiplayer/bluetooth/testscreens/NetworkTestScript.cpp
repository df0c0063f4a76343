// The Bluetooth link test panel.
#include "multiplayer/bluetooth/testscreens/NetworkTestScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "multiplayer/bluetooth/testscreens/MouseDragRotate.h"

// Runs the link test from button presses and passes cube rotations between the link and the cube.
// Start hooks the drag event, and OnButton opens or closes the link with callbacks that feed
// ParseCubePosition. Outgoing rotations go through SendBytes, which holds sendingCubeRotation
// while a write is under way; Written releases it and sends what waited. With several devices
// connected, Update does the writing, one list entry a frame, and Update also applies received
// rotations to the cube. Callbacks hold a handle because they can outlive the panel.
void NetworkTestScript::Awake() { Instance = this; }

void NetworkTestScript::OnDestroy() {
  // A panel created later may already have taken Instance, and its pointer must survive this one's
  // end.
  if (Instance == this) Instance = nullptr;
}

void NetworkTestScript::Status(const std::string& text) {
  if (TextStatus) TextStatus->text = text;
}

// Hides the cube together with showing the start buttons, but does not show it again: that waits
// for a connection or for data.
void NetworkTestScript::ShowStart(bool shown) {
  if (ButtonStartServer) ButtonStartServer->SetActive(shown);
  if (ButtonStartClient) ButtonStartClient->SetActive(shown);
  if (ButtonStopNetwork) ButtonStopNetwork->SetActive(!shown);
  if (Cube && shown) Cube->SetActive(false);
}

void NetworkTestScript::Start() {
  ShowStart(true);
  // A link assigned beforehand is used as it is; only one found here is initialised.
  if (!networking) {
    networking = gameObject().GetComponent<Velquor::Networking>();
    if (networking) {
      engine::Logger& log = runtime().log();
      engine::Handle<NetworkTestScript> self(this);
      networking->Initialize([&log](const std::string& text) { log.Log("Error: " + text); },
                             [self, &log](const std::string& text) {
                               // Only the label needs the panel; the message is logged even when
                               // the panel is gone.
                               if (self) self->Status(text);
                               log.Log("Message: " + text);
                             });
    }
  }
  if (auto* drag = Cube ? Cube->GetComponent<MouseDragRotate>() : nullptr) {
    engine::Handle<NetworkTestScript> self(this);
    Listen(drag->OnMouseEvent, [self](const CubeRotation& r) {
      NetworkTestScript* panel = self.get();
      if (!panel) return;
      // A drag made here came from no device, so a sender remembered from an earlier message must
      // not be left out.
      panel->deviceToSkip.reset();
      panel->SendCubeRotation(r.x, r.y, r.z, r.w, nullptr);
    });
  }
  if (veil) {
    veil->alpha = 1;
    veil->blocksRaycasts = true;
  }
  gameObject().SetActive(false);
}

void NetworkTestScript::OnButton(engine::GameObject& button) {
  if (!networking) return;
  const std::string network = NetworkName ? NetworkName->text : "";
  const std::string client = ClientName ? ClientName->text : "";
  engine::Handle<NetworkTestScript> self(this);
  if (button.name() == "ButtonStartServer") {
    if (network.empty()) return Status("Enter a network name");
    Status("");
    deviceToSkip.reset();
    deviceToWriteIndex = 0;
    sendingCubeRotation = false;
    // Set before the link starts, since the callbacks reach SendBytes and ParseCubePosition, which
    // branch on it.
    isServer = true;
    if (ButtonStartServer) ButtonStartServer->SetActive(false);
    if (ButtonStartClient) ButtonStartClient->SetActive(false);
    if (ButtonStopNetwork) ButtonStopNetwork->SetActive(true);
    networking->StartServer(
        network,
        [self](const Device& device) {
          NetworkTestScript* panel = self.get();
          if (!panel) return;
          // A device reported twice is listed once; a second entry would have it written twice in
          // each round.
          if (std::find(panel->connectedDeviceList.begin(), panel->connectedDeviceList.end(), device) ==
              panel->connectedDeviceList.end())
            panel->connectedDeviceList.push_back(device);
          panel->OnConnect.Raise();
          if (panel->Cube) panel->Cube->SetActive(true);
          const CubeRotation r = panel->Cube && panel->Cube->GetComponent<MouseDragRotate>()
                                     ? panel->Cube->GetComponent<MouseDragRotate>()->rotation()
                                     : CubeRotation::Identity();
          // Brings the new device up to the cube's present turn at once, addressed to it alone,
          // instead of leaving it until the next drag.
          panel->SendCubeRotation(r.x, r.y, r.z, r.w, device);
        },
        [self](const Device& device) {
          if (NetworkTestScript* panel = self.get())
            std::erase(panel->connectedDeviceList, device);
        },
        [self](const Device& device, const std::string&, const Bytes& bytes) {
          NetworkTestScript* panel = self.get();
          if (!panel) return;
          // Must come before parsing, which relays the rotation at once and would otherwise echo
          // it to its sender.
          panel->deviceToSkip = device;
          panel->ParseCubePosition(bytes);
        });
    return;
  }
  if (button.name() == "ButtonStartClient") {
    if (network.empty() || client.empty()) return Status("Enter both a network and client name");
    Status("");
    isServer = false;
    if (ButtonStartServer) ButtonStartServer->SetActive(false);
    if (ButtonStartClient) ButtonStartClient->SetActive(false);
    if (ButtonStopNetwork) ButtonStopNetwork->SetActive(true);
    networking->StartClient(
        network, client,
        [self] {
          if (self) self->Status("Started advertising");
        },
        [self](const std::string&, const std::string&, const Bytes& bytes) {
          NetworkTestScript* panel = self.get();
          if (!panel) return;
          if (panel->Cube) panel->Cube->SetActive(true);
          panel->ParseCubePosition(bytes);
        });
    return;
  }
  if (button.name() == "ButtonStopNetwork") {
    // The start buttons return only when the link reports that it has stopped.
    auto done = [self] {
      if (self) self->ShowStart(true);
    };
    if (isServer) {
      connectedDeviceList.clear();
      networking->StopServer(done);
    } else {
      networking->StopClient(done);
    }
  }
}

void NetworkTestScript::ParseCubePosition(const Bytes& bytes) {
  // Raised before decoding, so listeners also get messages that are not cube rotations.
  OnBytesRecieve.Raise(bytes);
  if (std::optional<CubeRotation> r = CubeRotation::Decode(bytes)) newCubeRotation = *r;
  else return;
  // Only the server relays. The null device means everyone but deviceToSkip.
  if (isServer) SendCubeRotation(newCubeRotation.x, newCubeRotation.y, newCubeRotation.z, newCubeRotation.w, nullptr);
}

void NetworkTestScript::SendCubeRotation(float x, float y, float z, float w, const Device& device) {
  SendBytes(CubeRotation{x, y, z, w}.Encode(), device);
}

void NetworkTestScript::Written() {
  // Cleared before resending: with the flag still up, SendBytes would only put the same bytes back
  // in the waiting slot.
  sendingCubeRotation = false;
  if (!waiting_) return;
  waiting_ = false;
  SendBytes(waitingBytes_, waitingDevice_);
}

void NetworkTestScript::SendBytes(const Bytes& bytes, const Device& device) {
  if (!networking) return;
  if (sendingCubeRotation) {
    // Only the newest waits: the cube ends where the drag ended on every device.
    waiting_ = true;
    waitingBytes_ = bytes;
    waitingDevice_ = device;
    return;
  }
  // Raised before the write starts, so a completion that comes back at once finds it set and can
  // clear it.
  sendingCubeRotation = true;
  engine::Handle<NetworkTestScript> self(this);
  auto written = [self] {
    if (self) self->Written();
  };
  if (!isServer) {
    networking->SendFromClient(bytes);
    // The client send takes no completion callback here, so the flag drops right away and the next
    // rotation need not wait.
    sendingCubeRotation = false;
  } else if (device) {
    networking->WriteDevice(device, bytes, written);
  } else if (connectedDeviceList.empty()) {
    // Nobody to write to: the bytes are dropped and the flag released, or later sends would wait
    // for a completion that never comes.
    deviceToSkip.reset();
    sendingCubeRotation = false;
  } else if (connectedDeviceList.size() == 1) {
    if (!deviceToSkip) {
      networking->WriteDevice(connectedDeviceList.front(), bytes, written);
    } else {
      // The only device is the one the rotation came from.
      deviceToSkip.reset();
      sendingCubeRotation = false;
    }
  } else {
    bytesToWrite = bytes;
    deviceToWriteIndex = 0;
    // Hands the round over to Update; the flag stays up until the last entry has been handled.
    writeDeviceBytes = true;
  }
}

void NetworkTestScript::Update() {
  if (writeDeviceBytes) {
    writeDeviceBytes = false;
    if (!bytesToWrite.empty() && deviceToWriteIndex < connectedDeviceList.size()) {
      const Device device = connectedDeviceList[deviceToWriteIndex];
      // The skipped device still uses up its frame. With three devices the indices 0, 1 and 2 take
      // three updates, and Written follows in the third.
      if (device != deviceToSkip) networking->WriteDevice(device, bytesToWrite, nullptr);
      ++deviceToWriteIndex;
      writeDeviceBytes = deviceToWriteIndex < connectedDeviceList.size();
    }
    // Also reached when the list shrank below the index in mid-round, so the round still ends and
    // the waiting rotation goes out.
    if (!writeDeviceBytes) {
      bytesToWrite.clear();
      Written();
    }
  }
  if (!newCubeRotation.IsIdentity()) {
    if (auto* drag = Cube ? Cube->GetComponent<MouseDragRotate>() : nullptr) drag->SetRotation(newCubeRotation);
    // Identity stands for nothing pending, so of several rotations received between two updates
    // only the last is applied.
    newCubeRotation = CubeRotation::Identity();
  }
}
