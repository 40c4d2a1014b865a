#pragma once

#include <string>

namespace engine {

// The outcome of writing a file: true when every byte reached it, else what went wrong.
struct WriteResult {
  std::string problem;

  explicit operator bool() const { return problem.empty(); }
};

}  // namespace engine
