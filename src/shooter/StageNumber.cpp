/*
 * Turns stage numbers into names and back. Both parsers split the text, pass each half to Digits
 * and give a number only when both halves pass.
 */
#include "shooter/StageNumber.h"

#include <charconv>

#include "shooter/StageScript.h"

namespace stg01 {

namespace {

// A whole number of plain digits filling the text, or none.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  // from_chars would take a leading minus, so the first character is checked here.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Refuses a number too big for int, or one with anything after it: "1-2-3" splits into "1" and
  // "2-3", which stops at the dash.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string StageNumber::Name() const { return std::to_string(stage) + "-" + std::to_string(phase); }

std::string StageNumber::ScriptName() const { return StageScript::MakeStageScrName(stage, phase); }

std::optional<StageNumber> StageNumber::FromName(std::string_view name) {
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto stage = Digits(name.substr(0, dash)), phase = Digits(name.substr(dash + 1));
  if (!stage || !phase) return std::nullopt;
  return StageNumber{*stage, *phase};
}

std::optional<StageNumber> StageNumber::FromScriptName(std::string_view name) {
  constexpr std::string_view kPrefix = "stg";
  // Two digits each, so "stg0102" gives 1 and 2. Stage 100 phase 1 is written "stg10001", which is
  // too long to be read back.
  if (name.size() != kPrefix.size() + 4 || !name.starts_with(kPrefix)) return std::nullopt;
  const auto stage = Digits(name.substr(3, 2)), phase = Digits(name.substr(5, 2));
  if (!stage || !phase) return std::nullopt;
  return StageNumber{*stage, *phase};
}

}  // namespace stg01
