#include "script/ScriptLibraries.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <lua.hpp>
#include <new>

#include "script/LuaContext.h"
#include "script/PatternMatcher.h"
#include "script/StepBudget.h"

namespace SYS::ScriptSystem {

namespace {

// Bytes of a string that count as one instruction in functions that go over them.
constexpr std::int64_t kBytesPerUnit = 16;

StepBudget& Budget(lua_State* L) { return LuaContext::Of(L).Budget(); }

// --- pattern matching -------------------------------------------------------------------------------------

lua_Integer StartPosition(lua_Integer pos, std::size_t length) {
  if (pos > 0) return pos;
  if (pos == 0 || pos < -static_cast<lua_Integer>(length)) return 1;
  return static_cast<lua_Integer>(length) + pos + 1;
}

bool NoSpecials(const char* p, std::size_t length) {
  std::size_t upto = 0;
  do {
    if (std::strpbrk(p + upto, "^$*+?.([%-")) return false;
    upto += std::strlen(p + upto) + 1;  // a pattern may hold NULs
  } while (upto <= length);
  return true;
}

int FindAux(lua_State* L, bool find) {
  std::size_t ls = 0, lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  lua_Integer init = StartPosition(luaL_optinteger(L, 3, 1), ls) - 1;
  if (init > static_cast<lua_Integer>(ls)) {
    lua_pushnil(L);
    return 1;
  }
  PatternMatcher ms(L, Budget(L), s, ls, p, lp);
  if (find && (lua_toboolean(L, 4) || NoSpecials(p, lp))) {
    if (const char* at = ms.Find(s + init, p, lp)) {
      lua_pushinteger(L, (at - s) + 1);
      lua_pushinteger(L, static_cast<lua_Integer>((at - s) + lp));
      return 2;
    }
  } else {
    bool anchor = *p == '^';
    if (anchor) p++;
    const char* s1 = s + init;
    do {
      ms.Restart();
      if (const char* e = ms.Match(s1, p)) {
        if (!find) return ms.PushCaptures(s1, e);
        lua_pushinteger(L, (s1 - s) + 1);
        lua_pushinteger(L, e - s);
        return ms.PushCaptures(nullptr, nullptr) + 2;
      }
    } while (s1++ < ms.SubjectEnd() && !anchor);
  }
  lua_pushnil(L);
  return 1;
}

int StrFind(lua_State* L) { return FindAux(L, true); }
int StrMatch(lua_State* L) { return FindAux(L, false); }

// The iterator's state, a userdata beside the subject and the pattern (upvalues, which keep them alive).
struct GMatchState {
  PatternMatcher ms;
  const char* src;
  const char* p;
  const char* lastMatch;
};

int GMatchStep(lua_State* L) {
  auto* gm = static_cast<GMatchState*>(lua_touserdata(L, lua_upvalueindex(3)));
  gm->ms.Rebind(L);
  for (const char* src = gm->src; src <= gm->ms.SubjectEnd(); src++) {
    gm->ms.Restart();
    const char* e = gm->ms.Match(src, gm->p);
    if (e && e != gm->lastMatch) {
      gm->src = gm->lastMatch = e;
      return gm->ms.PushCaptures(src, e);
    }
  }
  return 0;
}

int GMatch(lua_State* L) {
  std::size_t ls = 0, lp = 0;
  const char* s = luaL_checklstring(L, 1, &ls);
  const char* p = luaL_checklstring(L, 2, &lp);
  lua_Integer init = StartPosition(luaL_optinteger(L, 3, 1), ls) - 1;
  if (init > static_cast<lua_Integer>(ls)) init = static_cast<lua_Integer>(ls) + 1;  // past the end: no match
  lua_settop(L, 2);
  auto* gm = static_cast<GMatchState*>(lua_newuserdatauv(L, sizeof(GMatchState), 0));
  new (gm) GMatchState{PatternMatcher(L, Budget(L), s, ls, p, lp), s + init, p, nullptr};
  lua_pushcclosure(L, GMatchStep, 3);
  return 1;
}

void AddReplacementString(PatternMatcher& ms, lua_State* L, luaL_Buffer* b, const char* s, const char* e) {
  std::size_t l = 0;
  const char* news = lua_tolstring(L, 3, &l);
  const char* p;
  while ((p = static_cast<const char*>(std::memchr(news, '%', l))) != nullptr) {
    luaL_addlstring(b, news, static_cast<std::size_t>(p - news));
    p++;
    if (*p == '%') {
      luaL_addchar(b, *p);
    } else if (*p == '0') {
      luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
    } else if (std::isdigit(static_cast<unsigned char>(*p))) {
      ms.PushCapture(*p - '1', s, e);
      luaL_tolstring(L, -1, nullptr);
      lua_remove(L, -2);
      luaL_addvalue(b);
    } else {
      luaL_error(L, "invalid use of '%%' in replacement string");
    }
    l -= static_cast<std::size_t>(p + 1 - news);
    news = p + 1;
  }
  luaL_addlstring(b, news, l);
}

// Whether the match was replaced (a false or nil from a function or table keeps it).
bool AddValue(PatternMatcher& ms, lua_State* L, luaL_Buffer* b, const char* s, const char* e, int tr) {
  switch (tr) {
    case LUA_TFUNCTION: {
      lua_pushvalue(L, 3);
      int n = ms.PushCaptures(s, e);
      lua_call(L, n, 1);
      break;
    }
    case LUA_TTABLE:
      ms.PushCapture(0, s, e);
      lua_gettable(L, 3);
      break;
    default:
      AddReplacementString(ms, L, b, s, e);
      return true;
  }
  if (!lua_toboolean(L, -1)) {
    lua_pop(L, 1);
    luaL_addlstring(b, s, static_cast<std::size_t>(e - s));
    return false;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
  luaL_addvalue(b);
  return true;
}

int GSub(lua_State* L) {
  std::size_t srcl = 0, lp = 0;
  const char* src = luaL_checklstring(L, 1, &srcl);
  const char* p = luaL_checklstring(L, 2, &lp);
  const char* lastMatch = nullptr;
  int tr = lua_type(L, 3);
  lua_Integer maxN = luaL_optinteger(L, 4, static_cast<lua_Integer>(srcl) + 1);
  luaL_argexpected(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                   "string/function/table");
  bool anchor = *p == '^';
  if (anchor) p++;
  luaL_Buffer b;
  luaL_buffinit(L, &b);
  PatternMatcher ms(L, Budget(L), src, srcl, p, lp - (anchor ? 1 : 0));
  lua_Integer n = 0;
  bool changed = false;
  while (n < maxN) {
    ms.Restart();
    const char* e = ms.Match(src, p);
    if (e && e != lastMatch) {
      n++;
      changed = AddValue(ms, L, &b, src, e, tr) || changed;
      src = lastMatch = e;
    } else if (src < ms.SubjectEnd()) {
      luaL_addchar(&b, *src++);
    } else {
      break;
    }
    if (anchor) break;
  }
  if (!changed) {
    lua_pushvalue(L, 1);
  } else {
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.SubjectEnd() - src));
    luaL_pushresult(&b);
  }
  lua_pushinteger(L, n);
  return 2;
}

// --- functions whose work is counted first -----------------------------------------------------------------

int Rep(lua_State* L) {
  std::size_t l = 0, lsep = 0;
  const char* s = luaL_checklstring(L, 1, &l);
  lua_Integer n = luaL_checkinteger(L, 2);
  const char* sep = luaL_optlstring(L, 3, "", &lsep);
  if (n <= 0 || l + lsep == 0) {  // nothing to repeat is nothing to do, however many times
    lua_pushliteral(L, "");
    return 1;
  }
  std::size_t limit = static_cast<std::size_t>(LUA_MAXINTEGER) < SIZE_MAX ? LUA_MAXINTEGER : SIZE_MAX;
  if (l + lsep < l || l + lsep > limit / static_cast<std::size_t>(n))
    return luaL_error(L, "resulting string too large");
  std::size_t total = static_cast<std::size_t>(n) * l + static_cast<std::size_t>(n - 1) * lsep;
  luaL_Buffer b;
  char* p = luaL_buffinitsize(L, &b, total);  // past the memory cap, this is the error
  Budget(L).Charge(L, 1 + static_cast<std::int64_t>(total) / kBytesPerUnit);
  // The result repeats the string and its separator: one copy, then the filled part doubled, which is as
  // many copies as the result has bits of length, however short the string.
  std::memcpy(p, s, l);
  std::memcpy(p + l, sep, std::min(lsep, total - l));
  for (std::size_t filled = std::min(l + lsep, total); filled < total; filled *= 2)
    std::memcpy(p + filled, p, std::min(filled, total - filled));
  luaL_pushresultsize(&b, total);
  return 1;
}

// A table, or a value whose metatable gives the access a table move needs.
void CheckTable(lua_State* L, int arg, bool write) {
  if (lua_type(L, arg) == LUA_TTABLE) return;
  int n = 1;
  if (lua_getmetatable(L, arg) && (write || (lua_pushliteral(L, "__index"), ++n, lua_rawget(L, -2) != LUA_TNIL)) &&
      (!write || (lua_pushliteral(L, "__newindex"), ++n, lua_rawget(L, -2) != LUA_TNIL))) {
    lua_pop(L, n);
    return;
  }
  luaL_checktype(L, arg, LUA_TTABLE);
}

int TableMove(lua_State* L) {
  lua_Integer f = luaL_checkinteger(L, 2);
  lua_Integer e = luaL_checkinteger(L, 3);
  lua_Integer t = luaL_checkinteger(L, 4);
  int tt = !lua_isnoneornil(L, 5) ? 5 : 1;
  CheckTable(L, 1, false);
  CheckTable(L, tt, true);
  if (e >= f) {
    luaL_argcheck(L, f > 0 || e < LUA_MAXINTEGER + f, 3, "too many elements to move");
    lua_Integer n = e - f;
    luaL_argcheck(L, t <= LUA_MAXINTEGER - n, 4, "destination wrap around");
    Budget(L).Charge(L, n + 1);
    if (t > e || t <= f || (tt != 1 && !lua_compare(L, 1, tt, LUA_OPEQ))) {
      for (lua_Integer i = 0; i <= n; i++) {
        lua_geti(L, 1, f + i);
        lua_seti(L, tt, t + i);
      }
    } else {
      for (lua_Integer i = n; i >= 0; i--) {
        lua_geti(L, 1, f + i);
        lua_seti(L, tt, t + i);
      }
    }
  }
  lua_pushvalue(L, tt);
  return 1;
}

int CollectGarbage(lua_State* L) {
  static const char* const kOptions[] = {"collect", "count", "step", "isrunning", nullptr};
  int option = luaL_checkoption(L, 1, "collect", kOptions);
  std::int64_t heapUnits = static_cast<std::int64_t>(LuaContext::Of(L).MemoryUsed()) / kBytesPerUnit;
  switch (option) {
    case 0:
      Budget(L).Charge(L, heapUnits);
      lua_gc(L, LUA_GCCOLLECT);
      lua_pushinteger(L, 0);
      return 1;
    case 1: {
      int kb = lua_gc(L, LUA_GCCOUNT), bytes = lua_gc(L, LUA_GCCOUNTB);
      lua_pushnumber(L, static_cast<lua_Number>(kb) + static_cast<lua_Number>(bytes) / 1024);
      return 1;
    }
    case 2: {
      lua_Integer kb = luaL_optinteger(L, 2, 0);
      Budget(L).Charge(L, kb <= 0 ? heapUnits / 8 : std::min<std::int64_t>(kb, heapUnits) * (1024 / kBytesPerUnit));
      lua_pushboolean(L, lua_gc(L, LUA_GCSTEP, static_cast<int>(std::min<lua_Integer>(kb, 1 << 20))));
      return 1;
    }
    default:
      lua_pushboolean(L, lua_gc(L, LUA_GCISRUNNING));
      return 1;
  }
}

// Text only, whatever mode the script asks for: precompiled chunks can break the interpreter's memory safety.
int LoadTextOnly(lua_State* L) {
  int n = lua_gettop(L);
  std::size_t length = 0;
  if (lua_type(L, 1) == LUA_TSTRING) lua_tolstring(L, 1, &length);
  Budget(L).Charge(L, static_cast<std::int64_t>(length) * StepBudget::kUnitsPerSourceByte);
  lua_settop(L, 4);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, 1);
  lua_pushvalue(L, 2);
  lua_pushliteral(L, "t");
  if (n >= 4) lua_pushvalue(L, 4);  // an explicit nil environment differs from none
  lua_call(L, n >= 4 ? 4 : 3, LUA_MULTRET);
  return lua_gettop(L) - 4;
}

