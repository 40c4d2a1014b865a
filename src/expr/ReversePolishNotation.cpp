#include "expr/ReversePolishNotation.h"

namespace Rpn::App {

ReversePolishNotation::ReversePolishNotation(std::string_view text) {
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view piece = text.substr(0, blank);
    if (!piece.empty()) Add(std::string(piece));
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
  }
}

void ReversePolishNotation::Add(std::string token) {
  _tokens.push_back(std::move(token));
  _values.push_back(std::nullopt);
}

void ReversePolishNotation::AddNumber(std::string text, const dec::Decimal& value) {
  _tokens.push_back(std::move(text));
  _values.push_back(value);
}

std::string ReversePolishNotation::ToString() const {
  std::string text;
  for (const std::string& token : Tokens()) {
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

}  // namespace Rpn::App
