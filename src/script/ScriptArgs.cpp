/*
 * Reads the arguments of one command call as C++ numbers and strings. The numeric readers share
 * one conversion, which accepts integers and doubles that fit the target type, while the string
 * reader converts nothing. Fail throws, so no reader returns a value for a bad argument.
 */
#include "script/ScriptArgs.h"

#include <cmath>
#include <limits>

#include "engine/core/Format.h"

namespace SYS::ScriptSystem {

namespace {

// Value hands this out by reference, so it has to outlive the call.
const ScriptValue kNil;

template <class T>
bool FitsIn(std::int64_t i) {
  using Limits = std::numeric_limits<T>;
  if constexpr (Limits::is_integer)
    return i >= Limits::lowest() && i <= Limits::max();
  else
    return true;  // every 64-bit integer is within a float's range
}

}  // namespace

const ScriptValue& ScriptArgs::Value(std::size_t position) const {
  return position >= 1 && position <= args_.size() ? args_[position - 1].value : kNil;
}

template <class T>
T ScriptArgs::Converted(std::size_t position, const char* expected) const {
  using Limits = std::numeric_limits<T>;
  const ScriptValue& v = Value(position);
  // An integer outside T's range, such as 3000000000 for int, is not a double either and so ends
  // in Fail.
  if (auto* i = std::get_if<std::int64_t>(&v); i && FitsIn<T>(*i)) return static_cast<T>(*i);
  if (auto* d = std::get_if<double>(&v)) {
    // Truncating before the range check lets 2147483647.5 pass as the int 2147483647, while
    // 2147483648.0 is refused.
    const double value = Limits::is_integer ? std::trunc(*d) : *d;
    // NaN fails both comparisons, and an infinity is past every type's range.
    if (value >= static_cast<double>(Limits::lowest()) && value <= static_cast<double>(Limits::max()))
      return static_cast<T>(value);
  }
  Fail(position, expected);
}

int ScriptArgs::Int(std::size_t position) const { return Converted<int>(position, "a 32-bit integer"); }

float ScriptArgs::Float(std::size_t position) const {
  return Converted<float>(position, "a finite number within ±3.4e38");
}

double ScriptArgs::Number(std::size_t position) const { return Converted<double>(position, "a finite number"); }

const std::string& ScriptArgs::String(std::size_t position) const {
  if (auto* s = std::get_if<std::string>(&Value(position))) return *s;
  Fail(position, "a string");
}

// Numbers are quoted with their value, since the type name alone would not explain a range error:
// "argument 1 must be a 32-bit integer, got number 3000000000". A position of 0 or past the last
// argument reads "no value".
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
