// The pairing's announcing thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace com::Network::LocalDiscovery {

// Sends the same bytes to one address and port every 100 ms on a thread of its own, from a
// socket it opens on that thread and closes when it stops. StopBroadCast wakes the thread out of
// its pause, so it returns within one send; the destructor stops and joins too.
class IpBroadCastSender {
 public:
  static constexpr int kIntervalMs = 100;

  IpBroadCastSender(std::vector<std::uint8_t> data, std::string address, int port);
  ~IpBroadCastSender();
  IpBroadCastSender(const IpBroadCastSender&) = delete;
  IpBroadCastSender& operator=(const IpBroadCastSender&) = delete;

  void StartBroadCast();
  void StopBroadCast();
  bool sending() const { return _isSending.load(); }
  // Datagrams sent so far (for the developer's log).
  int sent() const { return sent_.load(); }

 private:
  void Run();

  const std::vector<std::uint8_t> data_;
  const std::string address_;
  const int port_;
  std::thread thread_;
  std::atomic<bool> _isSending{false};
  std::atomic<int> sent_{0};
  std::mutex wakeLock_;
  std::condition_variable wake_;
};

}  // namespace com::Network::LocalDiscovery
