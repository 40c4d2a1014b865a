#include "library/FileWatch.h"

#include <sys/stat.h>

namespace gamelib {

namespace {

std::int64_t Nanoseconds(const timespec& t) { return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

}  // namespace

void FileWatch::Accept(double now) {
  known_ = Look();
  candidate_.reset();
  nextLook_ = now + interval_;
}

FileWatch::eChange FileWatch::Poll(double now) {
  if (now < nextLook_) return eChange::NONE;
  nextLook_ = now + interval_;
  const Signature seen = Look();
  if (seen == known_) {
    candidate_.reset();
    return eChange::NONE;
  }
  if (candidate_ != seen) {
    candidate_ = seen;
    return eChange::NONE;
  }
  known_ = seen;
  candidate_.reset();
  return seen.exists ? eChange::CHANGED : eChange::GONE;
}

// The change time is in it too: a rename over the file or a chmod may keep the size and modification time.
FileWatch::Signature FileWatch::Look() const {
  struct stat st {};
  if (::stat(path_.c_str(), &st) != 0) return {};
  return {true,
          static_cast<std::uint64_t>(st.st_dev),
          static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size),
          Nanoseconds(st.st_mtim),
          Nanoseconds(st.st_ctim)};
}

}  // namespace gamelib
