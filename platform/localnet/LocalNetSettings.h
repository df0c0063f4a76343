// Where the local-network paths send and listen: the "localnet" section of the platform settings.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

namespace platform {

// The ports and the broadcast address of the two local-network paths. The defaults are those of a
// device on a home network; tests point every address at loopback and every port at a free one.
// `pairingPort` is where the pairing listens and `pairingPeerPort` where it sends: one port on a
// real network, two on one machine, where a unicast datagram reaches only one of two sockets
// sharing a port.
struct LocalNetSettings {
  int pairingPort = 2222;
  int pairingPeerPort = 2222;
  std::string broadcastAddress = "192.168.1.255";
  int lobbyDiscoveryPort = 47777;
  int lobbyDiscoveryPeerPort = 47777;
  int lobbyPort = 7777;
};
ENGINE_RECORD(LocalNetSettings, pairingPort, pairingPeerPort, broadcastAddress, lobbyDiscoveryPort,
              lobbyDiscoveryPeerPort, lobbyPort)

}  // namespace platform
