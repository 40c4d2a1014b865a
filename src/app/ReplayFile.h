#pragma once

#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ReplaySandbox.h"
#include "engine/replay/Recording.h"

namespace app {

// Reads the recording --replay names and sets the run up as it began: the command line's choices, and the
// settings and scores of a sandbox.
class ReplayFile {
 public:
  // What keeps the recording from being played, in a few words, or empty with `recording` filled.
  static std::string Prepare(CommandLine& line, ReplaySandbox& sandbox, std::optional<engine::Recording>& recording);
};

}  // namespace app
