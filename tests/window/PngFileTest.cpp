// The screenshot format: what we write reads back exactly, and damage is reported, not guessed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/PngFile.h"

namespace {

// Checks the PNG writer and reader against each other, the checksums against published values, and
// the reader against damaged input. Gradient supplies the pictures: its channels follow x, y and
// their XOR, cut to a byte, so swapped axes, shifted rows or mixed channels would show up in a
// comparison.
engine::RgbaImage Gradient(int w, int h) {
  engine::RgbaImage img{w, h, {}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels.insert(img.pixels.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                           static_cast<std::uint8_t>(x ^ y), 255});
  return img;
}

TEST(PngFile, RoundTripsImagesLargerThanOneStoredBlock) {
  engine::RgbaImage img = Gradient(300, 200);  // 240 kB of rows: several 64 kB blocks
  std::optional<engine::RgbaImage> back = engine::PngFile::Decode(engine::PngFile::Encode(img));
  // Stops here on failure, as the lines below dereference the result.
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 300);
  EXPECT_EQ(back->height, 200);
  EXPECT_EQ(back->pixels, img.pixels);
}

// A round trip alone would not notice a checksum that writer and reader both get wrong in the same
// way, so known inputs are used.
TEST(PngFile, ChecksumsMatchTheirStandardValues) {
  const std::uint8_t text[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(engine::PngFile::Crc32(text, sizeof text), 0xCBF43926u);
  const std::uint8_t wiki[] = {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'};
  EXPECT_EQ(engine::PngFile::Adler32(wiki, sizeof wiki), 0x11E60398u);
}

TEST(PngFile, DamagedFilesAreRefusedWithAReason) {
  std::vector<std::uint8_t> good = engine::PngFile::Encode(Gradient(8, 8));
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  // The signature takes 8 bytes and the header chunk 25, so 40 bytes end 7 into the next chunk,
  // before its 8-byte length and type are complete.
  cases.push_back({"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + 40)});
  auto flipped = good;
  flipped[60] ^= 0xFF;  // inside the image data: the chunk checksum no longer matches
  cases.push_back({"flipped byte", flipped});
  auto signature = good;
  // Byte 1 is the 'P' of the PNG signature.
  signature[1] = 'X';
  cases.push_back({"bad signature", signature});
  for (const Case& c : cases) {
    // Fresh for each case, so a reason left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(engine::PngFile::Decode(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

}  // namespace
