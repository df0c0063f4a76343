// The Wi-Fi quick connect behind the network facade: it records the request and nothing more.
#pragma once

#include <functional>
#include <string>

#include "engine/time/DateTime.h"

// This build has no transport for the Wi-Fi quick connect: a request keeps its callback, its time
// and the name it would announce itself by ("Tuvrik_Version2_" and the time in ticks), and never
// answers, so the wait that follows lasts until the player cancels it.
class PhotonWifi {
 public:
  void InstantConnectWifi(std::function<void(bool isServer)> callBack, engine::DateTime now);

  const std::string& broadcastName() const { return _broadcastName; }
  bool requested() const { return static_cast<bool>(_callBack); }

 private:
  std::function<void(bool)> _callBack;
  engine::DateTime _startedTime;
  std::string _broadcastName;
};
