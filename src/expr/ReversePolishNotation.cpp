/*
 * Stores the tokens of a notation in order, from blank-separated text or one by one from the
 * parser, and turns them back into text.
 */
#include "expr/ReversePolishNotation.h"

namespace Rpn::App {

namespace {

std::string TextOf(const ReversePolishNotation::Token& token) {
  std::string text(token.sign);
  return text.append(token.text);
}

}  // namespace

ReversePolishNotation::ReversePolishNotation(std::string_view text) {
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    // Without a further blank the length is npos, and substr then takes all that is left.
    const std::string_view piece = text.substr(0, blank);
    // Blanks in a row give empty pieces, which are dropped: "1  2 +" yields three tokens.
    if (!piece.empty()) Add(piece);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
  }
}

// Sets the text alone; a number added this way gets no value here, unlike through AddNumber.
void ReversePolishNotation::Add(std::string_view token) { _tokens.emplace_back().text = token; }

void ReversePolishNotation::AddNumber(std::string_view sign, std::string_view digits, const dec::Decimal& value) {
  Token& token = _tokens.emplace_back();
  token.sign = sign;
  token.text = digits;
  token.value = value;
}

std::vector<std::string> ReversePolishNotation::Tokens() const {
  std::vector<std::string> texts;
  for (const Token& token : Items()) texts.push_back(TextOf(token));
  return texts;
}

std::string ReversePolishNotation::ToString() const {
  std::string text;
  for (const Token& token : Items()) {
    // The separator goes before each token but the first, so the result has no trailing blank.
    if (!text.empty()) text += ' ';
    text += TextOf(token);
  }
  return text;
}

}  // namespace Rpn::App
