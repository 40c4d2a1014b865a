#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace SYS::ScriptSystem {

// What a script writes to the log (print, warn), held to a length per line and a number of bytes per second,
// so that a chatty or hostile script cannot fill the disk or the memory with its log.
class ScriptOutput {
 public:
  ScriptOutput(std::size_t lineBytes, std::size_t bytesPerSecond) : lineBytes_(lineBytes), perSecond_(bytesPerSecond) {}

  // Adds a piece of the line being written; what does not fit in a line is only counted.
  void Append(std::string_view piece);
  // The line written so far, as the log gets it, or none when this second's bytes are spent (`now` is in
  // seconds); `firstDrop` tells the first line ever dropped, which the caller reports once.
  std::optional<std::string> Finish(double now, bool& firstDrop);
  std::size_t BytesPerSecond() const { return perSecond_; }

 private:
  std::size_t lineBytes_;
  std::size_t perSecond_;
  std::string line_;
  std::size_t cut_ = 0;
  double second_ = -1;
  std::size_t spent_ = 0;
  bool noticed_ = false;
};

}  // namespace SYS::ScriptSystem
