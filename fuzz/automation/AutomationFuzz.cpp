// Sends arbitrary lines to the automation of one headless program and judges every answer: one line of
// JSON, an object that starts with "ok", and an error answer stays short whatever it was given. Anything
// else aborts. The program is built once (again after an input quit it), so later inputs find it as the
// earlier ones left it. Two kinds of line are not sent: a screenshot would write wherever the input names,
// and a step of a thousand frames or more only slows the run without reading anything new.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "app/Automation.h"
#include "harness/HeadlessApp.h"
#include "harness/JsonReader.h"

namespace {

// An error quotes at most a few hundred bytes of the input, each written in at most six.
constexpr std::size_t kLongestError = 2048;
constexpr std::size_t kLongestStepCount = 3;

std::unique_ptr<fuzz::HeadlessApp> program;

bool Sent(const std::string& line) {
  std::istringstream words(line);
  std::string command, count;
  words >> command >> count;
  return command != "screenshot" && (command != "step" || count.size() <= kLongestStepCount);
}

void Require(bool holds) {
  if (!holds) std::abort();
}

void Judge(const std::string& answer) {
  Require(answer.find('\n') == std::string::npos && fuzz::JsonReader::IsValue(answer));
  const bool ok = answer.starts_with(R"({"ok":true)");
  Require(ok || (answer.starts_with(R"({"ok":false,"error":")") && answer.size() <= kLongestError));
}

void Start() {
  program.reset();
  program = std::make_unique<fuzz::HeadlessApp>(app::layout::AppOptions{}, game::eSceneType::TITLE);
  program->Step(12);  // start-up, and the title has begun
  // Gone before the statics that the program made at its start, which exit destroys first.
  static const bool released = std::atexit([] { program.reset(); }) == 0;
  (void)released;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (program->Engine().QuitRequested()) Start();  // an earlier input answered the exit question YES
  app::Automation automation(program->Engine());
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(lines, line);)
    if (Sent(line)) Judge(automation.Execute(line));
  return 0;
}
