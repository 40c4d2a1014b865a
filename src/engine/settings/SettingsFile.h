#pragma once

#include <functional>
#include <string>

#include "engine/core/RegularFile.h"
#include "engine/core/WriteResult.h"

namespace engine {

// The file under the settings store. A symbolic link is followed, so a save replaces the link's target and
// the link stays. Every save writes a temporary file of its own in the same folder, flushes it, renames it
// over the file and flushes the folder, all under a lock on the folder, so copies of the program running at
// once each install one whole file.
class SettingsFile {
 public:
  // Builds the new text from the file as it is on disk at the moment of saving.
  using Builder = std::function<std::string(const RegularFile::Read& current)>;

  explicit SettingsFile(std::string path);

  const std::string& Path() const { return path_; }
  // The file a save writes: the path with its symbolic links followed.
  const std::string& Target() const { return target_; }
  RegularFile::Read Read() const { return RegularFile::ReadAll(target_); }
  // Renames a damaged file to …corrupt; the reason when that failed.
  WriteResult MoveAside(const std::string& aside) const;
  WriteResult Save(const Builder& build) const;
  // Removes the temporary files of saves that were killed halfway, unless a save is running; how many.
  int RemoveLeftovers() const;

 private:
  std::string path_;
  std::string target_;
};

}  // namespace engine
