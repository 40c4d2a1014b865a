// Runs arbitrary bytes as a stage script in a context under tight limits, with commands that wait, echo and
// fail, and resumes its main a few times. A script error is a correct answer; a crash, a sanitizer report,
// a leak or a step that outlives libFuzzer's timeout is a finding.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "script/LuaContext.h"
#include "script/ScriptObject.h"

namespace {

using namespace SYS::ScriptSystem;

// F.Wait() suspends main, F.Echo(...) hands its arguments back, F.Fail() throws like a broken command.
class FuzzCommands : public ScriptObject {
 public:
  std::vector<ScriptMethod> Methods() override {
    return {
        {"Wait", [](const ScriptArgs&) { return ScriptResult::YieldRequest({std::int64_t{0}}); }},
        {"Echo",
         [](const ScriptArgs& args) {
           std::vector<ScriptValue> values;
           for (std::size_t i = 1; i <= args.Count(); ++i) values.push_back(args.Value(i));
           return ScriptResult::Values(std::move(values));
         }},
        {"Fail", [](const ScriptArgs& args) -> ScriptResult { throw std::runtime_error(args.Command() + " failed"); }},
    };
  }
};

ScriptLimits FuzzLimits() {
  ScriptLimits limits;
  limits.instructionBudget = 200'000;
  limits.memoryCap = 8u << 20;
  limits.stepDeadline = std::chrono::milliseconds(200);
  return limits;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    LuaContext context(FuzzLimits());
    context.StoreObject("F", std::make_shared<FuzzCommands>());
    context.Execute(text, "fuzz");
    if (auto thread = context.NewThread("main"))
      for (int step = 0; step < 4 && !thread->IsDead(); ++step) thread->Resume();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
