#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

bool ParseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out) && out > 0 && out <= 1;
}

bool ParseWindow(const std::string& text, int& w, int& h) {
  size_t x = text.find('x');
  return x != std::string::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 90 &&
         h >= 160 && w <= 8192 && h <= 8192;
}

using Setter = std::function<bool(CommandLine&, const std::string&)>;

const std::map<std::string, Setter>& ValueFlags() {
  static const std::map<std::string, Setter> flags = {
      {"--game",
       [](CommandLine& c, const std::string& v) {
         c.game = v;
         return v == "quiz" || v == "cards" || v == "puzzle" || v == "shooter";
       }},
      {"--seed", [](CommandLine& c, const std::string& v) { return c.seedGiven = ParseNumber(v, c.seed); }},
      {"--dt", [](CommandLine& c, const std::string& v) { return ParseSeconds(v, c.dt); }},
      {"--frames",
       [](CommandLine& c, const std::string& v) {
         long n = 0;
         if (!ParseNumber(v, n) || n < 0) return false;
         c.frames = n;
         return true;
       }},
      {"--prefs",
       [](CommandLine& c, const std::string& v) {
         c.prefs = v;
         return !v.empty();
       }},
      {"--config",
       [](CommandLine& c, const std::string& v) {
         c.config = v;
         return !v.empty();
       }},
      {"--device-lang",
       [](CommandLine& c, const std::string& v) {
         return ParseNumber(v, c.deviceLang) && c.deviceLang >= 0 && c.deviceLang <= 42;
       }},
      {"--log",
       [](CommandLine& c, const std::string& v) {
         c.log = v;
         return !v.empty();
       }},
      {"--screenshot",
       [](CommandLine& c, const std::string& v) {
         c.screenshot = v;
         return !v.empty();
       }},
      {"--assets",
       [](CommandLine& c, const std::string& v) {
         c.assets = v;
         return !v.empty();
       }},
      {"--window", [](CommandLine& c,
                      const std::string& v) { return c.windowGiven = ParseWindow(v, c.windowWidth, c.windowHeight); }},
      {"--stage",
       [](CommandLine& c, const std::string& v) {
         c.stage = v;
         return !v.empty();
       }},
  };
  return flags;
}

const std::map<std::string, bool CommandLine::*>& SwitchFlags() {
  static const std::map<std::string, bool CommandLine::*> flags = {
      {"--headless", &CommandLine::headless},     {"--automation", &CommandLine::automation},
      {"--fullscreen", &CommandLine::fullscreen}, {"--verbose", &CommandLine::verbose},
      {"--version", &CommandLine::version},       {"--help", &CommandLine::help}};
  return flags;
}

// A stage script is only played by the shooter, and a file that cannot be read is better refused at once.
std::string CheckStage(const CommandLine& line) {
  if (line.stage.empty()) return "";
  if (line.game != "shooter") return "--stage needs --game shooter";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(line.stage, ec) || !std::ifstream(line.stage))
    return "cannot read the stage script " + line.stage;
  return "";
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  if (!args.empty() && args[0] == "calc") {
    if (args.size() != 2)
      r.error = "calc takes one expression (or - to read them from standard input)";
    else
      r.line.calc = args[1];
    return r;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto s = SwitchFlags().find(a); s != SwitchFlags().end()) {
      r.line.*(s->second) = true;
      continue;
    }
    auto f = ValueFlags().find(a);
    if (f == ValueFlags().end()) {
      r.error = "unknown argument: " + a;
      return r;
    }
    if (i + 1 >= args.size()) {
      r.error = a + " needs a value";
      return r;
    }
    const std::string& value = args[++i];
    if (!f->second(r.line, value)) {
      r.error = "bad value for " + a + ": " + value;
      return r;
    }
  }
  r.error = CheckStage(r.line);
  return r;
}

const char* Usage() {
  return "usage: numbrook [--game quiz|cards|puzzle|shooter] [--headless] [--automation] [--seed N]\n"
         "                [--dt SECONDS] [--frames N] [--prefs FILE] [--config FILE] [--device-lang N]\n"
         "                [--log FILE] [--screenshot FILE] [--window WxH] [--fullscreen] [--assets DIR]\n"
         "                [--stage FILE] [--verbose] [--version] [--help]\n"
         "       numbrook calc EXPRESSION   (or - to read expressions from standard input)\n";
}

}  // namespace app
