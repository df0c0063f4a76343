// The relay's frames: every message round-trips, and the decoder refuses what it must.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "relay/WireFormat.h"

namespace {

using namespace relay;

// Checks the frame format in both directions without a hub or a socket. Messages are encoded into
// frames, the four-byte length prefix is cut off here, and the body goes to the decoder, either
// untouched for the round trips or spoiled for the refusals. The last two tests leave the prefix
// on, because FrameDecoder uses it to cut a byte stream into bodies. The frame passed in must
// outlive the returned span, which only points into it.
std::span<const std::uint8_t> Body(const Frame& frame) { return std::span<const std::uint8_t>(frame).subspan(4); }

// Carries an int, an int array, a bool and a float, so one call takes four argument encodings
// through the round trip.
RelayCall SampleCall() {
  return RelayCall{7, "RpcReceiveShipSinked", {std::int32_t{513}, std::vector<std::int32_t>{513, 514, 515}, true, 12.5f}};
}

TEST(WireFormat, EveryMessageRoundTrips) {
  const std::vector<ClientMessage> clients = {
      client::Hello{"1"},       client::JoinLobby{},      client::LeaveLobby{},
      client::SetProperties{{{"Name", std::string("Ann")}, {"Skin", std::int32_t{3}}}},
      client::CreateRoom{"123456", 2}, client::JoinRoom{"123456"}, client::LeaveRoom{},
      client::SendCall{SampleCall()},  client::SendCall{RelayCall{0, "RpcPlayerReady", {}}}, client::Ping{},
  };
  for (const auto& m : clients) {
    // The variant's index names the message type that failed.
    SCOPED_TRACE(m.index());
    Frame frame = EncodeFrame(m);
    std::string error;
    auto back = DecodeClientMessage(Body(frame), error);
    ASSERT_TRUE(back) << error;
    // Variant equality compares the alternative as well as its fields, so a message decoded as
    // another type fails too.
    EXPECT_EQ(*back, m);
  }
  const std::vector<ServerMessage> servers = {
      server::Welcome{42},
      server::LobbyJoined{},
      server::RoomList{3},
      server::RoomJoined{"123456", true, {RelayPlayer{1, {{"Name", std::string("Ann")}}}, RelayPlayer{2, {}}}},
      server::RequestFailed{false, RelayErrorCode::kRoomDoesNotExist, "Room does not exist"},
      server::PlayerEntered{RelayPlayer{2, {{"Skin", std::int32_t{1}}}}},
      server::PlayerLeft{2},
      server::PropertiesChanged{RelayPlayer{2, {}}},
      server::CallFrom{2, SampleCall()},
      server::Pong{},
      server::Closing{RelayDisconnectCause::ClientTimeout},
  };
  for (const auto& m : servers) {
    SCOPED_TRACE(m.index());
    Frame frame = EncodeFrame(m);
    std::string error;
    auto back = DecodeServerMessage(Body(frame), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, m);
  }
}

TEST(WireFormat, FloatArgumentsKeepTheirBits) {
  for (float f : {0.0f, -0.0f, 14.75f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    Frame frame = EncodeFrame(client::SendCall{RelayCall{0, "OnUpdateTimer", {f}}});
    std::string error;
    auto back = DecodeClientMessage(Body(frame), error);
    ASSERT_TRUE(back) << error;
    float got = std::get<float>(std::get<client::SendCall>(*back).call.args.at(0));
    // Compared as bits because == would mislead both ways: -0.0f equals 0.0f, and a NaN does not
    // equal itself.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(f));
  }
}

// A body and the edit that spoils it.
struct Spoiled {
  const char* name;
  // Includes the length prefix, so the offsets used by the edits start there: index 4 is the first
  // byte of the body.
  Frame frame;
  // Does nothing where the encoder already writes a message that the decoder must refuse, such as
  // a room of three.
  std::function<void(Frame&)> spoil;
};

TEST(WireFormat, DecoderRefusesMalformedBodies) {
  // With the four prefix bytes, the type is at 4, the view at 5 to 8, the name length at 9 and 10,
  // "Rpc" at 11 to 13, the count at 14, the tag at 15 and the int at 16 to 19. So f[11] hits the
  // name and f[15] the argument's type.
  const Frame call = EncodeFrame(client::SendCall{RelayCall{0, "Rpc", {std::int32_t{1}}}});
  // Layout of that call: type, view (4), name length (2), "Rpc", count, tag, int (4).
  const std::vector<Spoiled> cases = {
      {"unknown type", call, [](Frame& f) { f[4] = 200; }},
      {"method name with a space", call, [](Frame& f) { f[11] = ' '; }},
      {"empty method name", EncodeFrame(client::SendCall{RelayCall{0, "", {}}}), [](Frame&) {}},
      {"argument type 9", call, [](Frame& f) { f[15] = 9; }},
      {"bool that is 2", EncodeFrame(client::SendCall{RelayCall{0, "Rpc", {true}}}), [](Frame& f) { f.back() = 2; }},
      {"bytes after the message", call, [](Frame& f) { f.push_back(0); }},
      {"cut short", call, [](Frame& f) { f.pop_back(); }},
      {"too many arguments", EncodeFrame(client::SendCall{RelayCall{0, "Rpc", std::vector<RelayValue>(17, true)}}),
       [](Frame&) {}},
      {"array too long",
       EncodeFrame(client::SendCall{RelayCall{0, "Rpc", {std::vector<std::int32_t>(kMaxArrayLength + 1, 1)}}}),
       [](Frame&) {}},
      {"room of three", EncodeFrame(client::CreateRoom{"1", 3}), [](Frame&) {}},
      {"room name with a newline", EncodeFrame(client::JoinRoom{"12\n4"}), [](Frame&) {}},
      {"empty version", EncodeFrame(client::Hello{""}), [](Frame&) {}},
      {"property keys out of order",
       EncodeFrame(client::SetProperties{{{"A", std::int32_t{1}}, {"B", std::int32_t{2}}}}),
       [](Frame& f) { f[8] = 'C'; }},
      {"empty body", Frame{0, 0, 0, 0}, [](Frame&) {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f = c.frame;
    // Edits that add or remove a byte leave the prefix as it was; that does not matter, as Body
    // drops it.
    c.spoil(f);
    std::string error;
    EXPECT_FALSE(DecodeClientMessage(Body(f), error));
    // A refusal must also give a reason.
    EXPECT_FALSE(error.empty());
  }
}

TEST(WireFormat, FrameDecoderCutsAStreamFedByteByByte) {
  Frame stream;
  for (int i = 0; i < 3; ++i) {
    Frame f = EncodeFrame(client::SendCall{RelayCall{0, "Rpc", {std::int32_t{i}}}});
    // Three frames back to back, with only their length prefixes to tell where each one ends.
    stream.insert(stream.end(), f.begin(), f.end());
  }
  FrameDecoder decoder;
  std::vector<int> seen;
  for (std::uint8_t b : stream) {
    // An incomplete frame is no error: Feed keeps accepting while Next has nothing to give.
    ASSERT_TRUE(decoder.Feed(std::span<const std::uint8_t>(&b, 1)));
    while (auto body = decoder.Next()) {
      std::string error;
      auto m = DecodeClientMessage(*body, error);
      ASSERT_TRUE(m) << error;
      seen.push_back(std::get<std::int32_t>(std::get<client::SendCall>(*m).call.args[0]));
    }
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  // Nothing may stay behind once the last frame has been taken.
  EXPECT_EQ(decoder.buffered(), 0u);
}

TEST(WireFormat, FrameDecoderRefusesABadLengthAtOnceAndStaysFailed) {
  // Zero has no room even for the type byte, the second is one past the limit, and the third is
  // the largest 32-bit value, where adding the four prefix bytes in 32 bits would wrap round to 3.
  for (std::uint32_t length : {std::uint32_t{0}, std::uint32_t(kMaxFrameBytes + 1), 0xffffffffu}) {
    SCOPED_TRACE(length);
    Frame good = EncodeFrame(client::Ping{});
    Frame bytes = good;
    // Writes the length high byte first, with shifts of 24, 16, 8 and 0.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(length >> shift));
    FrameDecoder decoder;
    decoder.Feed(bytes);
    // The frame before the bad length still comes out; nothing after it does.
    EXPECT_TRUE(decoder.Next());
    EXPECT_TRUE(decoder.failed());
    EXPECT_FALSE(decoder.Next());
    // After a bad length the decoder cannot know where the next frame starts, so even a good one
    // is refused.
    EXPECT_FALSE(decoder.Feed(good));

    FrameDecoder fresh;
    // Here only the four bytes of the bad length are fed, so the refusal cannot depend on a body
    // arriving.
    EXPECT_FALSE(fresh.Feed(std::span<const std::uint8_t>(bytes).subspan(good.size())));
    EXPECT_FALSE(fresh.error().empty());
  }
}

}  // namespace
