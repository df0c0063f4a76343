// A dependency-free PNG encoder (stored deflate) and its matching decoder.
#include "engine/sdl/PngFile.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Turns an RGBA image into PNG bytes and back, with file reading and writing wrapped around the
// two conversions. Encoding puts a filter byte before each row, cuts the result into stored
// deflate blocks inside a zlib stream, and wraps that in checksummed chunks. Decoding undoes these
// layers in reverse, checking each before it relies on the next, and gives an error message
// instead of an image at the first mismatch. Both directions share the checksum functions and the
// signature.
constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A stored block holds its length in 16 bits, so this is the most one block can carry.
constexpr std::size_t kMaxStored = 65535;

// Built on first use and then shared. Entry n is the CRC remainder of the single byte n, worked
// out bit by bit from the low end, which lets Crc32 handle a whole byte per step.
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

// PNG integers and the Adler-32 trailer are big-endian: 0x01020304 is written as 01 02 03 04.
// Stored block lengths are little-endian and must not go through here.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                         static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

std::uint32_t GetU32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The length field counts the data alone, while the checksum covers the type and the data but not
// the length. That is why start is taken after the length has been written.
void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutU32(out, static_cast<std::uint32_t>(data.size()));
  std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, PngFile::Crc32(out.data() + start, out.size() - start));
}

// Returns false whatever happens, so a bool function can report and return in one statement; a
// null error just drops the message.
bool Fail(std::string* error, const char* message) {
  if (error) *error = message;
  return false;
}

}  // namespace

