#pragma once

#include <cstddef>
#include <cstdint>

struct lua_State;

namespace SYS::ScriptSystem {

class StepBudget;

// Lua's pattern matching (string.find, match, gmatch and gsub), with every step of its backtracking counted
// against the step's budget, so that no pattern can hold a frame. It holds only plain data: its errors are
// Lua errors, raised on the spot.
class PatternMatcher {
 public:
  static constexpr int kMaxCaptures = 32;

  PatternMatcher(lua_State* L, StepBudget& budget, const char* subject, std::size_t subjectLength, const char* pattern,
                 std::size_t patternLength);

  // The end of a match of the pattern (from `p`) that starts at `s`, or null; the captures are kept.
  const char* Match(const char* s, const char* p);
  // Clears the captures for a fresh attempt.
  void Restart();
  // Pushes the captures of the match [s, e) (the whole match when the pattern has none and `s` is given).
  int PushCaptures(const char* s, const char* e);
  void PushCapture(int i, const char* s, const char* e);
  // `pattern` found plainly in the subject from `s`, or null.
  const char* Find(const char* s, const char* pattern, std::size_t length);
  // Rebinds to the thread that now runs the match (an iterator may be called from another coroutine).
  void Rebind(lua_State* L) { L_ = L; }

  const char* SubjectBegin() const { return srcInit_; }
  const char* SubjectEnd() const { return srcEnd_; }

 private:
  struct Capture {
    const char* init;
    std::ptrdiff_t len;
  };

  void Step(std::int64_t units = 1);
  const char* ClassEnd(const char* p);
  bool SingleMatch(const char* s, const char* p, const char* ep);
  bool MatchBracketClass(int c, const char* p, const char* ec);
  const char* MaxExpand(const char* s, const char* p, const char* ep);
  const char* MinExpand(const char* s, const char* p, const char* ep);
  const char* StartCapture(const char* s, const char* p, std::ptrdiff_t what);
  const char* EndCapture(const char* s, const char* p);
  const char* MatchBalance(const char* s, const char* p);
  const char* MatchCapture(const char* s, int l);
  int CaptureToClose();
  int CheckCapture(int l);

  lua_State* L_;
  StepBudget* budget_;
  const char* srcInit_;
  const char* srcEnd_;
  const char* pEnd_;
  int matchDepth_ = 0;
  int level_ = 0;
  std::int64_t steps_ = 0;
  Capture capture_[kMaxCaptures] = {};
};

}  // namespace SYS::ScriptSystem
