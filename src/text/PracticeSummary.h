#pragma once

#include <string>

#include "shared/PracticeSetup.h"

namespace concent {

class TextDatabase;

// A practice set-up in a line of the player's language: "Practice  + −  up to 20  whole ÷  untimed".
std::string PracticeSummary(const PracticeSetup& setup, const TextDatabase& text);
// The operators a set-up asks for, as the quiz's buttons show them: "+ − × ÷".
std::string PracticeOperators(const PracticeSetup& setup);
// The rest of the set-up: "up to 20  ·  whole ÷  ·  untimed".
std::string PracticeTerms(const PracticeSetup& setup, const TextDatabase& text);
// Its name in a few words, for a title: "Practice  + −".
std::string PracticeTitle(const PracticeSetup& setup, const TextDatabase& text);

}  // namespace concent
