/*
 * Turns the arguments into one action: the statistics command, a printed text, the line
 * calculator, or the app itself. Each branch returns its own exit status, and the app starts only
 * when none of the others applied.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/StatsCommand.h"
#include "engine/services/AppServices.h"
#include "expr/CalcCommand.h"
#include "shared/GameEnums.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Taken before the general parser, so `numbrook stats a b` hands just a and b to the command.
  if (!args.empty() && args[0] == "stats") return app::RunStats({args.begin() + 1, args.end()}, std::cout, std::cerr);
  app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "numbrook: " << parsed.error << " (see --help)\n";
    // Status 2 sets a bad command line apart from the 0 of help and version.
    return 2;
  }
  const app::CommandLine& line = parsed.line;
  if (line.help) {
    std::cout << app::Usage();
    return 0;
  }
  if (line.version) {
    std::cout << "numbrook " << NUMBROOK_VERSION << "\n";
    return 0;
  }
  if (line.calcHelp) {
    std::cout << Rpn::App::CalcUsage();
    return 0;
  }
  if (line.calc) {
    // Answering line by line: without this every read from the tied std::cin flushes std::cout, and stdio
    // sync reads one character at a time.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const bool japanese = engine::AppServices::LanguageFromEnvironment() == concent::Language::Japanese;
    return Rpn::App::RunCalc(*line.calc, std::cin, std::cout, std::cerr,
                             japanese ? Rpn::App::CalcLanguage::Japanese : Rpn::App::CalcLanguage::English);
  }
  return app::Run(line);
}
