/*
 * Hashes the play lines of the log as they arrive, and on each Take folds in the generator's
 * state, the step and the time scale. The listener and Take share the running hash under one
 * mutex, and Take starts it afresh, so a line counts towards one result only.
 */
#include "engine/replay/StateHash.h"

#include <array>
#include <bit>
#include <string_view>

namespace engine {

namespace {

// The games' lines of their play: each question, deal, enemy, castle hit and stage, and every round's end.
constexpr std::array<std::string_view, 6> kPlayPrefixes = {"exp:", "deal:", "enemy:", "castle:", "stage:", "round:"};

}  // namespace

bool StateHash::IsPlayLine(const std::string& line) {
  for (std::string_view prefix : kPlayPrefixes)
    if (line.starts_with(prefix)) return true;
  return false;
}

StateHash::StateHash() {
  listener_ = Log::AddListener([this](LogLevel, const std::string& text) {
    if (!IsPlayLine(text)) return;
    std::lock_guard lock(mutex_);
    lines_.Add(text);
    // Marks where a line ends, so that "exp:1" then "exp:2" differs from the single line
    // "exp:1exp:2".
    lines_.Add(std::string_view("\n"));
  });
}

StateHash::~StateHash() { Log::RemoveListener(listener_); }

std::uint64_t StateHash::Take(const Random& random, double timeScale, std::int64_t step) {
  Fnv1a hash;
  {
    std::lock_guard lock(mutex_);
    hash.Add(lines_.Value());
    lines_ = Fnv1a();
  }
  for (std::uint32_t word : random.GetState()) hash.Add(std::uint64_t{word});
  hash.Add(static_cast<std::uint64_t>(step));
  hash.Add(std::bit_cast<std::uint64_t>(timeScale));
  return hash.Value();
}

}  // namespace engine
