// Sorting the short lists a frame asks for every time.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// A stable insertion sort: for the handful of cameras or canvases sorted every frame it takes no
// buffer (std::stable_sort allocates one each call) and equal elements keep their order.
template <class T, class Less>
void SortSmallStable(std::vector<T>& items, Less less) {
  for (std::size_t i = 1; i < items.size(); ++i)
    for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
}

}  // namespace engine
