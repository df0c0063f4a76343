// Where the test sources (and the fixtures beside them) are.
#pragma once

#include <filesystem>

namespace testing_support {
std::filesystem::path TestSourceDir();
}  // namespace testing_support
