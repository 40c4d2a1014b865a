/*
 * Builds the texts that describe a practice set-up by joining operator signs with texts from the
 * database. The summary is the title word, the operators and the terms, in that order.
 */
#include "text/PracticeSummary.h"

#include <array>

#include "engine/core/Format.h"
#include "text/TextDatabase.h"

namespace concent {

namespace {

// Indexed by operator number, as Uses takes it: 0 is plus and 3 is division.
constexpr std::array<const char*, 4> kSymbols{"+", "\u2212", "\u00d7", "\u00f7"};
constexpr const char* kSeparator = "  \u00b7  ";

const char* TimeKey(const PracticeSetup& setup) {
  if (setup.Untimed()) return "PRACTICE_UNTIMED";
  // Any timed length other than 180 gets the 60-second label.
  return setup.seconds == 180 ? "PRACTICE_3MIN" : "PRACTICE_60S";
}

}  // namespace

std::string PracticeOperators(const PracticeSetup& setup) {
  std::string ops;
  for (std::size_t op = 0; op < kSymbols.size(); ++op)
    if (setup.Uses(static_cast<int>(op))) ops += (ops.empty() ? "" : " ") + std::string(kSymbols[op]);
  return ops;
}

std::string PracticeTerms(const PracticeSetup& setup, const TextDatabase& text) {
  std::string terms;
  // Each optional part brings its own separator and the time always closes the line, so none is
  // left hanging. A largest of 0 leaves the limit out.
  if (setup.largest != 0) terms += engine::Format(text.GetText("PRACTICE_UP_TO"), setup.largest) + kSeparator;
  if (setup.wholeDivisions && setup.Uses(3)) terms += text.GetText("PRACTICE_WHOLE") + kSeparator;
  return terms + text.GetText(TimeKey(setup));
}

std::string PracticeTitle(const PracticeSetup& setup, const TextDatabase& text) {
  return text.GetText("PRACTICE_TITLE") + "  " + PracticeOperators(setup);
}

std::string PracticeSummary(const PracticeSetup& setup, const TextDatabase& text) {
  return text.GetText("PRACTICE_TITLE") + kSeparator + PracticeOperators(setup) + kSeparator +
         PracticeTerms(setup, text);
}

}  // namespace concent