// --- finalizers and message handlers ------------------------------------------------------------------------

int SetMetatable(lua_State* L) {
  int t = lua_type(L, 2);
  luaL_checktype(L, 1, LUA_TTABLE);
  luaL_argexpected(L, t == LUA_TNIL || t == LUA_TTABLE, 2, "nil or table");
  if (t == LUA_TTABLE) {
    lua_pushliteral(L, "__gc");
    if (lua_rawget(L, 2) != LUA_TNIL)
      return luaL_error(L, "setmetatable: finalizers (__gc) are not available to scripts");
    lua_pop(L, 1);
  }
  if (luaL_getmetafield(L, 1, "__metatable") != LUA_TNIL) return luaL_error(L, "cannot change a protected metatable");
  lua_settop(L, 2);
  lua_setmetatable(L, 1);
  return 1;
}

// Stack: handler, true, then the call's results, or handler, true, error object.
int FinishXPcall(lua_State* L, int status, lua_KContext /*extra*/) {
  if (status == LUA_OK || status == LUA_YIELD) return lua_gettop(L) - 1;
  lua_pushvalue(L, 1);
  lua_insert(L, -2);
  lua_pcall(L, 1, 1, 0);  // within the step's budget: a handler that loops is stopped like any script
  lua_pushboolean(L, 0);
  lua_replace(L, 2);
  return 2;
}

