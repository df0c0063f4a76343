// Scratch data directories for tests.
#include "tests/support/ScratchDataDir.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

// Gives a test a private directory for its files and deletes it with the object. The name joins
// the process id, a per-process counter and a random number, so parallel runs and several objects
// in one test stay apart. Write, Read and Exists resolve names against path_, and the static
// helpers do the file work for full paths.
ScratchDataDir::ScratchDataDir() {
  static std::atomic<int> counter = 0;
  std::random_device random;
  const std::string name =
      "tuvrik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(random());
  path_ = fs::temp_directory_path() / name;
  fs::create_directories(path_);
}

ScratchDataDir::~ScratchDataDir() {
  std::error_code ec;
  // The error_code overload reports failure without a filesystem exception, which must not escape
  // a destructor.
  fs::remove_all(path_, ec);
}

void ScratchDataDir::Write(const std::string& name, const std::string& text) const { WriteFile(path_ / name, text); }

std::string ScratchDataDir::Read(const std::string& name) const { return ReadFile(path_ / name); }

void ScratchDataDir::WriteFile(const fs::path& file, const std::string& text) {
  // A bare file name has no parent path, and there is then no folder to create.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string ScratchDataDir::ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // A file that could not be opened adds nothing, so the result is an empty string.
  text << in.rdbuf();
  return text.str();
}

bool ScratchDataDir::Exists(const std::string& name) const {
  std::error_code ec;
  return fs::exists(path_ / name, ec);
}

std::vector<std::string> ScratchDataDir::Files() const {
  std::vector<std::string> names;
  // Lists one level only, and subfolders appear by name as well. The iteration order is
  // unspecified, hence the sort.
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
