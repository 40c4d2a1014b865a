#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/LuaContext.h"
#include "script/LuaEngine.h"
#include "script/LuaEngineHelper.h"
#include "script/LuaPlayer.h"
#include "script/ScriptObject.h"
#include "support/EngineFixture.h"

namespace script_test {

using namespace SYS::ScriptSystem;

// Commands of the global T: T.Wait() suspends until the test opens the gate; T.Note(...) records its numbers;
// T.Echo(...) hands its arguments back; T.Act() runs the test's action.
class TestCommands : public ScriptObject {
 public:
  LuaEngineHelper helper = LuaEngineHelper::Build(LuaEngineHelper::eType::EVENT);
  std::function<bool()> gate = [] { return false; };
  std::function<void()> action = [] {};
  std::vector<double> notes;
  int polls = 0;

  std::vector<ScriptMethod> Methods() override {
    return {
        {"Wait",
         [this](const ScriptArgs&) {
           return helper.Yield(0, [this] {
             ++polls;
             return gate();
           });
         }},
        {"Note",
         [this](const ScriptArgs& args) {
           for (size_t i = 1; i <= args.Count(); ++i) notes.push_back(args.Number(i));
           return LuaEngineHelper::Return();
         }},
        {"Echo",
         [](const ScriptArgs& args) {
           std::vector<ScriptValue> values;
           for (size_t i = 1; i <= args.Count(); ++i) values.push_back(args.Value(i));
           return ScriptResult::Values(std::move(values));
         }},
        {"Act",
         [this](const ScriptArgs&) {
           action();
           return LuaEngineHelper::Return();
         }},
    };
  }
};

// Installs one shared TestCommands into every context it is given, and counts them.
class TestRegister : public ILuaCommandRegister {
 public:
  std::shared_ptr<TestCommands> commands = std::make_shared<TestCommands>();
  int registered = 0;
  void Register(LuaContext& context, IScriptPlayer& /*player*/) override {
    context.StoreObject("T", commands);
    ++registered;
  }
};

// A ready Lua engine on the headless engine, with a player "P" that runs T's commands.
class ScriptFixture : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = &world().CreateObject("Stage");
    luaEngine = static_cast<LuaEngine*>(ScriptEngine::Builder::BuildEngine(root, eEngineType::LUA));
    luaEngine->CommandRegister = reg;
    // The clock's limit is for a frame in the game; tests meet the counted limits, which repeat.
    luaEngine->Limits.stepDeadline = std::chrono::seconds(30);
  }
  // Loads the common scripts of the test folder so that the engine steps its players.
  void MakeReady() {
    luaEngine->LoadCommonScript("Script/test");
    ASSERT_TRUE(luaEngine->IsReady());
  }
  std::shared_ptr<LuaPlayer> MakePlayer(const std::string& tag = "P") {
    auto player = std::dynamic_pointer_cast<LuaPlayer>(luaEngine->CreatePlayer(tag));
    reg->commands->helper.SetPlayerInstance(player.get());
    return player;
  }
  std::vector<double>& Notes() { return reg->commands->notes; }
  // What Run threw, or "" when it did not.
  std::string RunError(LuaPlayer& player, const std::string& text) {
    try {
      player.Run(text, "hostile");
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const auto& line : logLines)
      if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  engine::GameObject* root = nullptr;
  LuaEngine* luaEngine = nullptr;
  std::shared_ptr<TestRegister> reg = std::make_shared<TestRegister>();
};

}  // namespace script_test