int XPcall(lua_State* L) {
  int n = lua_gettop(L);
  luaL_checktype(L, 2, LUA_TFUNCTION);
  lua_pushboolean(L, 1);
  lua_pushvalue(L, 1);
  lua_rotate(L, 3, 2);  // f, handler, true, f, args...
  lua_remove(L, 1);     // handler, true, f, args...
  int status = lua_pcallk(L, n - 2, LUA_MULTRET, 0, 0, FinishXPcall);
  return FinishXPcall(L, status, 0);
}

// --- counted wrappers -----------------------------------------------------------------------------------------

// How a wrapped function's work grows with its arguments: with their bytes (strings) and elements (tables),
// or as a sort of that many elements. Functions whose large results must be allocated are left alone: the
// allocator looks at the clock for them.
enum ChargeMode : int { kBySize = 0, kBySort = 1 };

std::int64_t WorkOf(lua_State* L, int mode) {
  std::int64_t units = 1;
  for (int i = 1, n = lua_gettop(L); i <= n; ++i) {
    if (lua_type(L, i) == LUA_TSTRING) units += static_cast<std::int64_t>(lua_rawlen(L, i)) / kBytesPerUnit;
    if (lua_type(L, i) == LUA_TTABLE) units += static_cast<std::int64_t>(lua_rawlen(L, i));
  }
  if (mode == kBySort) units *= 2 * std::bit_width(static_cast<std::uint64_t>(units));
  return units;
}

