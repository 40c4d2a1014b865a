#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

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

// Holds an exclusive lock on the folder for as long as it lives.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder) : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // Flushes the folder entry of a rename to disk.
  bool Sync() const { return fd_ >= 0 && ::fsync(fd_) == 0; }

 private:
  int fd_;
};

WriteResult Failure(const std::string& what) { return {what + ": " + std::strerror(errno)}; }

// Writes the text to a new, exclusively created file in the folder, flushed to disk; its path in `temp`.
WriteResult WriteTemporary(const std::string& folder, const std::string& text, std::string& temp) {
  std::string name = folder + "/.settings-XXXXXX";
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return Failure("cannot create a temporary file in " + folder);
  temp = name;
  ::fchmod(fd, 0644);
  bool ok = RegularFile::WriteAll(fd, text) && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok) return {};
  ::unlink(temp.c_str());
  errno = error;
  return Failure("cannot write " + temp);
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)), target_(FollowLinks(path_).string()) {}

WriteResult SettingsFile::MoveAside(const std::string& aside) const {
  if (std::rename(target_.c_str(), aside.c_str()) != 0) return {std::strerror(errno)};
  return {};
}

WriteResult SettingsFile::Save(const Builder& build) const {
  std::string folder = Folder(target_);
  std::error_code ec;
  fs::create_directories(folder, ec);
  FolderLock lock(folder);
  std::string temp;
  if (WriteResult written = WriteTemporary(folder, build(Read()), temp); !written) return written;
  if (std::rename(temp.c_str(), target_.c_str()) != 0) {
    WriteResult failed = Failure("cannot replace " + target_);
    ::unlink(temp.c_str());
    return failed;
  }
  lock.Sync();
  return {};
}

}  // namespace engine
