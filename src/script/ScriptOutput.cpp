#include "script/ScriptOutput.h"

#include <cmath>

#include "engine/core/Format.h"

namespace SYS::ScriptSystem {

// A NUL would end the line early in a C-string sink and glue the next line to it: it is shown as \0.
void ScriptOutput::Append(std::string_view piece) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    char c = piece[i];
    if (line_.size() + (c == '\0' ? 2 : 1) > lineBytes_) {
      cut_ += piece.size() - i;
      return;
    }
    if (c == '\0')
      line_ += "\\0";
    else
      line_ += c;
  }
}

std::optional<std::string> ScriptOutput::Finish(double now, bool& firstDrop) {
  firstDrop = false;
  std::string line = std::move(line_);
  line_.clear();
  if (cut_ > 0) line += engine::Format(" [{0} more bytes cut]", static_cast<long long>(cut_));
  cut_ = 0;
  if (std::floor(now) != second_) {
    second_ = std::floor(now);
    spent_ = 0;
  }
  spent_ += line.size() + 1;
  if (spent_ <= perSecond_) return line;
  firstDrop = !noticed_;
  noticed_ = true;
  return std::nullopt;
}

}  // namespace SYS::ScriptSystem
