// Writing screenshots as PNG files, and reading back the ones we wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// An 8-bit RGBA image, rows top to bottom.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// PNG without a compression library: the image data goes into "stored" deflate blocks (no
// compression), framed with the zlib header, Adler-32 and the chunk CRCs every reader checks.
// Screenshots are for tests and bug reports, so size matters less than having no dependency.
// Read accepts exactly what Write produces (8-bit RGBA, stored blocks, no filters other than
// none) and reports anything else as an error rather than guessing.
class PngFile {
 public:
  static bool Write(const std::filesystem::path& path, const RgbaImage& image, std::string* error = nullptr);
  static std::vector<std::uint8_t> Encode(const RgbaImage& image);
  static std::optional<RgbaImage> Read(const std::filesystem::path& path, std::string* error = nullptr);
  static std::optional<RgbaImage> Decode(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);

  static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
  static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);
};

}  // namespace engine
