#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptValue.h"

namespace SYS::ScriptSystem {

// A script called a command with an argument it cannot take. Unlike other command failures it reaches the
// script, since the script itself is wrong.
class ScriptArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments of one command call, with typed reads by 1-based position that fail with a message naming
// the command, the position and what was expected.
class ScriptArgs {
 public:
  struct Arg {
    ScriptValue value;
    std::string_view typeName;  // as Lua names it (static texts); tables and functions arrive only as this
  };

  ScriptArgs(std::string command, std::vector<Arg> args) : command_(std::move(command)), args_(std::move(args)) {}

  const std::string& Command() const { return command_; }
  std::size_t Count() const { return args_.size(); }
  const ScriptValue& Value(std::size_t position) const;

  // A number converted as a C++ parameter of the type takes it: a fraction goes toward zero (1000/3 is 333).
  // Past the type's range, NaN or an infinity it is the script's error, as is anything but a number.
  int Int(std::size_t position) const;
  float Float(std::size_t position) const;
  double Number(std::size_t position) const;
  const std::string& String(std::size_t position) const;
  // The arguments' storage, for reuse by the next call.
  std::vector<Arg> Release() && { return std::move(args_); }

 private:
  // The argument as a T, or the script's error that names what was expected.
  template <class T>
  T Converted(std::size_t position, const char* expected) const;
  [[noreturn]] void Fail(std::size_t position, const char* expected) const;

  std::string command_;
  std::vector<Arg> args_;
};

}  // namespace SYS::ScriptSystem
