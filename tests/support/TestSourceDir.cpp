/*
 * Returns the test source directory, fixed at build time by a macro.
 */
#include "tests/support/TestSourceDir.h"

namespace testing_support {
std::filesystem::path TestSourceDir() { return TUVRIK_TEST_SOURCE_DIR; }
}  // namespace testing_support
