// The announcing thread.
#include "multiplayer/local/IpBroadCastSender.h"

#include <chrono>

#include "platform/localnet/UdpSocket.h"

namespace com::Network::LocalDiscovery {

// Repeats one fixed datagram from a worker thread until told to stop. The pause between sends is a
// wait on a condition variable, so a stop can cut it short.
IpBroadCastSender::IpBroadCastSender(std::vector<std::uint8_t> data, std::string address, int port)
    : data_(std::move(data)), address_(std::move(address)), port_(port) {}

IpBroadCastSender::~IpBroadCastSender() { StopBroadCast(); }

void IpBroadCastSender::StartBroadCast() {
  StopBroadCast();
  _isSending = true;
  thread_ = std::thread([this] { Run(); });
}

void IpBroadCastSender::StopBroadCast() {
  {
    // Under the lock the flag cannot change between the worker's check and its wait, where the
    // wake-up would be lost.
    std::lock_guard<std::mutex> lock(wakeLock_);
    _isSending = false;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void IpBroadCastSender::Run() {
  std::optional<platform::UdpSocket> socket = platform::UdpSocket::Open();
  std::unique_lock<std::mutex> lock(wakeLock_);
  while (_isSending) {
    // Sending without the lock lets StopBroadCast clear the flag meanwhile.
    lock.unlock();
    if (socket && socket->SendTo(address_, port_, data_)) ++sent_;
    lock.lock();
    wake_.wait_for(lock, std::chrono::milliseconds(kIntervalMs), [this] { return !_isSending.load(); });
  }
  // The socket closes here, on its own thread.
}

}  // namespace com::Network::LocalDiscovery
