/*
 * Turns a practice set-up into text and back, and moves it to and from the settings store. Parse
 * starts from the defaults, cuts the text at commas and hands each piece to ReadItem, which
 * changes one field and answers with an empty string or the problem; the first problem ends the
 * parse. The history mode is ToString's text behind a prefix, so equal set-ups share one mode.
 * Parse refuses a bad value, while Load passes over it.
 */
#include "shared/PracticeSetup.h"

#include <algorithm>
#include <charconv>

#include "engine/settings/SettingsStore.h"
#include "shared/PrefKeys.h"

namespace concent {

namespace {

constexpr std::string_view kModePrefix = "PRACTICE:";

template <std::size_t N>
bool OneOf(const std::array<std::int32_t, N>& values, std::int32_t value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// A number of `values`, written in full: "20", not "020" or "20x".
template <std::size_t N>
bool ReadChoice(std::string_view text, const std::array<std::int32_t, N>& values, std::int32_t& out) {
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes leading zeros, so the number is written out again and compared: "020" reads
  // as 20, which gives "20" and is refused.
  if (ec != std::errc() || end != text.data() + text.size() || std::to_string(value) != text) return false;
  // kSeconds holds 0 for untimed, but the text has its own word for that, so "time=0" is refused.
  if (value == 0 || !OneOf(values, value)) return false;
  out = value;
  return true;
}

// The operators of "+-*/" (each once, at least one), or an empty string and the bits left alone.
std::string ReadOperators(std::string_view signs, std::uint8_t& out) {
  if (signs.empty()) return "ops names no operator";
  std::uint8_t bits = 0;
  for (char sign : signs) {
    const auto* at = std::find(PracticeSetup::kSigns.begin(), PracticeSetup::kSigns.end(), sign);
    if (at == PracticeSetup::kSigns.end()) return "ops takes only + - * /";
    // A sign's place in kSigns is its bit: "+*" gives 1 | 4 = 5.
    const auto bit = static_cast<std::uint8_t>(1u << (at - PracticeSetup::kSigns.begin()));
    if (bits & bit) return "ops names an operator twice";
    bits = static_cast<std::uint8_t>(bits | bit);
  }
  out = bits;
  return "";
}

// Applies one item to `setup`; `seen` holds the items given so far, so that none is given twice.
std::string ReadItem(std::string_view item, PracticeSetup& setup, std::string& seen) {
  // Without a '=' the name is the whole item and no value is seen; "max=" does have a value, an
  // empty one.
  const std::string_view name = item.substr(0, item.find('='));
  const bool hasValue = name.size() < item.size();
  const std::string_view value = hasValue ? item.substr(name.size() + 1) : std::string_view();
  // The time has two spellings; either counts as the time.
  const std::string key = name == "untimed" ? "time" : std::string(name);
  // `seen` grows like ",ops,max,", and the commas around the key let it match only a whole earlier
  // key.
  if (seen.find("," + key + ",") != std::string::npos) return key + " is given twice";
  seen += key + ",";
  if (name == "ops" && hasValue) return ReadOperators(value, setup.operators);
  if (name == "max" && hasValue)
    return ReadChoice(value, PracticeSetup::kLargest, setup.largest) ? "" : "max takes 10, 20 or 100";
  if (name == "time" && hasValue)
    return ReadChoice(value, PracticeSetup::kSeconds, setup.seconds) ? "" : "time takes 60 or 180 (seconds)";
  if (name == "whole" && !hasValue) {
    setup.wholeDivisions = true;
    return "";
  }
  if (name == "untimed" && !hasValue) {
    setup.seconds = 0;
    return "";
  }
  // A known name in the wrong form ends here too, such as "max" without a value or "whole=1".
  return "unknown item '" + std::string(item) + "' (ops=+-*/, max=N, whole, untimed, time=N)";
}

}  // namespace

std::string PracticeSetup::ToString() const {
  // ops is written even at its default, so the text is never empty, which Parse would refuse.
  std::string text = "ops=";
  for (std::size_t op = 0; op < kSigns.size(); ++op)
    if (Uses(static_cast<int>(op))) text += kSigns[op];
  if (largest != 0) text += ",max=" + std::to_string(largest);
  if (wholeDivisions) text += ",whole";
  // Untimed is asked first: 0 also differs from the default 60 and would come out as "time=0",
  // which Parse refuses.
  if (Untimed())
    text += ",untimed";
  else if (seconds != PracticeSetup{}.seconds)
    text += ",time=" + std::to_string(seconds);
  return text;
}

std::variant<PracticeSetup, std::string> PracticeSetup::Parse(std::string_view text) {
  if (text.empty()) return std::string("the set-up names nothing");
  PracticeSetup setup;
  std::string seen = ",";
  // The <= catches a comma at the end: after "whole," start is 6, equal to the size, and the empty
  // item there is refused. Without that comma, start ends one past the size and the loop stops.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view item = text.substr(start, comma - start);
    if (item.empty()) return std::string("an item of the set-up is empty");
    if (std::string problem = ReadItem(item, setup, seen); !problem.empty()) return problem;
    start = comma + 1;
  }
  return setup;
}

std::string PracticeSetup::HistoryMode() const { return std::string(kModePrefix) + ToString(); }

std::optional<PracticeSetup> PracticeSetup::OfHistoryMode(std::string_view mode) {
  if (!mode.starts_with(kModePrefix)) return std::nullopt;
  auto parsed = Parse(mode.substr(kModePrefix.size()));
  if (auto* setup = std::get_if<PracticeSetup>(&parsed)) return *setup;
  return std::nullopt;
}

PracticeSetup PracticeSetup::Load(const engine::SettingsStore& settings) {
  PracticeSetup setup;
  const std::int32_t ops = settings.GetInt(PrefKeys::PRACTICE_OPS, kAllOperators);
  // 0 names no operator, so it keeps the default of all four, as a number above 15 does.
  if (ops > 0 && ops <= kAllOperators) setup.operators = static_cast<std::uint8_t>(ops);
  // 0 is not in kLargest and needs no copying, since it is the default already.
  if (std::int32_t largest = settings.GetInt(PrefKeys::PRACTICE_MAX, 0); OneOf(kLargest, largest))
    setup.largest = largest;
  setup.wholeDivisions = settings.GetBool(PrefKeys::PRACTICE_WHOLE, false);
  // Unlike in the text, 0 is taken here: it is how an untimed round is stored.
  if (std::int32_t seconds = settings.GetInt(PrefKeys::PRACTICE_SECONDS, setup.seconds); OneOf(kSeconds, seconds))
    setup.seconds = seconds;
  return setup;
}

// Only sets the values; saving is left to the caller.
void PracticeSetup::Store(engine::SettingsStore& settings) const {
  settings.SetInt(PrefKeys::PRACTICE_OPS, operators);
  settings.SetInt(PrefKeys::PRACTICE_MAX, largest);
  settings.SetBool(PrefKeys::PRACTICE_WHOLE, wholeDivisions);
  settings.SetInt(PrefKeys::PRACTICE_SECONDS, seconds);
}

}  // namespace concent
