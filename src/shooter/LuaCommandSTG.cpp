#include "shooter/LuaCommandSTG.h"

#include "engine/core/ElapsedTime.h"
#include "engine/core/Time.h"
#include "library/InstanceHolder.h"
#include "shooter/ObjectManager.h"

namespace stg01 {

using SYS::ScriptSystem::LuaEngineHelper;

LuaCommandSTG::LuaCommandSTG(SYS::ScriptSystem::IScriptPlayer& player, const engine::Time& clock)
    : helper(LuaEngineHelper::Build(LuaEngineHelper::eType::EVENT)), m_clock(clock) {
  helper.SetPlayerInstance(&player);
}

void LuaCommandSTG::RegisterCommand(SYS::ScriptSystem::LuaContext& l, SYS::ScriptSystem::IScriptPlayer& player,
                                    const engine::Time& clock) {
  l.StoreObject("STG", std::make_shared<LuaCommandSTG>(player, clock));
}

std::vector<SYS::ScriptSystem::ScriptMethod> LuaCommandSTG::Methods() {
  return {
      {"Wait", [this](const ScriptArgs& args) { return Wait(args); }},
      {"Fade", [this](const ScriptArgs& args) { return Fade(args); }},
      {"CreateEnemy", [this](const ScriptArgs& args) { return CreateEnemy(args); }},
  };
}

// Arguments are read before the catch-all, so that a wrong one reaches the script as its error.
LuaCommandSTG::ScriptResult LuaCommandSTG::Wait(const ScriptArgs& args) {
  int time_ms = args.Int(1);
  return Guarded([this, time_ms] {
    // In double: the float seconds of Ms2Sec (0.3f is above 0.3) would resume a frame late.
    m_waitTime = time_ms / 1000.0;
    // The predicate may outlive the context (a reset keeps it), so it keeps the command set.
    return helper.Yield(0, [self = shared_from_this()] {
      self->m_waitTime -= self->m_clock.deltaTime;
      return self->m_waitTime <= engine::kTimeSlack;
    });
  });
}

LuaCommandSTG::ScriptResult LuaCommandSTG::Fade(const ScriptArgs& args) {
  args.Int(1);
  args.Int(2);
  return LuaEngineHelper::Return();
}

LuaCommandSTG::ScriptResult LuaCommandSTG::CreateEnemy(const ScriptArgs& args) {
  int enemyid = args.Int(1);
  float pos_x = args.Float(2);
  float pos_y = args.Float(3);
  return Guarded([=] {
    if (auto* objects = gamelib::InstanceHolder<ObjectManager>::Instance()) objects->CreateEnemy(enemyid, pos_x, pos_y);
    return LuaEngineHelper::Return();
  });
}

LuaCommandSTG::ScriptResult LuaCommandSTG::Guarded(const std::function<ScriptResult()>& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    LuaEngineHelper::Error(e.what());
    return LuaEngineHelper::Return();
  }
}

}  // namespace stg01
