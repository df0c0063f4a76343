// A data directory of its own for one test, removed when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh directory under the system's temporary folder; the local services keep their files
// here, and a test reads or damages them by name.
class ScratchDataDir {
 public:
  ScratchDataDir();
  ~ScratchDataDir();
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  void Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  // Any file, by its whole path: written with the folders it needs; read as empty when missing.
  static void WriteFile(const std::filesystem::path& file, const std::string& text);
  static std::string ReadFile(const std::filesystem::path& file);
  bool Exists(const std::string& name) const;
  // The names of the files in the directory, sorted.
  std::vector<std::string> Files() const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