// "name:line:" at the start, as Lua puts it before an error raised in a script.
bool HasPosition(const char* message) {
  const char* colon = std::strchr(message, ':');
  if (!colon || !std::isdigit(static_cast<unsigned char>(colon[1]))) return false;
  const char* p = colon + 1;
  while (std::isdigit(static_cast<unsigned char>(*p))) p++;
  return *p == ':';
}

// Upvalues: the library's own function, its ChargeMode and its name. Its own errors (called from here they
// have no position, and perhaps no name) get the calling script's line and the name, as if the script had
// called it.
int CountedCall(lua_State* L) {
  Budget(L).Charge(L, WorkOf(L, static_cast<int>(lua_tointeger(L, lua_upvalueindex(2)))));
  int n = lua_gettop(L);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  if (lua_pcall(L, n, LUA_MULTRET, 0) == LUA_OK) return lua_gettop(L);
  if (lua_type(L, -1) == LUA_TSTRING && !HasPosition(lua_tostring(L, -1))) {
    const char* message = lua_tostring(L, -1);
    luaL_where(L, 1);
    const char* named = lua_pushfstring(L, "to '%s'", lua_tostring(L, lua_upvalueindex(3)));
    luaL_gsub(L, message, "to '?'", named);
    lua_remove(L, -2);  // the name's text
    lua_concat(L, 2);   // the position and the named message
    lua_remove(L, -2);  // the bare message
  }
  return lua_error(L);
}

struct Counted {
  const char* library;
  const char* name;
  ChargeMode mode;
};

