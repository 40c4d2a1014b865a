/*
 * Builds a sorted list of stages from script names, a folder or one file, and answers lookups on
 * it. All three builders go through Add, which keeps the order and drops repeats; After relies on
 * that order. PathProblem tries the same folder search to turn a failure into a message.
 */
#include "shooter/StageSeries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace stg01 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFilePattern = "stgNNPP.lua";

// The part after the last '/'.
std::string_view BaseName(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void StageSeries::Add(StageNumber number, std::string file) {
  // Finds the first stage not below the new number: adding 1-2 to 1-1 and 2-1 stops at 2-1 and
  // goes in before it. When the number is already there, the earlier entry stays.
  auto at = std::lower_bound(stages_.begin(), stages_.end(), number,
                             [](const Stage& s, StageNumber n) { return s.number < n; });
  if (at == stages_.end() || at->number != number) stages_.insert(at, Stage{number, std::move(file)});
}

StageSeries StageSeries::FromScripts(const std::vector<std::string>& names) {
  StageSeries series;
  for (const std::string& name : names)
    if (auto number = StageNumber::FromScriptName(BaseName(name))) series.Add(*number, "");
  if (series.Empty()) series.Add(StageNumber{}, "");
  return series;
}

StageSeries StageSeries::FromFolder(const std::string& folder) {
  StageSeries series;
  std::error_code ec;
  // With an error code, a folder that cannot be opened gives an empty listing instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".lua" || !entry.is_regular_file(ec)) continue;
    if (auto number = StageNumber::FromScriptName(path.stem().string())) series.Add(*number, path.string());
  }
  return series;
}

StageSeries StageSeries::FromFile(const std::string& file) {
  StageSeries series;
  series.Add(StageNumber::FromScriptName(fs::path(file).stem().string()).value_or(StageNumber{}), file);
  return series;
}

std::string StageSeries::PathProblem(const std::string& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    // Opened here only for its error, as FromFolder gives an empty series both for an unreadable
    // folder and for one without stages.
    const fs::directory_iterator listing(path, ec);
    if (ec) return "cannot read the stage folder " + path + ": " + ec.message();
    if (FromFolder(path).Empty()) return "the stage folder " + path + " holds no stage scripts (" + kFilePattern + ")";
    return "";
  }
  if (!fs::is_regular_file(path, ec) || !std::ifstream(path)) return "cannot read the stage script " + path;
  return "";
}

const StageSeries::Stage* StageSeries::Find(StageNumber number) const {
  auto at = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.number == number; });
  return at == stages_.end() ? nullptr : &*at;
}

const StageSeries::Stage* StageSeries::After(StageNumber number) const {
  // The given number need not be listed: after 1-3 in a series 1-1, 2-1 comes 2-1. The pointer
  // goes into the list, so it lasts only while the series is unchanged.
  auto at = std::find_if(stages_.begin(), stages_.end(), [&](const Stage& s) { return s.number > number; });
  return at == stages_.end() ? nullptr : &*at;
}

std::vector<StageNumber> StageSeries::UpTo(StageNumber furthest) const {
  std::vector<StageNumber> numbers;
  // The empty check lets the first stage in even when furthest is 0-0.
  for (const Stage& s : stages_)
    if (numbers.empty() || s.number <= furthest) numbers.push_back(s.number);
  return numbers;
}

}  // namespace stg01
