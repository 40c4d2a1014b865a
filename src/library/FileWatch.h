#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace gamelib {

// Tells when a file has changed: rewritten in place, replaced by a rename (as editors save), touched, deleted.
// It looks with one stat at most every `interval` seconds of the caller's clock, so a frame that polls it costs
// nothing in between; and a change counts once the file has stayed that way across one more look, so a file
// caught halfway through an editor's save (or gone for a moment) is not taken.
class FileWatch {
 public:
  enum class eChange { NONE, CHANGED, GONE };

  FileWatch(std::string path, double interval) : path_(std::move(path)), interval_(interval) {}

  // The file as it is now is the known version; the next look is `interval` after `now`.
  void Accept(double now);
  // CHANGED once a changed file has settled, GONE once when the known file has gone (CHANGED again when it is
  // back), NONE between looks and while nothing changed.
  eChange Poll(double now);

  const std::string& Path() const { return path_; }

 private:
  // What a stat tells of the file; all zero while it is not there.
  struct Signature {
    bool exists = false;
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const Signature&) const = default;
  };
  Signature Look() const;

  std::string path_;
  double interval_;
  double nextLook_ = 0;
  Signature known_;
  std::optional<Signature> candidate_;  // a change seen at the last look, taken when this look sees it again
};

}  // namespace gamelib
