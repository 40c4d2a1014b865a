#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a --log file that tell the play (each question, deal, enemy, castle hit, stage and round's end),
// in order, as written: "[info] exp:37 / 5 ans:7".
inline std::vector<std::string> PlayLines(const std::filesystem::path& log) {
  std::vector<std::string> lines;
  std::istringstream in(Slurp(log));
  for (std::string line; std::getline(in, line);)
    for (const char* prefix : {"] exp:", "] deal:", "] enemy:", "] castle:", "] stage:", "] round:"})
      if (line.find(prefix) != std::string::npos) {
        lines.push_back(line);
        break;
      }
  return lines;
}

inline bool HasRoundEnd(const std::vector<std::string>& lines) {
  for (const auto& l : lines)
    if (l.find("] round: ") != std::string::npos) return true;
  return false;
}

}  // namespace testing_support
