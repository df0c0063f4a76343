// The developer panel that tries the game's Bluetooth LE link outside a match.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "multiplayer/bluetooth/Networking.h"
#include "multiplayer/bluetooth/testscreens/CubeRotation.h"

namespace engine {
class CanvasGroup;
class Text;
}

// Starts the link as a central ("server") or a peripheral ("client") and mirrors the rotation of
// a cube between the devices: dragging the cube here sends it; a rotation that arrives turns it.
// The central passes what one device sent on to the others, skipping the sender. One send is
// under way at a time: of the rotations asked for meanwhile only the newest waits, and goes out
// once the send is done, so every cube ends where the drag ended.
// What arrives is handed on through OnBytesRecieve whatever it is, and turns the cube only when it
// is a cube message (16 bytes). OnConnect tells that a device is ready. The panel hides itself when
// it starts; the lobby shows it. Until then `veil` (a group at alpha 0 that lets the pointer
// through) keeps its first frame from drawing or catching a tap, and it is lifted as the panel
// hides. Instance is the panel created last.
class NetworkTestScript : public engine::Component {
 public:
  using Bytes = Velquor::Networking::Bytes;
  using Device = Velquor::Networking::Device;
  static inline NetworkTestScript* Instance = nullptr;

  Velquor::Networking* networking = nullptr;
  std::vector<Device> connectedDeviceList;
  bool isServer = true;
  bool writeDeviceBytes = false;
  Bytes bytesToWrite;
  std::size_t deviceToWriteIndex = 0;
  bool sendingCubeRotation = false;
  CubeRotation newCubeRotation;
  Device deviceToSkip;

  engine::GameObject* Cube = nullptr;
  engine::Text* TextStatus = nullptr;
  engine::Text* NetworkName = nullptr;
  engine::Text* ClientName = nullptr;
  engine::GameObject* ButtonStartServer = nullptr;
  engine::GameObject* ButtonStartClient = nullptr;
  engine::GameObject* ButtonStopNetwork = nullptr;
  engine::CanvasGroup* veil = nullptr;

  engine::Event<> OnConnect;
  engine::Event<const Bytes&> OnBytesRecieve;

  void OnButton(engine::GameObject& button);
  void ParseCubePosition(const Bytes& bytes);
  void SendCubeRotation(float x, float y, float z, float w, const Device& device);
  void SendBytes(const Bytes& bytes, const Device& device);

  std::string TypeName() const override { return "NetworkTestScript"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Status(const std::string& text);
  void ShowStart(bool shown);
  void Written();

  bool waiting_ = false;
  Bytes waitingBytes_;
  Device waitingDevice_;
};
