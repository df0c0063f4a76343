// The bridge layout of radio frames.
#include "platform/ble/RadioFrame.h"

namespace platform::ble {

namespace {

// Converts radio frames to and from the byte layout used on the bridge. EncodeFrame writes a body
// with the Put helpers and puts its length in front; DecodeFrameBody takes the body without that
// length and walks it with a Reader, whose position moves forward on each successful read. Both
// sides must name the fields in the same order, because the bytes carry no field tags.
constexpr std::size_t kMaxField = 4096;  // bytes; longer than any id, name or packet the radio carries

void PutU16(Bytes& out, std::size_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}

// Keep `n` within kMaxField, as the reader refuses a longer field.
void PutField(Bytes& out, const std::uint8_t* p, std::size_t n) {
  PutU16(out, n);
  out.insert(out.end(), p, p + n);
}

void PutText(Bytes& out, const std::string& s) {
  PutField(out, reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

// A cursor over bytes it does not own, so the input must outlive it. Each read checks the
// remaining size before touching the bytes and returns false when they run out.
class Reader {
 public:
  Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}
  bool Byte(std::uint8_t& v) {
    if (at_ + 1 > n_) return false;
    v = p_[at_++];
    return true;
  }
  // Hands back a pointer into the input, not a copy; Text and Data make the copies.
  bool Field(const std::uint8_t*& p, std::size_t& len) {
    if (at_ + 2 > n_) return false;
    len = p_[at_] | (p_[at_ + 1] << 8);
    at_ += 2;
    if (len > kMaxField || at_ + len > n_) return false;
    p = p_ + at_;
    at_ += len;
    return true;
  }
  bool Text(std::string& s) {
    const std::uint8_t* p = nullptr;
    std::size_t len = 0;
    if (!Field(p, len)) return false;
    s.assign(reinterpret_cast<const char*>(p), len);
    return true;
  }
  bool Data(Bytes& b) {
    const std::uint8_t* p = nullptr;
    std::size_t len = 0;
    if (!Field(p, len)) return false;
    b.assign(p, p + len);
    return true;
  }
  bool U32(std::uint32_t& v) {
    if (at_ + 4 > n_) return false;
    v = static_cast<std::uint32_t>(p_[at_]) | static_cast<std::uint32_t>(p_[at_ + 1]) << 8 |
        static_cast<std::uint32_t>(p_[at_ + 2]) << 16 | static_cast<std::uint32_t>(p_[at_ + 3]) << 24;
    at_ += 4;
    return true;
  }
  bool Done() const { return at_ == n_; }

 private:
  const std::uint8_t* p_;
  std::size_t n_;
  std::size_t at_ = 0;
};

}  // namespace

// A Connect frame from "A" to "B" with all else empty has a body of 1 + 3 + 3 + 2 + 2 + 2 + 2 + 4
// = 19 bytes, and 23 with the length in front.
Bytes EncodeFrame(const RadioFrame& f) {
  Bytes body;
  body.push_back(static_cast<std::uint8_t>(f.kind));
  for (const std::string* s : {&f.from, &f.to, &f.service, &f.characteristic, &f.name}) PutText(body, *s);
  PutField(body, f.data.data(), f.data.size());
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<std::uint8_t>((f.token >> (8 * i)) & 0xff));
  Bytes out;
  const std::uint32_t n = static_cast<std::uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((n >> (8 * i)) & 0xff));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::optional<RadioFrame> DecodeFrameBody(const std::uint8_t* data, std::size_t size) {
  Reader r(data, size);
  RadioFrame f;
  std::uint8_t kind = 0;
  // The bounds are the first and last kinds, 1 and 11, so a kind added after Clock must also move
  // the upper bound. The check comes before the cast, so `f.kind` holds only named values.
  if (!r.Byte(kind) || kind < static_cast<std::uint8_t>(RadioFrame::Kind::Connect) ||
      kind > static_cast<std::uint8_t>(RadioFrame::Kind::Clock))
    return std::nullopt;
  f.kind = static_cast<RadioFrame::Kind>(kind);
  for (std::string* s : {&f.from, &f.to, &f.service, &f.characteristic, &f.name})
    if (!r.Text(*s)) return std::nullopt;
  // Done refuses leftover bytes, so a body longer than its fields fails just as a short one does.
  if (!r.Data(f.data) || !r.U32(f.token) || !r.Done()) return std::nullopt;
  return f;
}

}  // namespace platform::ble
