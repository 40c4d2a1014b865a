#pragma once

#include <string>

namespace gamelib {

// Percent-encodes the UTF-8 bytes of a text for a URL query: letters, digits and -_.~ stay, everything else
// (spaces, reserved characters, non-ASCII bytes) becomes %XX with upper-case hex digits.
std::string EscapeURL(const std::string& text);

}  // namespace gamelib
