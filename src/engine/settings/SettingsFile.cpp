#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLinks = 40;  // as the kernel allows, so a loop of links ends

fs::path FollowLinks(fs::path path) {
  std::error_code ec;
  for (int i = 0; i < kMaxLinks && fs::is_symlink(path, ec); ++i) {
    fs::path next = fs::read_symlink(path, ec);
    if (ec) break;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return path;
}

std::string Folder(const std::string& file) {
  fs::path parent = fs::path(file).parent_path();
  return parent.empty() ? "." : parent.string();
}

constexpr std::string_view kTemporaryPrefix = ".settings-";
constexpr size_t kTemporaryRandom = 6;  // the XXXXXX mkostemp fills in with letters and digits

bool TemporaryName(std::string_view name) {
  if (name.size() != kTemporaryPrefix.size() + kTemporaryRandom || !name.starts_with(kTemporaryPrefix)) return false;
  name.remove_prefix(kTemporaryPrefix.size());
  return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// Holds an exclusive lock on the folder for as long as it lives; unless told to wait, only when no one else
// holds it.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder, bool wait = true)
      : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    held_ = fd_ >= 0 && ::flock(fd_, wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0;
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return held_; }
  // Flushes the folder entry of a rename to disk.
  bool Sync() const { return fd_ >= 0 && ::fsync(fd_) == 0; }

 private:
  int fd_;
  bool held_ = false;
};

WriteResult Failure(const std::string& what) { return {what + ": " + std::strerror(errno)}; }

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)), target_(FollowLinks(path_).string()) {}

WriteResult SettingsFile::MoveAside(const std::string& aside) const {
  if (std::rename(target_.c_str(), aside.c_str()) != 0) return {std::strerror(errno)};
  return {};
}

// Saves make and end their temporary files while they hold the folder's lock, so with the lock held, every
// temporary file there is one a killed save left behind. While another copy is saving, its files stay.
int SettingsFile::RemoveLeftovers() const {
  FolderLock lock(Folder(target_), false);
  if (!lock.Held()) return 0;
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Folder(target_), ec)) {
    if (TemporaryName(entry.path().filename().string()) && entry.symlink_status(ec).type() == fs::file_type::regular)
      removed += ::unlink(entry.path().c_str()) == 0;
  }
  return removed;
}

WriteResult SettingsFile::Save(const Builder& build) const {
  std::string folder = Folder(target_);
  std::error_code ec;
  fs::create_directories(folder, ec);
  FolderLock lock(folder);
  std::string temp;
  if (WriteResult written = RegularFile::WriteTemporary(folder, kTemporaryPrefix, build(Read()), temp); !written)
    return written;
  if (std::rename(temp.c_str(), target_.c_str()) != 0) {
    WriteResult failed = Failure("cannot replace " + target_);
    ::unlink(temp.c_str());
    return failed;
  }
  lock.Sync();
  return {};
}

}  // namespace engine