constexpr Counted kCounted[] = {
    {LUA_STRLIBNAME, "byte", kBySize},    {LUA_STRLIBNAME, "lower", kBySize},      {LUA_STRLIBNAME, "upper", kBySize},
    {LUA_STRLIBNAME, "reverse", kBySize}, {LUA_STRLIBNAME, "sub", kBySize},        {LUA_STRLIBNAME, "pack", kBySize},
    {LUA_STRLIBNAME, "unpack", kBySize},  {LUA_TABLIBNAME, "insert", kBySize},     {LUA_TABLIBNAME, "remove", kBySize},
    {LUA_TABLIBNAME, "sort", kBySort},    {LUA_UTF8LIBNAME, "codepoint", kBySize}, {LUA_UTF8LIBNAME, "len", kBySize},
    {LUA_UTF8LIBNAME, "offset", kBySize}, {LUA_GNAME, "tonumber", kBySize},
};

void PushLibrary(lua_State* L, const char* name) {
  if (std::strcmp(name, LUA_GNAME) == 0)
    lua_pushglobaltable(L);
  else
    lua_getglobal(L, name);
}

void SetFunction(lua_State* L, const char* library, const char* name, lua_CFunction f) {
  PushLibrary(L, library);
  lua_pushcfunction(L, f);
  lua_setfield(L, -2, name);
  lua_pop(L, 1);
}

// Error messages of a function called from C find its name among the loaded modules: they keep the unwrapped
// library functions, out of the scripts' reach.
void KeepOriginals(lua_State* L) {
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  for (const char* library : {LUA_STRLIBNAME, LUA_TABLIBNAME, LUA_UTF8LIBNAME}) {  // _G stays: it names globals
    lua_newtable(L);
    PushLibrary(L, library);
    lua_pushnil(L);
    while (lua_next(L, -2)) {
      lua_pushvalue(L, -2);
      lua_insert(L, -2);
      lua_rawset(L, -5);
    }
    lua_pop(L, 1);
    lua_setfield(L, -2, library);
  }
  lua_pop(L, 1);
}

void WrapCounted(lua_State* L) {
  for (const Counted& c : kCounted) {
    PushLibrary(L, c.library);
    lua_getfield(L, -1, c.name);
    lua_pushinteger(L, c.mode);
    if (std::strcmp(c.library, LUA_GNAME) == 0)
      lua_pushstring(L, c.name);
    else
      lua_pushfstring(L, "%s.%s", c.library, c.name);
    lua_pushcclosure(L, CountedCall, 3);
    lua_setfield(L, -2, c.name);
    lua_pop(L, 1);
  }
}

void OpenStandard(lua_State* L) {
  const luaL_Reg libs[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                           {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                           {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8}};
  for (const auto& lib : libs) {
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
  // These read files directly, past the module loader.
  for (const char* name : {"dofile", "loadfile"}) {
    lua_pushnil(L);
    lua_setglobal(L, name);
  }
  lua_getglobal(L, LUA_STRLIBNAME);
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
}

void SeedRandom(lua_State* L, std::uint64_t seed) {
  lua_getglobal(L, LUA_MATHLIBNAME);
  lua_getfield(L, -1, "randomseed");
  lua_pushinteger(L, static_cast<lua_Integer>(seed));
  lua_call(L, 1, 0);
  lua_pop(L, 1);
}

}  // namespace

void ScriptLibraries::Open(lua_State* L, std::uint64_t randomSeed) {
  OpenStandard(L);
  SeedRandom(L, randomSeed);
  lua_getglobal(L, "load");
  lua_pushcclosure(L, LoadTextOnly, 1);
  lua_setglobal(L, "load");
  const struct {
    const char* library;
    const char* name;
    lua_CFunction f;
  } own[] = {
      {LUA_STRLIBNAME, "find", StrFind},
      {LUA_STRLIBNAME, "match", StrMatch},
      {LUA_STRLIBNAME, "gmatch", GMatch},
      {LUA_STRLIBNAME, "gsub", GSub},
      {LUA_STRLIBNAME, "rep", Rep},
      {LUA_TABLIBNAME, "move", TableMove},
      {LUA_GNAME, "setmetatable", SetMetatable},
      {LUA_GNAME, "xpcall", XPcall},
      {LUA_GNAME, "collectgarbage", CollectGarbage},
  };
  for (const auto& f : own) SetFunction(L, f.library, f.name, f.f);
  KeepOriginals(L);
  WrapCounted(L);
}

}  // namespace SYS::ScriptSystem
