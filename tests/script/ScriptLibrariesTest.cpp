/*
 * Runs Lua snippets in a script player and compares what they give with the results of Lua's
 * standard library. A snippet can only report back through the error it raises, so the pattern
 * test raises its results as an error text and reads them from there. The other test runs one long
 * script of asserts, where an empty error text means that they all held.
 */
#include <string>
#include <vector>

#include "script/ScriptFixture.h"

namespace script_test {
namespace {

// The library functions that were replaced by bounded forms answer as Lua's own do.
class ScriptLibrariesTest : public ScriptFixture {
 protected:
  // The results of a Lua expression, each through tostring, joined by commas; or its error.
  std::string Results(const std::string& expression) {
    // Tags are unique, so the player of the previous expression has to go before MakePlayer can
    // reuse "P". On the first call there is nothing to remove and the false result is ignored.
    luaEngine->DestroyPlayer("P");
    // The count from table.pack includes nil results, so a failed find still yields "nil", and
    // tostring makes each value fit for table.concat. Level 0 keeps error from putting a script
    // position in front of the text.
    std::string error = RunError(*MakePlayer(),
                                 "local function all(...) local t = table.pack(...) for i = 1, t.n do t[i] = "
                                 "tostring(t[i]) end return table.concat(t, ',') end\n"
                                 "error(all(" +
                                     expression + "), 0)");
    // Cuts out what lies between the 9 characters of "hostile: " and the first newline, so a
    // result that itself contains a newline would be shortened. Without a newline the count
    // becomes huge and substr takes the rest.
    return error.substr(std::string("hostile: ").size(), error.find('\n') - std::string("hostile: ").size());
  }
};

TEST_F(ScriptLibrariesTest, PatternsMatchAsLuasOwn) {
  // `results` is the joined text: a find that returns 5 and 7 reads "5,7", and an error caught by
  // pcall reads "false," followed by its message.
  struct Case {
    std::string expression;
    std::string results;
  };
  // Positions count from 1 and include the end: in 'hello world' the match 'o w' covers 5 to 7. An
  // empty match ends one before its start, so find('', 4) on 'abc' gives 4,3, while a start of 10
  // lies beyond that last allowed position and gives nil. The gsub count includes matches left
  // unchanged, hence 3 for "aXc". An empty pattern matches before each letter and at the end, 5 +
  // 1 = 6 times in 'hello'. The 33 captures are one more than Lua's usual limit of 32.
  const std::vector<Case> cases{
      {"('hello world'):find('o w')", "5,7"},
      {"('hello'):find('l+')", "3,4"},
      {"('hello'):find('xyz')", "nil"},
      {"('a.b'):find('.', 1, true)", "2,2"},
      {"('a.b'):find('%.')", "2,2"},
      {"('abc'):find('b', -1)", "nil"},
      {"('abc'):find('c', -1)", "3,3"},
      {"('abc'):find('', 4)", "4,3"},
      {"('abc'):find('', 10)", "nil"},
      {"('a\\0b'):find('\\0')", "2,2"},
      {"('key = value'):find('(%w+)%s*=%s*(%w+)')", "1,11,key,value"},
      {"('2024-01-05'):match('(%d+)-(%d+)-(%d+)')", "2024,01,05"},
      {"('hello'):match('()ll()')", "3,5"},
      {"('  trim  '):match('^%s*(.-)%s*$')", "trim"},
      {"('THE (quick) fox'):match('%((%a+)%)')", "quick"},
      {"('f(a(b)c)d'):match('%b()')", "(a(b)c)"},
      {"('abcabc'):match('(abc)%1')", "abc"},
      {"('_a1!'):match('^[%a_][%w_]*')", "_a1"},
      {"('a-b'):match('[a%-]+')", "a-"},
      {"('hello'):match('[^aeiou]+')", "h"},
      {"('x9y'):match('[0-9]')", "9"},
      {"('aXb'):match('%u')", "X"},
      {"('ab'):match('^b')", "nil"},
      {"('a$'):match('a$')", "nil"},
      {"('a$b'):match('a$b')", "a$b"},
      {"('aaab'):match('a-b')", "aaab"},
      {"('aaa'):match('a*')", "aaa"},
      {"('b'):match('a?b')", "b"},
      {"('THE (quick) fox'):gsub('%f[%a]%a+', 'X')", "X (X) X,3"},
      {"('hello world'):gsub('o', '0')", "hell0 w0rld,2"},
      {"('hello world'):gsub('(%w+)', '<%1>')", "<hello> <world>,2"},
      {"('abc'):gsub('%w', '%0%0')", "aabbcc,3"},
      {"('abc'):gsub('%w', '%%')", "%%%,3"},
      {"('hello'):gsub('', '-')", "-h-e-l-l-o-,6"},
      {"('abc'):gsub('b', {b = 'B'})", "aBc,1"},
      {"('abc'):gsub('%w', function(c) return c == 'b' and 'X' end)", "aXc,3"},
      {"('abc'):gsub('^a', 'Z')", "Zbc,1"},
      {"('aaa'):gsub('a', 'b', 2)", "bba,2"},
      {"('abc'):gsub('x', 'y')", "abc,0"},
      {"('a1'):gsub('%d', 7)", "a7,1"},
      {"(function() local t = {} for w in ('one two three'):gmatch('%a+') do t[#t + 1] = w end "
       "return table.concat(t, '/') end)()",
       "one/two/three"},
      {"(function() local t = {} for k, v in ('k=v, a=b'):gmatch('(%w+)=(%w+)') do t[#t + 1] = k .. v end "
       "return table.concat(t, '/') end)()",
       "kv/ab"},
      {"(function() local n = 0 for _ in ('abc'):gmatch('x*') do n = n + 1 end return n end)()", "4"},
      {"(function() local n = 0 for _ in ('abcabc'):gmatch('a', 2) do n = n + 1 end return n end)()", "1"},
      {"pcall(string.find, 'a', '%')", "false,malformed pattern (ends with '%')"},
      {"pcall(string.find, 'a', '[a')", "false,malformed pattern (missing ']')"},
      {"pcall(string.match, 'a', '(')", "false,unfinished capture"},
      {"pcall(string.match, 'a', ')')", "false,invalid pattern capture"},
      {"pcall(string.match, 'a', '%1')", "false,invalid capture index %1"},
      {"pcall(string.match, 'a', '%f')", "false,missing '[' after '%f' in pattern"},
      {"pcall(string.match, ('a'):rep(300), ('a?'):rep(300) .. 'b')", "false,pattern too complex"},
      {"pcall(string.match, 'a', ('()'):rep(33))", "false,too many captures"},
      {"pcall(string.gsub, 'a', 'a', '%9')", "false,invalid capture index %9"},
      {"pcall(string.gsub, 'a', 'a', '%x')", "false,invalid use of '%' in replacement string"},
      {"pcall(string.gsub, 'a', 'a', function() return {} end)", "false,invalid replacement value (a table)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Results(c.expression), c.results) << c.expression;
  // Only part of the message is compared here. A boolean is refused as an argument, whereas the
  // table in the last case above comes from a replacement function and is refused when a match
  // tries to use it.
  EXPECT_TRUE(Has(Results("pcall(string.gsub, 'a', 'a', true)"),
                  "bad argument #3 to 'string.gsub' (string/function/table expected, got boolean)"));
}

TEST_F(ScriptLibrariesTest, BoundedFormsKeepTheirResults) {
  auto player = MakePlayer();
  // A failed assert or any other script error makes this text non-empty. The first table.move
  // shifts {1, 2, 3} up by one within the same table and must give {1, 1, 2, 3}; copying from the
  // front would overwrite values before they were read and leave t[4] at 1. Repeating '' 1 << 40
  // times must work because the result is empty however large the count. The coroutine parts check
  // that xpcall keeps its results and its handler across a yield.
  EXPECT_EQ(
      RunError(*player,
               "assert(('ab'):rep(3, ',') == 'ab,ab,ab' and ('x'):rep(0) == '' and (''):rep(1 << 40) == '')\n"
               "local t = table.move({1, 2, 3}, 1, 3, 2) assert(t[1] == 1 and t[2] == 1 and t[4] == 3)\n"
               "local u = table.move({1, 2}, 1, 2, 1, {}) assert(u[1] == 1 and u[2] == 2)\n"
               "assert(collectgarbage('count') > 0 and collectgarbage() == 0)\n"
               "local ok, e = pcall(collectgarbage, 'stop') assert(not ok and e:find('invalid option'))\n"
               "assert(select('#', xpcall(function(a, b) return a + b, 7 end, print, 1, 2)) == 3)\n"
               "local ok, m = xpcall(error, function(e) return 'handled ' .. e end, 'boom', 0)\n"
               "assert(not ok and m == 'handled boom', m)\n"
               "local co = coroutine.wrap(function() return xpcall(function() coroutine.yield(1) return 2 end, print) "
               "end)\n"
               "assert(co() == 1) local ok, v = co() assert(ok and v == 2)\n"
               "co = coroutine.wrap(function() return xpcall(function() coroutine.yield() error('late', 0) end, "
               "function(e) return 'h:' .. e end) end)\n"
               "co() local ok, m = co() assert(not ok and m == 'h:late', m)\n"
               "local mt = setmetatable({}, {__index = {x = 1}}) assert(mt.x == 1)\n"
               "assert(setmetatable({}, nil) and not pcall(setmetatable, {}, 1))\n"
               "local p = setmetatable({}, {__metatable = 'locked'}) assert(not pcall(setmetatable, p, {}))\n"
               "assert(('abc'):upper() == 'ABC' and ('hello'):sub(2, 3) == 'el' and table.concat({1, 2}, '-') == "
               "'1-2')\n"
               "local ok, e = pcall(string.upper) assert(not ok and e:find('string.upper'), e)\n"
               "local s = {3, 1, 2} table.sort(s) assert(s[1] == 1 and s[3] == 3 and select(3, table.unpack(s)) == 3)"),
      "");
}

}  // namespace
}  // namespace script_test
