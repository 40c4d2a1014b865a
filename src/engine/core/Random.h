#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The general-purpose random generator (xoshiro128**), seeded so runs can be repeated.
class Random {
 public:
  using State = std::array<std::uint32_t, 4>;

  explicit Random(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // Where the generator stands, and a return there: a round's replay draws what the round drew.
  State GetState() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  void SetState(const State& state);
  // minInclusive .. maxExclusive-1; min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // min .. max, both included.
  float Range(float min, float max);
  // 0 .. 1, both included.
  float Value();

 private:
  std::uint32_t Next();
  std::uint32_t s_[4];
};

}  // namespace engine
