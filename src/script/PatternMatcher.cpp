/*
 * Matches Lua patterns by backtracking over a subject string, and also searches for plain text.
 * Match walks the pattern and re-enters itself through the expand and capture helpers; a null
 * result sends control back to the last choice, with the captures made since then undone. The
 * captures of a success stay in capture_ and level_ until PushCaptures puts them on the Lua stack,
 * so Restart belongs before a new attempt, not between those two. Step counts the work against the
 * script's budget, and malformed patterns leave through luaL_error.
 */
#include "script/PatternMatcher.h"

#include <cctype>
#include <cstring>
#include <lua.hpp>

#include "script/StepBudget.h"

namespace SYS::ScriptSystem {

namespace {

constexpr char kEscape = '%';
// Both markers are negative, so neither can be confused with a real capture length, which is zero
// or more.
constexpr std::ptrdiff_t kCapUnfinished = -1;
constexpr std::ptrdiff_t kCapPosition = -2;
// Nesting of the matcher's own recursion (as Lua's: "pattern too complex").
constexpr int kMaxMatchDepth = 200;
// Steps counted before they are spent against the budget in one go.
constexpr std::int64_t kStepBatch = 1024;

// The ctype functions are undefined for negative values, which a plain char above 127 may have.
int Uchar(char c) { return static_cast<unsigned char>(c); }

// An upper-case class letter negates the test: 'D' with c = '7' finds a digit and returns false. A
// character that names no class stands for itself, as in "%.".
bool MatchClass(int c, int cl) {
  bool res;
  switch (std::tolower(cl)) {
    case 'a':
      res = std::isalpha(c);
      break;
    case 'c':
      res = std::iscntrl(c);
      break;
    case 'd':
      res = std::isdigit(c);
      break;
    case 'g':
      res = std::isgraph(c);
      break;
    case 'l':
      res = std::islower(c);
      break;
    case 'p':
      res = std::ispunct(c);
      break;
    case 's':
      res = std::isspace(c);
      break;
    case 'u':
      res = std::isupper(c);
      break;
    case 'w':
      res = std::isalnum(c);
      break;
    case 'x':
      res = std::isxdigit(c);
      break;
    default:
      return cl == c;
  }
  return std::isupper(cl) ? !res : res;
}

}  // namespace

// Only pointers are kept, so both strings must outlive the matcher. The byte just past each end is
// also read, so both need a terminator there, as Lua strings have.
PatternMatcher::PatternMatcher(lua_State* L, StepBudget& budget, const char* subject, std::size_t subjectLength,
                               const char* pattern, std::size_t patternLength)
    : L_(L), budget_(&budget), srcInit_(subject), srcEnd_(subject + subjectLength), pEnd_(pattern + patternLength) {
  Restart();
}

// steps_ is left alone, so units not yet spent carry over into the next attempt.
void PatternMatcher::Restart() {
  level_ = 0;
  matchDepth_ = kMaxMatchDepth;
}

void PatternMatcher::Step(std::int64_t units) {
  steps_ += units;
  if (steps_ < kStepBatch) return;
  if (!budget_->Spend(steps_)) budget_->RaiseIfTripped(L_, 1);
  steps_ = 0;
}

// Returns the position just past one single-character item, where a repetition sign may stand: for
// "%a+" that is the '+'. The do-while consumes one character before looking for ']', so "[]a]" is
// a set holding ']' and 'a'.
const char* PatternMatcher::ClassEnd(const char* p) {
  switch (*p++) {
    case kEscape:
      if (p == pEnd_) luaL_error(L_, "malformed pattern (ends with '%%')");
      return p + 1;
    case '[':
      if (*p == '^') p++;
      do {
        if (p == pEnd_) luaL_error(L_, "malformed pattern (missing ']')");
        if (*(p++) == kEscape && p < pEnd_) p++;
      } while (*p != ']');
      return p + 1;
    default:
      return p;
  }
}

// p is at '[' and ec at the closing ']'. In "[a-c]" the range test moves p to 'c' and compares
// with the 'a' two places back; in "[a-]" nothing follows the '-' before ec, so it is a literal.
bool PatternMatcher::MatchBracketClass(int c, const char* p, const char* ec) {
  bool sig = true;
  if (*(p + 1) == '^') {
    sig = false;
    p++;
  }
  while (++p < ec) {
    if (*p == kEscape) {
      p++;
      if (MatchClass(c, Uchar(*p))) return sig;
    } else if (*(p + 1) == '-' && p + 2 < ec) {
      p += 2;
      if (Uchar(*(p - 2)) <= c && c <= Uchar(*p)) return sig;
    } else if (Uchar(*p) == c) {
      return sig;
    }
  }
  return !sig;
}

bool PatternMatcher::SingleMatch(const char* s, const char* p, const char* ep) {
  if (s >= srcEnd_) return false;
  int c = Uchar(*s);
  switch (*p) {
    case '.':
      return true;
    case kEscape:
      return MatchClass(c, Uchar(*(p + 1)));
    case '[':
      return MatchBracketClass(c, p, ep - 1);
    default:
      return Uchar(*p) == c;
  }
}

// Takes as many characters as it can, then gives them back one by one. For "a*ab" on "aaab", i
// reaches 3, where the rest fails at "b"; with i = 2 the rest matches "ab".
const char* PatternMatcher::MaxExpand(const char* s, const char* p, const char* ep) {
  std::ptrdiff_t i = 0;
  while (SingleMatch(s + i, p, ep)) {
    i++;
    Step();
  }
  for (; i >= 0; i--)
    if (const char* res = Match(s + i, ep + 1)) return res;
  return nullptr;
}

// Tries the rest of the pattern first and takes one more character only when that fails. Each
// Match call counts its own step, so the loop needs none.
const char* PatternMatcher::MinExpand(const char* s, const char* p, const char* ep) {
  for (;;) {
    if (const char* res = Match(s, ep + 1)) return res;
    if (!SingleMatch(s, p, ep)) return nullptr;
    s++;
  }
}

const char* PatternMatcher::StartCapture(const char* s, const char* p, std::ptrdiff_t what) {
  if (level_ >= kMaxCaptures) luaL_error(L_, "too many captures");
  capture_[level_].init = s;
  capture_[level_].len = what;
  level_++;
  const char* res = Match(s, p);
  if (!res) level_--;
  return res;
}

// If the rest fails, the capture is marked open again, so that backtracking can close it at
// another place.
const char* PatternMatcher::EndCapture(const char* s, const char* p) {
  int l = CaptureToClose();
  capture_[l].len = s - capture_[l].init;
  const char* res = Match(s, p);
  if (!res) capture_[l].len = kCapUnfinished;
  return res;
}

// The innermost open capture closes first: in "(a(b))" the first ')' finds index 1, the second
// index 0.
int PatternMatcher::CaptureToClose() {
  for (int level = level_ - 1; level >= 0; level--)
    if (capture_[level].len == kCapUnfinished) return level;
  luaL_error(L_, "invalid pattern capture");
  return 0;
}

// p is at the two delimiters. "%b()" on "(a(b))c" takes cont through 1, 2, 1, 0 and returns the
// position of "c". The closing one is tested first, so with equal delimiters the next occurrence
// ends the match.
const char* PatternMatcher::MatchBalance(const char* s, const char* p) {
  if (p >= pEnd_ - 1) luaL_error(L_, "malformed pattern (missing arguments to '%%b')");
  if (s >= srcEnd_ || *s != *p) return nullptr;
  char b = *p, e = *(p + 1);
  int cont = 1;
  while (++s < srcEnd_) {
    Step();
    if (*s == e) {
      if (--cont == 0) return s + 1;
    } else if (*s == b) {
      cont++;
    }
  }
  return nullptr;
}

int PatternMatcher::CheckCapture(int l) {
  l -= '1';
  if (l < 0 || l >= level_ || capture_[l].len == kCapUnfinished) luaL_error(L_, "invalid capture index %%%d", l + 1);
  return l;
}

const char* PatternMatcher::MatchCapture(const char* s, int l) {
  l = CheckCapture(l);
  std::size_t len = static_cast<std::size_t>(capture_[l].len);
  // The comparison is charged by length: a capture of 160 bytes costs 11 units.
  Step(1 + static_cast<std::int64_t>(len / 16));
  if (static_cast<std::size_t>(srcEnd_ - s) >= len && std::memcmp(capture_[l].init, s, len) == 0) return s + len;
  return nullptr;
}

// Simple items advance in the loop; only choices and captures recurse. Each return gives back the
// level of matchDepth_ taken on entry, or later calls would run out of depth early.
const char* PatternMatcher::Match(const char* s, const char* p) {
  if (matchDepth_-- == 0) luaL_error(L_, "pattern too complex");
  for (;;) {
    Step();
    if (p == pEnd_) break;
    switch (*p) {
      case '(':
        s = *(p + 1) == ')' ? StartCapture(s, p + 2, kCapPosition) : StartCapture(s, p + 1, kCapUnfinished);
        matchDepth_++;
        return s;
      case ')':
        s = EndCapture(s, p + 1);
        matchDepth_++;
        return s;
      case '$':
        if (p + 1 != pEnd_) break;  // an ordinary character
        matchDepth_++;
        return s == srcEnd_ ? s : nullptr;
      case kEscape:
        if (*(p + 1) == 'b') {
          s = MatchBalance(s, p + 2);
          if (s) {
            p += 4;
            continue;
          }
          matchDepth_++;
          return nullptr;
        }
        if (*(p + 1) == 'f') {
          p += 2;
          if (*p != '[') luaL_error(L_, "missing '[' after '%%f' in pattern");
          const char* ep = ClassEnd(p);
          // The frontier consumes nothing: s stays put while p moves past the set. At either end
          // of the subject a zero byte stands in for the missing neighbour.
          char previous = s == srcInit_ ? '\0' : *(s - 1);
          if (!MatchBracketClass(Uchar(previous), p, ep - 1) && MatchBracketClass(Uchar(*s), p, ep - 1)) {
            p = ep;
            continue;
          }
          matchDepth_++;
          return nullptr;
        }
        if (std::isdigit(Uchar(*(p + 1)))) {
          s = MatchCapture(s, Uchar(*(p + 1)));
          if (s) {
            p += 2;
            continue;
          }
          matchDepth_++;
          return nullptr;
        }
        break;
      default:
        break;
    }
    // A single character class, perhaps with a repetition.
    const char* ep = ClassEnd(p);
    if (!SingleMatch(s, p, ep)) {
      // These three signs accept zero occurrences, so the item is skipped; with '+' or no sign the
      // match fails here.
      if (*ep == '*' || *ep == '?' || *ep == '-') {
        p = ep + 1;
        continue;
      }
      s = nullptr;
      break;
    }
    switch (*ep) {
      case '?': {
        if (const char* res = Match(s + 1, ep + 1)) {
          s = res;
          break;
        }
        p = ep + 1;
        continue;
      }
      case '+':
        // One occurrence is already matched, so the expansion starts after it and may add none.
        s = MaxExpand(s + 1, p, ep);
        break;
      case '*':
        s = MaxExpand(s, p, ep);
        break;
      case '-':
        s = MinExpand(s, p, ep);
        break;
      default:
        s++;
        p = ep;
        continue;
    }
    break;
  }
  matchDepth_++;
  return s;
}

// With no captures in the pattern, index 0 means the whole match. Positions are pushed counting
// from 1, so offset 2 gives 3.
void PatternMatcher::PushCapture(int i, const char* s, const char* e) {
  if (i >= level_) {
    if (i != 0) luaL_error(L_, "invalid capture index %%%d", i + 1);
    lua_pushlstring(L_, s, static_cast<std::size_t>(e - s));  // the whole match
    return;
  }
  std::ptrdiff_t l = capture_[i].len;
  if (l == kCapUnfinished) luaL_error(L_, "unfinished capture");
  if (l == kCapPosition)
    lua_pushinteger(L_, (capture_[i].init - srcInit_) + 1);
  else
    lua_pushlstring(L_, capture_[i].init, static_cast<std::size_t>(l));
}

int PatternMatcher::PushCaptures(const char* s, const char* e) {
  int levels = (level_ == 0 && s) ? 1 : level_;
  luaL_checkstack(L_, levels, "too many captures");
  for (int i = 0; i < levels; i++) PushCapture(i, s, e);
  return levels;
}

// memchr jumps to candidates for the first byte and memcmp checks the rest. The length test must
// precede last, which would otherwise point before s; with 5 bytes left and length 2, 4 starts are
// possible.
const char* PatternMatcher::Find(const char* s, const char* pattern, std::size_t length) {
  std::size_t left = static_cast<std::size_t>(srcEnd_ - s);
  if (length == 0) return s;
  if (length > left) return nullptr;
  const char* last = srcEnd_ - length;
  while (s <= last) {
    const void* hit = std::memchr(s, pattern[0], static_cast<std::size_t>(last - s) + 1);
    if (!hit) return nullptr;
    const char* at = static_cast<const char*>(hit);
    Step(1 + static_cast<std::int64_t>(length / 16) + (at - s) / 64);
    if (std::memcmp(at + 1, pattern + 1, length - 1) == 0) return at;
    s = at + 1;
  }
  return nullptr;
}

}  // namespace SYS::ScriptSystem
