#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace SYS::ScriptSystem {

// A value crossing between scripts and the program: nil, a boolean, an integer, a float or a string (which may
// hold NULs). Integers stay integers both ways, as Lua keeps them apart.
using ScriptValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

}  // namespace SYS::ScriptSystem
