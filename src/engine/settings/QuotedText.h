#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text in double quotes that stays on one line of a text file and reads back byte for byte: a quote and a
// backslash take a backslash before them, a line break, carriage return and tab are \n, \r and \t, and the
// other control bytes \xNN. Every other byte, UTF-8 included, is written as it is, so the file stays
// readable in any script.
std::string Quote(std::string_view text);
// The text a Quote made, or nothing when `quoted` is not one (no quotes around it, a bare quote inside, an
// unknown or cut escape).
std::optional<std::string> Unquote(std::string_view quoted);

}  // namespace engine
