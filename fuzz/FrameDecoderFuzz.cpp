// Fuzz target: a byte stream from one client, cut into frames and played into a node's room logic.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "relay/RelayHub.h"
#include "relay/WireFormat.h"

namespace {

// A peer that checks what the hub sends decodes, as a client would.
struct CheckingPeer final : relay::IRelayPeer {
  bool closed = false;
  void Send(const relay::Frame& frame) override {
    if (frame.size() < 4) std::abort();
    std::string error;
    if (!relay::DecodeServerMessage(std::span<const std::uint8_t>(frame).subspan(4), error)) std::abort();
  }
  void Close(relay::RelayDisconnectCause) override { closed = true; }
};

// Every body that decodes must encode back to the same bytes: the decoder is strict.
void CheckRoundTrip(std::span<const std::uint8_t> body) {
  std::string error;
  if (auto m = relay::DecodeClientMessage(body, error)) {
    relay::Frame again = relay::EncodeFrame(*m);
    if (again.size() != body.size() + 4 || !std::equal(body.begin(), body.end(), again.begin() + 4)) std::abort();
  }
  if (auto m = relay::DecodeServerMessage(body, error)) {
    relay::Frame again = relay::EncodeFrame(*m);
    if (again.size() != body.size() + 4 || !std::equal(body.begin(), body.end(), again.begin() + 4)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks how the stream is split into reads, as a socket would deliver it.
  const std::size_t chunk = 1 + data[0] % 64;
  std::span<const std::uint8_t> stream(data + 1, size - 1);

  relay::RelayHub hub;
  CheckingPeer fuzzed, other;
  std::int32_t fuzzedId = hub.Attach(fuzzed);
  std::int32_t otherId = hub.Attach(other);
  hub.OnMessage(otherId, relay::client::Hello{"1"});
  hub.OnMessage(otherId, relay::client::CreateRoom{"123456", 2});

  relay::FrameDecoder decoder;
  for (std::size_t at = 0; at < stream.size() && !fuzzed.closed; at += chunk) {
    bool ok = decoder.Feed(stream.subspan(at, std::min(chunk, stream.size() - at)));
    while (auto body = decoder.Next()) {
      if (body->size() > relay::kMaxFrameBytes) std::abort();
      CheckRoundTrip(*body);
      hub.OnFrame(fuzzedId, *body);
      if (fuzzed.closed) break;
    }
    if (!ok || decoder.failed()) break;
  }
  hub.Detach(fuzzedId);
  hub.Tick();
  hub.Detach(otherId);
  if (hub.counts().players != 0 || hub.counts().rooms != 0) std::abort();
  return 0;
}
