// A fresh folder for one test's data files, removed with everything in it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace platform_tests {

class ScratchDir {
 public:
  ScratchDir() {
    std::random_device random;
    // The process id and two random numbers keep folders apart when several test processes, or
    // several tests in one process, run at once.
    path_ = std::filesystem::temp_directory_path() / ("tuvrik-platform-" + std::to_string(::getpid()) + "-" +
                                                      std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The overload taking an error code is used so that a failed removal does not throw out of the
    // destructor, which would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // Each object owns its folder; a copy would delete it while the other was still using it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Reads in binary so that bytes come back unchanged. A file that cannot be opened gives an empty
  // string, the same as an empty file.
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void Write(const std::filesystem::path& file, const std::string& text) {
    // Parent folders are made first, because opening a stream for writing does not create them.
    // Existing content is replaced, not appended to.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace platform_tests
