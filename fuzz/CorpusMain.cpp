// Runs the fuzz target without libFuzzer: every file of the given folders, then a fixed number of
// seeded mutations of each, so any compiler can run a short fuzz pass under the tests.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr int kMutationsPerSeed = 3000;

// Applies one to four random edits to its own copy of the seed, so the caller's seed stays whole.
// On an empty input the position is 0 and only the insertion changes anything.
std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> input, std::mt19937& random) {
  const int edits = 1 + static_cast<int>(random() % 4);
  for (int e = 0; e < edits; ++e) {
    std::size_t at = input.empty() ? 0 : random() % input.size();
    switch (random() % 5) {
      case 0: if (!input.empty()) input[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
      case 1: if (!input.empty()) input[at] = static_cast<std::uint8_t>(random()); break;
      case 2: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random())); break;
      case 3: if (!input.empty()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at)); break;
      // The position is below the size, so this cuts the tail: a 10-byte input with position 4
      // keeps bytes 0 to 3.
      default: input.resize(at); break;
    }
  }
  return input;
}

}  // namespace

int main(int argc, char** argv) {
  // The fixed seed gives the same random sequence on each run, so the same files read in the same
  // order yield the same inputs.
  std::mt19937 random(20261231);
  std::size_t runs = 0;
  for (int i = 1; i < argc; ++i) {
    for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::vector<std::uint8_t> seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      LLVMFuzzerTestOneInput(seed.data(), seed.size());
      ++runs;
      // Each mutation starts from the file's own bytes, not from the last mutation; one file makes
      // 3001 runs.
      for (int m = 0; m < kMutationsPerSeed; ++m) {
        auto input = Mutate(seed, random);
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++runs;
      }
    }
  }
  // A wrong or empty folder must fail, or a pass that tested nothing would look like a success.
  if (runs == 0) {
    std::fprintf(stderr, "no corpus files found\n");
    return 1;
  }
  std::printf("%zu inputs without a fault\n", runs);
  return 0;
}
