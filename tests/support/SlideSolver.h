#pragma once

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace testing_support {

// Solves slide boards of any side the way a patient player does: while the unsolved part is bigger than 3 x 3,
// it finishes its outer row or column away from where the gap belongs, one piece at a time and the last two
// together (each by a search over where those pieces and the gap are), then searches the last 3 x 3 for the
// shortest solution. `cells[i]` is the home index of the piece in cell i (cells count x + y * side), -1 where
// empty; the gap belongs where the piece taken off does. Returns the home indices of the pieces to slide, in
// order, until every piece is home; empty when the board is already solved or cannot be solved.
class SlideSolver {
 public:
  SlideSolver(std::vector<int> cells, int side) : board_(std::move(cells)), side_(side), locked_(board_.size()) {
    std::vector<bool> seen(board_.size());
    for (int home : board_)
      if (home >= 0) seen[static_cast<size_t>(home)] = true;
    gapHome_ = static_cast<int>(std::find(seen.begin(), seen.end(), false) - seen.begin());
  }

  std::vector<int> Solve() {
    int x0 = 0, y0 = 0, x1 = side_ - 1, y1 = side_ - 1;
    const int gx = gapHome_ % side_, gy = gapHome_ / side_;
    while (x1 - x0 > 2 || y1 - y0 > 2) {
      std::vector<int> line;
      if (y1 - y0 >= x1 - x0) {
        const int y = gy == y0 ? y1 : y0;
        for (int x = x0; x <= x1; ++x) line.push_back(x + y * side_);
        if (y == y0)
          ++y0;
        else
          --y1;
      } else {
        const int x = gx == x0 ? x1 : x0;
        for (int y = y0; y <= y1; ++y) line.push_back(x + y * side_);
        if (x == x0)
          ++x0;
        else
          --x1;
      }
      if (!FinishLine(line)) return {};
    }
    if (!FinishLast(x0, y0, x1, y1)) return {};
    return moves_;
  }

 private:
  int Gap() const { return static_cast<int>(std::find(board_.begin(), board_.end(), -1) - board_.begin()); }
  std::vector<int> Neighbours(int cell) const {
    std::vector<int> out;
    const int x = cell % side_, y = cell / side_;
    if (x > 0) out.push_back(cell - 1);
    if (x < side_ - 1) out.push_back(cell + 1);
    if (y > 0) out.push_back(cell - side_);
    if (y < side_ - 1) out.push_back(cell + side_);
    return out;
  }
  // Slides the piece in `cell` into the gap beside it.
  void Slide(int cell) {
    const int gap = Gap();
    moves_.push_back(board_[static_cast<size_t>(cell)]);
    std::swap(board_[static_cast<size_t>(cell)], board_[static_cast<size_t>(gap)]);
  }

  // Puts home the pieces of `line`, all but its last two one by one, then those two together; locks them.
  bool FinishLine(const std::vector<int>& line) {
    for (size_t i = 0; i + 2 < line.size(); ++i)
      if (!PlaceGroup({line[i]})) return false;
    return PlaceGroup({line[line.size() - 2], line.back()});
  }

  // A breadth-first search over where the group's pieces and the gap are (the other free pieces do not matter),
  // moving the gap over the cells not locked, until each piece of the group is in its home cell.
  bool PlaceGroup(const std::vector<int>& homes) {
    const int n = static_cast<int>(board_.size());
    auto encode = [n](const std::vector<int>& state) {
      long key = 0;
      for (int v : state) key = key * n + v;
      return key;
    };
    std::vector<int> start;
    for (int home : homes)
      start.push_back(static_cast<int>(std::find(board_.begin(), board_.end(), home) - board_.begin()));
    start.push_back(Gap());
    std::unordered_map<long, std::pair<long, int>> cameFrom;  // state -> previous state and the gap's step
    std::queue<std::vector<int>> open;
    open.push(start);
    cameFrom[encode(start)] = {-1, -1};
    while (!open.empty()) {
      std::vector<int> state = open.front();
      open.pop();
      bool done = true;
      for (size_t i = 0; i < homes.size(); ++i) done = done && state[i] == homes[i];
      if (done) {
        std::vector<int> steps;
        for (long at = encode(state); cameFrom[at].first >= 0; at = cameFrom[at].first)
          steps.push_back(cameFrom[at].second);
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) Slide(*it);
        for (int home : homes) locked_[static_cast<size_t>(home)] = true;
        return true;
      }
      const int gap = state.back();
      for (int next : Neighbours(gap)) {
        if (locked_[static_cast<size_t>(next)]) continue;
        std::vector<int> after = state;
        for (size_t i = 0; i < homes.size(); ++i)
          if (after[i] == next) after[i] = gap;
        after.back() = next;
        if (cameFrom.emplace(encode(after), std::pair{encode(state), next}).second) open.push(after);
      }
    }
    return false;
  }

  // The shortest solution of what is left, a region of at most 3 x 3, by a breadth-first search over its
  // arrangements.
  bool FinishLast(int x0, int y0, int x1, int y1) {
    std::vector<int> region;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) region.push_back(x + y * side_);
    auto arrangement = [&](const std::vector<int>& board) {
      std::string key;
      for (int cell : region) key.push_back(static_cast<char>(board[static_cast<size_t>(cell)] + 1));
      return key;
    };
    auto solved = [&](const std::vector<int>& board) {
      for (int cell : region)
        if (board[static_cast<size_t>(cell)] >= 0 && board[static_cast<size_t>(cell)] != cell) return false;
      return true;
    };
    std::unordered_map<std::string, std::pair<std::string, int>> cameFrom;
    std::queue<std::vector<int>> open;
    open.push(board_);
    cameFrom[arrangement(board_)] = {"", -1};
    while (!open.empty()) {
      std::vector<int> board = open.front();
      open.pop();
      if (solved(board)) {
        std::vector<int> steps;
        for (std::string at = arrangement(board); cameFrom[at].second >= 0; at = cameFrom[at].first)
          steps.push_back(cameFrom[at].second);
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) Slide(*it);
        return true;
      }
      const int gap = static_cast<int>(std::find(board.begin(), board.end(), -1) - board.begin());
      for (int next : Neighbours(gap)) {
        if (locked_[static_cast<size_t>(next)]) continue;
        std::vector<int> after = board;
        std::swap(after[static_cast<size_t>(next)], after[static_cast<size_t>(gap)]);
        if (cameFrom.emplace(arrangement(after), std::pair{arrangement(board), next}).second) open.push(after);
      }
    }
    return false;
  }

  std::vector<int> board_;
  int side_;
  std::vector<bool> locked_;
  int gapHome_ = 0;
  std::vector<int> moves_;
};

inline std::vector<int> SolveSlide(std::vector<int> cells, int side) {
  return SlideSolver(std::move(cells), side).Solve();
}

}  // namespace testing_support
