#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "script/LuaContext.h"
#include "script/LuaEngine.h"
#include "script/LuaEngineHelper.h"
#include "script/LuaPlayer.h"
#include "script/ScriptObject.h"
#include "support/EngineFixture.h"

namespace script_test {

using namespace SYS::ScriptSystem;

// Commands of the global T: T.Wait() suspends until the test opens the gate; T.Note(...) records its numbers.
class TestCommands : public ScriptObject {
 public:
  LuaEngineHelper helper = LuaEngineHelper::Build(LuaEngineHelper::eType::EVENT);
  std::function<bool()> gate = [] { return false; };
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
           for (const auto& a : args) {
             if (!std::holds_alternative<double>(a)) throw std::invalid_argument("Note takes numbers");
             notes.push_back(std::get<double>(a));
           }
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
  void Register(LuaContext& context) override {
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
  }
  // Loads the common scripts of the test folder so that the engine steps its players.
  void MakeReady() {
    luaEngine->LoadCommonScript("Script/test");
    ASSERT_TRUE(luaEngine->IsReady());
  }
  std::shared_ptr<LuaPlayer> MakePlayer(const std::string& tag = "P") {
    auto player = std::dynamic_pointer_cast<LuaPlayer>(luaEngine->CreatePlayer(tag));
    reg->commands->helper.SetPlayerInstance(player);
    return player;
  }
  std::vector<double>& Notes() { return reg->commands->notes; }

  engine::GameObject* root = nullptr;
  LuaEngine* luaEngine = nullptr;
  std::shared_ptr<TestRegister> reg = std::make_shared<TestRegister>();
};

}  // namespace script_test
