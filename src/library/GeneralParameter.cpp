/*
 * Turns one text of key and value entries into a lookup table and reads values back as text or
 * numbers. Parse starts a new table, cuts the text at commas and hands each entry to AddParam,
 * which lets ParseParamString separate key from value. Lookups go through Find; the numeric ones
 * add RequireValue and ParseNumber, so a bad number surfaces when it is read, not when the text is
 * parsed.
 */
#include "library/GeneralParameter.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace gamelib {

namespace {

constexpr std::string_view kFullWidthSpace = "\u3000";
constexpr std::string_view kFullWidthColon = "\uFF1A";

// Repeats until a pass removes nothing, because different blanks can be mixed in a row. No blank
// may be an empty string: it would match forever and the loop would not end.
std::string_view Trim(std::string_view s, std::initializer_list<std::string_view> blanks) {
  for (bool changed = true; changed;) {
    changed = false;
    for (std::string_view blank : blanks) {
      if (s.starts_with(blank)) s.remove_prefix(blank.size()), changed = true;
      if (s.ends_with(blank)) s.remove_suffix(blank.size()), changed = true;
    }
  }
  return s;
}

std::string_view TrimBlanks(std::string_view s) { return Trim(s, {" ", kFullWidthSpace}); }

// Splits at every separator; empty pieces are kept, as between two separators in a row.
std::vector<std::string_view> Split(std::string_view s, std::initializer_list<std::string_view> separators) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t i = 0; i < s.size();) {
    size_t matched = 0;
    for (std::string_view sep : separators)
      if (s.substr(i).starts_with(sep)) matched = sep.size();
    if (matched == 0) {
      ++i;
      continue;
    }
    pieces.push_back(s.substr(start, i - start));
    // Jumps the whole separator, since the full-width colon takes several bytes.
    i += matched;
    start = i;
  }
  pieces.push_back(s.substr(start));
  return pieces;
}

// Numbers may stand between white space, ASCII or full-width, and carry a leading '+'.
std::string_view NumberText(std::string_view s) {
  s = Trim(s, {" ", "\t", "\n", "\v", "\f", "\r", kFullWidthSpace});
  // std::from_chars rejects a leading '+', so one is dropped: "+5" becomes "5". "+-5" keeps its
  // plus and so fails, as does a lone "+".
  if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
  return s;
}

template <class N>
N ParseNumber(std::string_view text, const std::string& key) {
  std::string_view s = NumberText(text);
  N value{};
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end must be reached as well: "2.5" read as an int stops at the '.' and is rejected instead
  // of giving 2.
  if (s.empty() || error != std::errc() || end != s.data() + s.size())
    throw std::invalid_argument("parameter \"" + key + "\" is not a number: \"" + std::string(text) + "\"");
  return value;
}

}  // namespace

void GeneralParameter::Parse(std::optional<std::string_view> param) {
  paramTable.emplace();
  if (!param || param->empty() || *param == "(null)") return;
  // A trailing comma, as in "a:1,", leaves an empty last entry, which AddParam rejects. Entries
  // before a bad one stay in the table.
  for (std::string_view entry : Split(TrimBlanks(*param), {","})) AddParam(entry);
}

void GeneralParameter::AddParam(std::string_view param) {
  auto [key, value] = ParseParamString(param);
  // Key and value are set together or not at all, so testing the key covers both.
  if (!key) throw std::invalid_argument("parameter entry without a colon: \"" + std::string(param) + "\"");
  if (!paramTable) paramTable.emplace();
  // emplace leaves an existing entry alone, so the first value survives when a repeat throws.
  if (!paramTable->emplace(*key, *value).second) throw std::invalid_argument("parameter \"" + *key + "\" given twice");
}

std::pair<std::optional<std::string>, std::optional<std::string>> GeneralParameter::ParseParamString(
    std::string_view param) {
  std::vector<std::string_view> pieces = Split(TrimBlanks(param), {":", kFullWidthColon});
  if (pieces.size() < 2) return {std::nullopt, std::nullopt};
  // Blanks beside the colon stay: "speed : 2" has the key "speed ", with its blank. Pieces after
  // the second are ignored.
  return {std::string(pieces[0]), std::string(pieces[1])};
}

// The pointer leads into the table and is good only until the next Parse replaces it.
const std::string* GeneralParameter::Find(const std::string& key) const {
  if (!paramTable) return nullptr;
  auto it = paramTable->find(key);
  return it == paramTable->end() ? nullptr : &it->second;
}

std::optional<std::string> GeneralParameter::GetValue(const std::string& key) const {
  const std::string* value = Find(key);
  return value ? std::optional<std::string>(*value) : std::nullopt;
}

const std::string& GeneralParameter::RequireValue(const std::string& key) const {
  if (const std::string* value = Find(key)) return *value;
  throw std::out_of_range("no parameter \"" + key + "\"");
}

int GeneralParameter::GetValueInt(const std::string& key) const { return ParseNumber<int>(RequireValue(key), key); }

float GeneralParameter::GetValueFloat(const std::string& key) const {
  return ParseNumber<float>(RequireValue(key), key);
}

}  // namespace gamelib
