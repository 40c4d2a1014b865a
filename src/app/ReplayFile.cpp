/*
 * Loads a replay in steps, returning at the first problem: read the file, decode it, refuse one
 * that begins at a round, apply its choices to line, open the sandbox.
 */
#include "app/ReplayFile.h"

#include "app/RecordingOptions.h"
#include "engine/core/RegularFile.h"
#include "engine/replay/RecordingCodec.h"

namespace app {

std::string ReplayFile::Prepare(CommandLine& line, ReplaySandbox& sandbox,
                                std::optional<engine::Recording>& recording) {
  engine::RegularFile::Read read = engine::RegularFile::ReadAll(line.replay, engine::RecordingCodec::kMostBytes);
  if (!read.ok) return read.problem;
  engine::RecordingCodec::Decoded decoded = engine::RecordingCodec::Decode(read.text);
  if (!decoded.recording) return decoded.problem;
  if (decoded.recording->header.round)
    return "it begins at a round, and is watched from the statistics screen of the program";
  if (std::string problem = RecordingOptions::Apply(decoded.recording->header, line); !problem.empty()) return problem;
  if (std::string problem = sandbox.Open(decoded.recording->header); !problem.empty()) return problem;
  // Must follow Open, which makes the folder this path lies in; the recording moves out last, once
  // its header has been used.
  line.prefs = sandbox.SettingsPath();
  recording = std::move(decoded.recording);
  return "";
}

}  // namespace app
