/*
 * Keeps typed values in memory and in a text file with one "key type value" line each. The
 * constructor loads the file, Set changes only memory and notes the key in changed_, and Save has
 * the file object call Merge on the text then on disk. The noted keys are forgotten only after a
 * successful save, so a failed one can be repeated. Once leftAlone_ is set, Save refuses for the
 * rest of the run.
 */
#include "engine/settings/SettingsStore.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/settings/QuotedText.h"

namespace engine {

namespace {

// The first line every settings file has had; kept so that files stay byte for byte as they were.
constexpr const char* kHeader = "# numbrook settings";

// Spaces separate the fields of a line and line breaks end it, so a key holding either could not
// be read back.
bool ValidKey(const std::string& key) { return !key.empty() && key.find_first_of("\n\r\t ") == std::string::npos; }

std::string Encode(const SettingsStore::Value& v) {
  if (auto* i = std::get_if<std::int32_t>(&v)) return "int " + std::to_string(*i);
  if (auto* b = std::get_if<bool>(&v)) return std::string("bool ") + (*b ? "true" : "false");
  if (auto* s = std::get_if<std::string>(&v)) return "string " + Quote(*s);
  char buf[64];
  // Nine significant digits are enough to restore any float exactly: 0.1f is written as
  // 0.100000001.
  std::snprintf(buf, sizeof buf, "float %.9g", static_cast<double>(std::get<float>(v)));
  return buf;
}

bool Decode(const std::string& type, const std::string& text, SettingsStore::Value& out) {
  const char* b = text.data();
  const char* e = b + text.size();
  if (type == "int") {
    std::int32_t i = 0;
    auto [p, ec] = std::from_chars(b, e, i);
    // from_chars stops at the first character that does not fit, so "12x" parses as 12 and only
    // the end check rejects it. A number too large for 32 bits sets ec.
    if (ec != std::errc() || p != e) return false;
    out = i;
  } else if (type == "float") {
    char* end = nullptr;
    float f = std::strtof(text.c_str(), &end);
    // On empty text strtof leaves end at the start, which is also the end of the text, so
    // emptiness needs its own test.
    if (text.empty() || end != text.c_str() + text.size()) return false;
    out = f;
  } else if (type == "bool") {
    if (text != "true" && text != "false") return false;
    out = text == "true";
  } else if (type == "string") {
    std::optional<std::string> s = Unquote(text);
    if (!s) return false;
    out = std::move(*s);
  } else {
    return false;
  }
  return true;
}

std::string Encoded(const std::map<std::string, SettingsStore::Value>& values) {
  std::string text = std::string(kHeader) + "\n";
  // The map iterates in key order, so equal values give the same text whatever order they were set
  // in.
  for (auto& [key, value] : values) text += key + ' ' + Encode(value) + "\n";
  return text;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : file_(std::move(path)) { Load(); }

std::string SettingsStore::DefaultPath(const std::string& appName) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An empty variable counts as unset, here and for HOME; with neither, the path is relative to
  // the working directory.
  if (xdg && *xdg) return std::string(xdg) + "/" + appName + "/settings";
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.config/" + appName + "/settings";
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t fallback) const { return Get(key, fallback); }
float SettingsStore::GetFloat(const std::string& key, float fallback) const { return Get(key, fallback); }
bool SettingsStore::GetBool(const std::string& key, bool fallback) const { return Get(key, fallback); }
std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void SettingsStore::Set(const std::string& key, Value value) {
  if (!ValidKey(key)) {
    Log::Error("settings: refused a key with blanks or line breaks");
    return;
  }
  values_[key] = std::move(value);
  // Merge lets only the keys noted here override what is on disk.
  changed_.insert(key);
}

void SettingsStore::Load() {
  if (int removed = file_.RemoveLeftovers())
    Log::InfoFormat("settings: removed {0} temporary file(s) left by saves that did not finish", removed);
  RegularFile::Read read = file_.Read();
  // A file that does not exist yet is no error: the store starts empty and may save. Any other
  // read failure blocks saving.
  if (!read.ok && read.error == ENOENT) return;
  if (!read.ok) {
    leftAlone_ = true;
    Log::Warning("settings file " + Path() + " cannot be read (" + read.problem +
                 "); using defaults and leaving the file as it is");
    return;
  }
  if (!Parse(read.text, values_)) SetAside("could not be read");
}

// A damaged file goes out of the way so that the next save starts a good one; if it cannot be moved, it
// stays as it is and this run does not save over it.
void SettingsStore::SetAside(const std::string& why) {
  // Parse stores lines as it goes, so those before the damaged one are already in values_ and must
  // be dropped.
  values_.clear();
  std::string aside = file_.Target() + ".corrupt";
  if (WriteResult moved = file_.MoveAside(aside); !moved) {
    leftAlone_ = true;
    Log::Warning("settings file " + Path() + " " + why + " and could not be moved to " + aside + " (" + moved.problem +
                 "); using defaults and leaving the file as it is");
    return;
  }
  Log::Warning("settings file " + Path() + " " + why + "; moved it to " + aside + " and using defaults");
}

bool SettingsStore::Parse(const std::string& text, std::map<std::string, Value>& into) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();  // written on Windows
    if (line.empty() || line[0] == '#') continue;
    // Only the first two spaces split the line, so a string value may contain more. For "volume
    // float 0.5", a is 6 and b is 12, and the value starts at 13.
    size_t a = line.find(' '), b = a == std::string::npos ? a : line.find(' ', a + 1);
    if (b == std::string::npos) return false;
    std::string key = line.substr(0, a), type = line.substr(a + 1, b - a - 1);
    Value v;
    if (!ValidKey(key) || !Decode(type, line.substr(b + 1), v)) return false;
    // When a key appears twice, the later line wins.
    into[key] = std::move(v);
  }
  return true;
}

// The keys on disk now (another copy may have saved since this one loaded) with this run's changes on top.
std::string SettingsStore::Merge(const RegularFile::Read& current) {
  std::map<std::string, Value> merged;
  // A failed Parse may have filled part of merged; the assignment replaces that with everything
  // this run holds.
  if (!current.ok || !Parse(current.text, merged)) merged = values_;
  // Must run before values_ is replaced below, as it reads this run's changes from there.
  for (const std::string& key : changed_) merged[key] = values_[key];
  values_ = std::move(merged);
  return Encoded(values_);
}

bool SettingsStore::Save() {
  if (leftAlone_) return false;
  // Merge has already updated values_ if the write then fails; changed_ stays, so the next attempt
  // applies the same changes again.
  if (WriteResult saved = file_.Save([this](const RegularFile::Read& current) { return Merge(current); }); !saved) {
    Log::Error("settings: " + saved.problem);
    return false;
  }
  changed_.clear();
  return true;
}

}  // namespace engine
