/*
 * Keeps one replay file for each game and mode in a folder, at a path that Keep and Load both get
 * from PathOf. Keep writes a temporary file and renames it into place, and Clear removes the kept
 * files along with temporary ones left behind. The folder's path is the only state.
 */
#include "platform/games/ReplayShelf.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Escaped names never start with a dot, so a temporary file cannot be taken for a kept one.
constexpr std::string_view kTemporaryPrefix = ".replay-";

bool Plain(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

std::string Escaped(std::string_view part) {
  // A lone '%' is no escape, so an empty part is told apart and no name starts with a dot.
  if (part.empty()) return "%";
  std::string out;
  for (char c : part) {
    const auto byte = static_cast<unsigned char>(c);
    // isalnum follows the locale and may accept bytes from 0x80 up; the second test has them
    // escaped everywhere.
    if (Plain(byte) && byte < 0x80) {
      out += c;
      continue;
    }
    char hex[4];
    // A ':' becomes %3A: three characters and the terminator fill the buffer.
    std::snprintf(hex, sizeof hex, "%%%02X", byte);
    out += hex;
  }
  return out;
}

}  // namespace

std::string ReplayShelf::FolderBeside(const std::string& databasePath) {
  return (fs::path(databasePath).parent_path() / "replays").string();
}

std::string ReplayShelf::FileName(std::string_view game, std::string_view mode) {
  return Escaped(game) + "." + Escaped(mode) + std::string(kExtension);
}

std::string ReplayShelf::PathOf(std::string_view game, std::string_view mode) const {
  return (fs::path(folder_) / FileName(game, mode)).string();
}

engine::WriteResult ReplayShelf::Keep(std::string_view game, std::string_view mode, std::string_view bytes) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  std::string temp;
  if (auto written = engine::RegularFile::WriteTemporary(folder_, kTemporaryPrefix, bytes, temp); !written)
    return written;
  const std::string path = PathOf(game, mode);
  // rename replaces a file in one step only within one file system, which is why the temporary
  // file is written to the same folder.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    // The message is built before unlink, which could change errno.
    engine::WriteResult failed{"cannot replace " + path + ": " + std::strerror(errno)};
    ::unlink(temp.c_str());
    return failed;
  }
  // The rename reaches the disk with the folder's entry.
  if (int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
  return {};
}

engine::RegularFile::Read ReplayShelf::Load(std::string_view game, std::string_view mode) const {
  return engine::RegularFile::ReadAll(PathOf(game, mode), kMaxBytes);
}

int ReplayShelf::Clear() const {
  int removed = 0;
  std::error_code ec;
  // With `ec` given, a missing folder yields an empty loop and a count of 0 instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const std::string name = entry.path().filename().string();
    const bool ours = name.ends_with(kExtension) || name.starts_with(kTemporaryPrefix);
    // symlink_status does not follow links, so a link or folder with a matching name stays.
    if (ours && entry.symlink_status(ec).type() == fs::file_type::regular)
      removed += ::unlink(entry.path().c_str()) == 0;
  }
  return removed;
}

}  // namespace platform
