#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace Rpn::App {

// A vector whose first N elements live inline, so that a quiz-sized expression needs no heap.
template <typename T, std::size_t N>
class SmallVector {
 public:
  bool empty() const { return size() == 0; }
  std::size_t size() const { return onHeap_ ? heap_.size() : inlineSize_; }

  std::span<const T> items() const {
    return onHeap_ ? std::span<const T>(heap_) : std::span<const T>(inline_.data(), inlineSize_);
  }

  void push_back(T value) {
    if (!onHeap_ && inlineSize_ == N) MoveToHeap();
    if (onHeap_) {
      heap_.push_back(std::move(value));
    } else {
      inline_[inlineSize_++] = std::move(value);
    }
  }

  // Appends a value-initialised element for the caller to fill in place, which spares a large element the
  // copy of a temporary.
  T& emplace_back() {
    if (!onHeap_ && inlineSize_ == N) MoveToHeap();
    if (onHeap_) return heap_.emplace_back();
    T& slot = inline_[inlineSize_++];
    slot = T{};
    return slot;
  }

  // Requires !empty().
  T pop_back() {
    if (!onHeap_) return std::move(inline_[--inlineSize_]);
    T value = std::move(heap_.back());
    heap_.pop_back();
    return value;
  }

 private:
  void MoveToHeap() {
    heap_.reserve(2 * N);
    std::move(inline_.begin(), inline_.end(), std::back_inserter(heap_));
    onHeap_ = true;
  }

  std::array<T, N> inline_{};
  std::size_t inlineSize_ = 0;
  std::vector<T> heap_;
  bool onHeap_ = false;
};

}  // namespace Rpn::App
