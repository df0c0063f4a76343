// A relay whose room logic runs in this process: links straight into a hub, no sockets.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/relay/IRelayLink.h"
#include "relay/RelayHub.h"

namespace platform {

// The relay's own room logic for any number of clients of one process (scenario tests, two
// simulated devices). Every frame a link sends goes through the same checks as on a node; what
// the hub answers reaches the link's sink at once, and the client posts it to its main thread.
// The relay must outlive its links' use (a link of a destroyed relay sends nothing).
class InProcessRelay {
 public:
  explicit InProcessRelay(relay::RelayHub::LogFn log = {});
  ~InProcessRelay();
  InProcessRelay(const InProcessRelay&) = delete;
  InProcessRelay& operator=(const InProcessRelay&) = delete;

  std::unique_ptr<IRelayLink> NewLink();
  // Sends lobby members the room count when it changed (a node does this every second).
  void Tick();
  // Drops every client as a node that stops would (each link reports DisconnectByServerLogic).
  void DropAll();
  relay::RelayHubCounts counts();

 private:
  class Link;
  friend class Link;
  void RunDeferred();

  std::recursive_mutex mutex_;
  relay::RelayHub hub_;
  std::vector<Link*> links_;
  std::vector<std::function<void()>> deferred_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
