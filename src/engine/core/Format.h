#pragma once

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
std::string FormatIndexed(std::string_view pattern, const std::vector<std::string>& args);

template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_convertible_v<T, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    // The shortest text that reads back as the same value, as the platform's own formatting gives
    // (2.5, 10, 0.1234567), not six significant digits.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}
}  // namespace detail

// Indexed placeholders: Format("exp:{0} ans:{1}", e, a). "{{" and "}}" stand for braces; "{0,3}" right-aligns
// in a field of 3, "{0,-3}" left-aligns.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return detail::FormatIndexed(pattern, {detail::ToText(args)...});
}

}  // namespace engine
