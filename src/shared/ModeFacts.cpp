#include "shared/ModeFacts.h"

#include "shared/EnumTable.h"

namespace concent {

namespace {

static_assert(InEnumOrder(kModeFacts, &ModeFacts::mode));

// The enum has no value for "no choice"; nothing reads this row's `mode`.
constexpr ModeFacts kNone{eGameModeSelect::NORMAL, "", "", "", eGameMode::NONE, eGameTime::NONE, 0};

}  // namespace

const ModeFacts& ModeFacts::Of(eGameModeSelect mode) { return RowOf(kModeFacts, mode, kNone); }

float ModeFacts::LimitSeconds(eGameTime time) {
  for (const ModeFacts& facts : kModeFacts)
    if (facts.time == time) return facts.limitSeconds;
  return 0;
}

}  // namespace concent
