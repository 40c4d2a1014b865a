// Feeds arbitrary bytes to the evaluator. A value or an arithmetic-family error is a correct answer;
// any other exception escapes and libFuzzer reports it, as do the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "decimal/ArithmeticError.h"
#include "expr/Expression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const dec::Decimal value = Rpn::App::Expression::Calculate(text);
    // Every printed value must read back as itself.
    const std::string printed = value.ToString();
    const auto reread = dec::Decimal::TryParse(printed);
    if (!reread || reread->ToString() != printed) std::abort();
  } catch (const dec::ArithmeticError&) {
  }
  return 0;
}
