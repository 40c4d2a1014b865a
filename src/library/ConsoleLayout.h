#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gamelib {

// How the error console breaks a message into the lines it draws, on a width counted in cells: a character
// takes one, a wide (East Asian) one two. The message's own line breaks are kept, tabs go to the next multiple
// of kTabWidth, other control characters show as \xNN (as the log file writes them), and a line too wide
// breaks after its last blank that fits, or between characters where it has none; what it carries on with is
// indented by kIndent, so a wrapped line reads apart from the next one.
class ConsoleLayout {
 public:
  static constexpr int kTabWidth = 4;
  static constexpr int kIndent = 2;
  static constexpr int kMinColumns = kIndent + 8;  // narrower would leave no room after the indent

  static std::vector<std::string> Lines(std::string_view message, int columns);
};

}  // namespace gamelib
