// The recorder's look-up.
#include "tests/support/RelayCallbackRecorder.h"

#include <algorithm>

namespace testing_support {

// Finds a whole recorded line by exact match, so "entered" does not match "entered 3".
bool RelayCallbackRecorder::Saw(const std::string& line) const {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace testing_support
