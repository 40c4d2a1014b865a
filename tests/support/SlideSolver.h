#pragma once

#include <array>
#include <cstdlib>
#include <map>
#include <queue>
#include <vector>

namespace testing_support {

// Shortest solution of a 3 x 3 slide board: `cells[i]` is the home index of the piece in cell i, -1 where
// empty. Returns the home indices of the pieces to slide, in order, until every piece is home.
inline std::vector<int> SolveSlide(const std::array<int, 9>& cells) {
  using Board = std::array<int, 9>;
  auto solved = [](const Board& b) {
    for (int i = 0; i < 9; ++i)
      if (b[i] >= 0 && b[i] != i) return false;
    return true;
  };
  std::map<Board, std::pair<Board, int>> cameFrom;  // board -> previous board and the piece slid
  std::queue<Board> open;
  open.push(cells);
  cameFrom[cells] = {cells, -1};
  while (!open.empty()) {
    Board b = open.front();
    open.pop();
    if (solved(b)) {
      std::vector<int> path;
      for (Board at = b; cameFrom[at].second >= 0; at = cameFrom[at].first)
        path.insert(path.begin(), cameFrom[at].second);
      return path;
    }
    int gap = 0;
    while (b[gap] >= 0) ++gap;
    for (int from = 0; from < 9; ++from) {
      if (std::abs(from % 3 - gap % 3) + std::abs(from / 3 - gap / 3) != 1) continue;
      Board next = b;
      std::swap(next[from], next[gap]);
      if (cameFrom.emplace(next, std::pair{b, b[from]}).second) open.push(next);
    }
  }
  return {};
}

}  // namespace testing_support
