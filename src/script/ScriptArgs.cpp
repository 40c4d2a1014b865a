#include "script/ScriptArgs.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace SYS::ScriptSystem {

namespace {
const ScriptValue kNil;
}

const ScriptValue& ScriptArgs::Value(std::size_t position) const {
  return position >= 1 && position <= args_.size() ? args_[position - 1].value : kNil;
}

int ScriptArgs::Int(std::size_t position) const {
  const ScriptValue& v = Value(position);
  if (auto* i = std::get_if<std::int64_t>(&v))
    if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()) return static_cast<int>(*i);
  if (auto* d = std::get_if<double>(&v))
    if (std::trunc(*d) == *d && *d >= std::numeric_limits<int>::min() && *d <= std::numeric_limits<int>::max())
      return static_cast<int>(*d);
  Fail(position, "a 32-bit integer");
}

double ScriptArgs::Number(std::size_t position) const {
  const ScriptValue& v = Value(position);
  if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
  if (auto* d = std::get_if<double>(&v)) return *d;
  Fail(position, "a number");
}

const std::string& ScriptArgs::String(std::size_t position) const {
  if (auto* s = std::get_if<std::string>(&Value(position))) return *s;
  Fail(position, "a string");
}

void ScriptArgs::Fail(std::size_t position, const char* expected) const {
  std::string got = "no value";
  if (position >= 1 && position <= args_.size()) {
    const Arg& arg = args_[position - 1];
    got = std::string(arg.typeName);
    if (auto* d = std::get_if<double>(&arg.value)) got += " " + engine::Format("{0}", *d);
    if (auto* i = std::get_if<std::int64_t>(&arg.value)) got += " " + engine::Format("{0}", *i);
  }
  throw ScriptArgumentError(
      engine::Format("{0}: argument {1} must be {2}, got {3}", command_, static_cast<int>(position), expected, got));
}

}  // namespace SYS::ScriptSystem
