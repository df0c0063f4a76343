// One column of a ship's shape.
#pragma once

#include <vector>

// The cells of one shape column from the top down: non-zero is a cell, 0 a gap.
struct Column {
  std::vector<int> columnData;
};
