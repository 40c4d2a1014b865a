#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/RegularFile.h"
#include "engine/core/WriteResult.h"

namespace platform {

// The replays of the best rounds, one file per game and mode in a folder beside the score database. A file is
// replaced whole (written aside, then renamed over the old one), so a reader sees the old best or the new one.
// Every call touches the disk: the game makes them on the store's own thread.
class ReplayShelf {
 public:
  static constexpr std::string_view kExtension = ".replay";
  // A replay is a seed and a few bytes a step: anything larger is no file of ours.
  static constexpr std::uintmax_t kMaxBytes = 16u << 20;

  explicit ReplayShelf(std::string folder) : folder_(std::move(folder)) {}
  // `replays/` in the folder of the score database.
  static std::string FolderBeside(const std::string& databasePath);
  // One name for each game and mode and never the same for two: every byte but letters, digits, '-' and '_'
  // is written as %XX (an empty part as a lone %), so the '.' between the two parts is never part of either,
  // no name is hidden, and no mode (a practice set-up, "PRACTICE:ops=+-,max=20") can name another folder.
  static std::string FileName(std::string_view game, std::string_view mode);

  const std::string& Folder() const { return folder_; }
  std::string PathOf(std::string_view game, std::string_view mode) const;
  engine::WriteResult Keep(std::string_view game, std::string_view mode, std::string_view bytes) const;
  // The kept replay; a missing one reads with error ENOENT.
  engine::RegularFile::Read Load(std::string_view game, std::string_view mode) const;
  // Removes every kept replay; how many.
  int Clear() const;

 private:
  std::string folder_;
};

}  // namespace platform