// The inversion on entry undoes the one on exit, so passing an earlier result as crc continues it
// over more data. The default of 0 starts a fresh checksum.
std::uint32_t PngFile::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  const auto& t = CrcTable();
  std::uint32_t c = crc ^ 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = t[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t PngFile::Adler32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t a = 1, b = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
    // result. For the single byte 0x61, a and b both become 98, giving 0x00620062.
    a = (a + data[i]) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Doesn't check the image: pixels must hold width * height * 4 bytes, or the row copies read past
// the end. Write makes that check before calling.
std::vector<std::uint8_t> PngFile::Encode(const RgbaImage& image) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  std::vector<std::uint8_t> raw;
  raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // filter: none
    const std::uint8_t* src = image.pixels.data() + row * static_cast<std::size_t>(y);
    raw.insert(raw.end(), src, src + row);
  }

  // The zlib header: the low four bits of 0x78 name deflate, and the two bytes read as one
  // big-endian number, 30721, divide by 31 as zlib requires.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  // A 200 by 100 image gives 801 * 100 = 80100 raw bytes, so one block of 65535 and a last one of
  // 14565. The pos == 0 case still writes one final block when there are no bytes, since a deflate
  // stream needs a block marked last.
  for (std::size_t pos = 0; pos < raw.size() || pos == 0; pos += kMaxStored) {
    std::size_t len = std::min(kMaxStored, raw.size() - pos);
    bool last = pos + len >= raw.size();
    z.push_back(last ? 1 : 0);
    // The length is followed by its complement, both low byte first; Decode compares the two.
    z.insert(z.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                       static_cast<std::uint8_t>(~len), static_cast<std::uint8_t>(~len >> 8)});
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
    if (raw.empty()) break;
  }
  // Taken over the raw rows with their filter bytes, not over the block headers.
  PutU32(z, Adler32(raw.data(), raw.size()));

  std::vector<std::uint8_t> out(std::begin(kSignature), std::end(kSignature));
  std::vector<std::uint8_t> ihdr;
  PutU32(ihdr, static_cast<std::uint32_t>(image.width));
  PutU32(ihdr, static_cast<std::uint32_t>(image.height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, no filter method, no interlace
  Chunk(out, "IHDR", ihdr);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}

bool PngFile::Write(const std::filesystem::path& path, const RgbaImage& image, std::string* error) {
  // Checked before the file is opened, because opening truncates it; a bad image leaves an
  // existing file as it was.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
    return Fail(error, "the image has no pixels or the wrong number of them");
  std::vector<std::uint8_t> bytes = Encode(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return Fail(error, "cannot open the file for writing");
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out.good() || Fail(error, "writing the file failed");
}

std::optional<RgbaImage> PngFile::Read(const std::filesystem::path& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(error, "cannot open the file");
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Decode(bytes, error);
}

std::optional<RgbaImage> PngFile::Decode(const std::vector<std::uint8_t>& b, std::string* error) {
  auto fail = [&](const char* m) -> std::optional<RgbaImage> {
    Fail(error, m);
    return std::nullopt;
  };
  if (b.size() < 8 || std::memcmp(b.data(), kSignature, 8) != 0) return fail("not a PNG file");
  RgbaImage img;
  std::vector<std::uint8_t> z;
  bool ended = false;
  // A chunk takes at least 12 bytes: length, type and checksum at 4 each. The loop condition
  // therefore also keeps the subtraction in the length check below from wrapping.
  for (std::size_t p = 8; p + 12 <= b.size() && !ended;) {
    std::uint32_t len = GetU32(&b[p]);
    if (len > b.size() - p - 12) return fail("a chunk runs past the end of the file");
    const std::uint8_t* type = &b[p + 4];
    const std::uint8_t* data = &b[p + 8];
    if (Crc32(type, len + 4) != GetU32(data + len)) return fail("a chunk's checksum is wrong");
    if (std::memcmp(type, "IHDR", 4) == 0) {
      if (len != 13) return fail("bad header chunk");
      // A value with the top bit set turns negative as an int and is caught by the size check
      // below.
      img.width = static_cast<int>(GetU32(data));
      img.height = static_cast<int>(GetU32(data + 4));
      if (data[8] != 8 || data[9] != 6 || data[12] != 0) return fail("only 8-bit RGBA without interlace is read");
      if (img.width <= 0 || img.height <= 0 || img.width > 16384 || img.height > 16384)
        return fail("implausible image size");
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      // The zlib stream may be split over several chunks at any byte, so the parts are joined
      // before being parsed.
      z.insert(z.end(), data, data + len);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    }
    // Chunks of other types are skipped, but only after their checksum has matched.
    p += 12 + len;
  }
  if (!ended || img.width == 0) return fail("missing header or end chunk");
  // Two header bytes and four of Adler-32 are the least a stream can have.
  if (z.size() < 6 || (z[0] & 0x0F) != 8) return fail("image data is not zlib deflate");

  std::vector<std::uint8_t> raw;
  std::size_t p = 2;
  for (bool last = false; !last;) {
    if (p >= z.size()) return fail("image data ends early");
    std::uint8_t header = z[p++];
    last = header & 1;
    // Bit 0 marks the last block and the bits above must be zero, which is the stored type. Stored
    // data ends on a byte boundary, so the next header starts at a whole byte.
    if ((header >> 1) != 0) return fail("compressed deflate blocks are not supported");
    if (p + 4 > z.size()) return fail("image data ends early");
    std::size_t len = z[p] | (z[p + 1] << 8);
    std::size_t nlen = z[p + 2] | (z[p + 3] << 8);
    if ((len ^ 0xFFFF) != nlen) return fail("a stored block's length check fails");
    p += 4;
    if (p + len > z.size()) return fail("image data ends early");
    raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p), z.begin() + static_cast<std::ptrdiff_t>(p + len));
    p += len;
  }
  if (p + 4 > z.size() || GetU32(&z[p]) != Adler32(raw.data(), raw.size())) return fail("image data checksum is wrong");

  const std::size_t row = static_cast<std::size_t>(img.width) * 4;
  // This exact match is what keeps the row reads below within raw.
  if (raw.size() != (row + 1) * static_cast<std::size_t>(img.height)) return fail("image data has the wrong size");
  img.pixels.resize(row * static_cast<std::size_t>(img.height));
  for (int y = 0; y < img.height; ++y) {
    const std::uint8_t* src = &raw[(row + 1) * static_cast<std::size_t>(y)];
    if (src[0] != 0) return fail("row filters are not supported");
    std::memcpy(&img.pixels[row * static_cast<std::size_t>(y)], src + 1, row);
  }
  return img;
}

}  // namespace engine
