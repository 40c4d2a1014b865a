/*
 * Turns a line of text into an engine action or query and returns the outcome as JSON text.
 * Execute splits the line into words, looks the first one up in a table of member functions and
 * calls the match with the words; a handler either returns a JSON object or throws, and Execute
 * shapes both into an answer with an "ok" field. Pointer, key, text and pad commands only queue
 * input on the engine, so a script sends them first and then steps frames. Log lines gather
 * through a listener between two requests for them, under a mutex.
 */
#include "app/Automation.h"

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Graphic.h"
#include "engine/core/PointerTarget.h"
#include "engine/runtime/Engine.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlGamepads.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

namespace {

// Thrown by the handlers and helpers for a command that cannot be carried out. Execute catches it
// as a std::exception and its text becomes the "error" field, so it has to read well by itself.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Input quoted in an error answer, cut to a few hundred bytes: the answer to a 10 MB line stays small.
std::string Quote(std::string_view text) {
  // Counted in bytes, as is the size reported after the cut.
  constexpr std::size_t kMostQuoted = 200;
  if (text.size() <= kMostQuoted) return std::string(text);
  // Byte 200 exists here, since the text is longer than that. If it is a UTF-8 continuation byte
  // (10xxxxxx), the cut moves back to the lead byte and the whole character is dropped: a
  // three-byte character at bytes 199 to 201 gives a cut at 199.
  std::size_t cut = kMostQuoted;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return std::string(text.substr(0, cut)) + "… (" + std::to_string(text.size()) + " bytes)";
}

// Whether `path` names the file this program's standard output goes to (/dev/stdout, /proc/self/fd/1, the
// file it was redirected to), where a picture would land among the answers.
bool IsStandardOutput(const std::string& path) {
  struct stat out {};
  struct stat target {};
  // Device and inode together identify a file whatever name or link leads to it, so comparing
  // paths would not do. A path that does not exist yet fails stat and counts as a different file.
  return ::fstat(STDOUT_FILENO, &out) == 0 && ::stat(path.c_str(), &target) == 0 && out.st_dev == target.st_dev &&
         out.st_ino == target.st_ino;
}

Json::Array ColorArray(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

Json::Array RectArray(engine::RectF r) { return {r.x, r.y, r.w, r.h}; }

// Takes the whole text or throws.
float ParseCoordinate(const std::string& text) {
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so "12px" leaves the end at "p" and is
  // refused. Empty text needs its own test: there the end equals the start, which would pass for a
  // full read as 0.
  if (text.empty() || end != text.c_str() + text.size()) throw CommandError("not a number: " + Quote(text));
  return v;
}

// Expects the command word and exactly one argument, in lower case. It throws before the caller
// has changed anything in the engine.
bool ParseOnOff(const std::vector<std::string>& a) {
  if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) throw CommandError(a[0] + " takes on or off");
  return a[1] == "on";
}

// The colour an object shows: a button's is its image's.
const engine::Graphic* ColourSource(const engine::GameObject& o) {
  // A button without a target graphic falls through to the object's own graphic. The result is
  // null when there is neither, which Info checks.
  if (auto* b = o.GetComponent<engine::Button>())
    if (auto* g = b->targetGraphic.Get()) return g;
  return o.GetComponent<engine::Graphic>();
}

// Skips blanks before the first word, then that word and a single blank after it; further blanks
// belong to the text. "  type  a b" has its word at 2 and the blank at 6, so the rest is " a b". A
// line with no blank after the word gives an empty string.
std::string RestOf(std::string_view line) {
  const std::size_t word = line.find_first_not_of(" \t");
  const std::size_t blank = word == std::string_view::npos ? word : line.find_first_of(" \t", word);
  return blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1));
}

// Walks the children depth first. "active" here is the object's own flag, so a child of an
// inactive parent can still show true, while Info and Active answer for the whole chain of
// parents.
Json TreeOf(const engine::GameObject& o) {
  Json::Array children;
  for (auto& c : o.Children()) children.push_back(TreeOf(*c));
  return Json::MakeObject().Set("name", o.Name()).Set("active", o.ActiveSelf()).Set("children", std::move(children));
}

}  // namespace

Automation::Automation(engine::Engine& engine) : engine_(engine) {
  // A new command needs an entry here and a method with the Handler signature; Execute has no
  // other list of commands.
  handlers_ = {{"step", &Automation::Step},
               {"tap", &Automation::Tap},
               {"tapxy", &Automation::TapXY},
               {"press", &Automation::Press},
               {"move", &Automation::Move},
               {"release", &Automation::Release},
               {"text", &Automation::Text},
               {"active", &Automation::Active},
               {"info", &Automation::Info},
               {"tree", &Automation::Tree},
               {"log", &Automation::Log},
               {"prefs", &Automation::Prefs},
               {"sounds", &Automation::Sounds},
               {"urls", &Automation::Urls},
               {"background", &Automation::Background},
               {"network", &Automation::Network},
               {"screenshot", &Automation::Screenshot},
               {"quit", &Automation::Quit},
               {"key", &Automation::Key},
               {"type", &Automation::Type},
               {"focus", &Automation::Focus},
               {"pad", &Automation::Pad}};
  // The listener holds this object's address, so it must not outlive the object. It locks because
  // a line can come from another thread while Log empties the list.
  listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
    std::lock_guard lock(logMutex_);
    log_.emplace_back(level, text);
  });
}

// Runs before the members are destroyed, so the listener is unregistered while the mutex and the
// list it uses still exist.
Automation::~Automation() { engine::Log::RemoveListener(listener_); }

std::string Automation::Execute(const std::string& line) {
  std::istringstream words(line);
  Args args;
  for (std::string w; words >> w;) args.push_back(w);
  // Set before the handler runs, because Type needs the text with its blanks, which splitting into
  // words has lost.
  rest_ = RestOf(line);
  try {
    if (args.empty()) throw CommandError("empty command");
    auto it = handlers_.find(args[0]);
    if (it == handlers_.end()) throw CommandError("unknown command: " + Quote(args[0]));
    std::string body = (this->*(it->second))(args).Dump();  // always an object
    // The answer is spliced as text: {"x":1} loses its opening brace and becomes
    // {"ok":true,"x":1}. An empty object is answered separately, since splicing it would leave a
    // comma before the closing brace.
    return body == "{}" ? std::string("{\"ok\":true}") : "{\"ok\":true," + body.substr(1);
  } catch (const std::exception& e) {
    // Catches any std::exception, not just CommandError, so one thrown inside an engine call is
    // answered as well and the command loop can go on.
    return Json::MakeObject().Set("ok", false).Set("error", e.what()).Dump();
  }
}

// Shared by the commands that name one object. The query is a single word, as Execute has already
// split the line at blanks; a failed lookup throws, so callers get a valid reference.
engine::GameObject& Automation::Find(const Args& a) const {
  if (a.size() != 2) throw CommandError(a[0] + " takes one object query");
  engine::GameObject* o = engine_.world().Find(a[1]);
  if (!o) throw CommandError("no object " + Quote(a[1]));
  return *o;
}

Json Automation::Step(const Args& a) {
  long n = 1;
  if (a.size() > 2) throw CommandError("step takes at most one count");
  if (a.size() == 2) {
    auto [p, ec] = std::from_chars(a[1].data(), a[1].data() + a[1].size(), n);
    // The count must use up the whole word ("10x" is refused) and lie between 1 and 1000000;
    // without one, a single frame runs.
    if (ec != std::errc() || p != a[1].data() + a[1].size() || n < 1 || n > 1000000)
      throw CommandError("bad frame count: " + Quote(a[1]));
  }
  // Stops early once the engine asks to quit, so the frame number in the answer may have advanced
  // by less than the count.
  for (long i = 0; i < n && !engine_.QuitRequested(); ++i) engine_.Step();
  return Json::MakeObject()
      .Set("frame", static_cast<long long>(engine_.time().frameCount))
      .Set("time", engine_.time().realtimeSinceStartup);
}

Json Automation::Tap(const Args& a) {
  engine::GameObject& o = Find(a);
  // Checks the whole chain of parents, so a button on a hidden screen is refused rather than
  // tapped.
  if (!o.ActiveInHierarchy()) throw CommandError("object " + Quote(a[1]) + " is not active");
  engine::Vec2 c = o.WorldRect().Center();
  // What is queued is a position, the centre of the object's rectangle, not the object itself.
  // Both phases wait for the next step.
  engine_.QueuePointer({engine::PointerPhase::Down, c});
  engine_.QueuePointer({engine::PointerPhase::Up, c});
  return Json::MakeObject().Set("x", c.x).Set("y", c.y);
}

// Named as SDL names keys ("Return", "Escape", "Tab", "Left", "F1", "P", "+"), so a test types what a player would;
// "Shift+" before the name holds Shift down ("Shift+Tab").
Json Automation::Key(const Args& a) {
  if (a.size() != 2) throw CommandError("key takes one key name");
  static constexpr std::string_view kShift = "Shift+";
  // Needs something after the prefix: "Shift++" is Shift with "+", while a bare "Shift+" is looked
  // up as a whole name.
  const bool shift = a[1].size() > kShift.size() && a[1].compare(0, kShift.size(), kShift) == 0;
  const std::string name = shift ? a[1].substr(kShift.size()) : a[1];
  SDL_Keycode sym = SDL_GetKeyFromName(name.c_str());
  if (sym == SDLK_UNKNOWN) throw CommandError("unknown key: " + Quote(a[1]));
  engine::Key key = engine::SdlEventTranslator::MapKey(sym, shift ? KMOD_SHIFT : KMOD_NONE);
  engine_.QueueKey({key, true});
  engine_.QueueKey({key, false});
  return Json::MakeObject();
}

// Types the rest of the line, blanks included, as the keyboard or an input method would commit it.
Json Automation::Type(const Args& a) {
  if (rest_.empty()) throw CommandError(a[0] + " takes the text to type");
  engine_.QueueText(rest_);
  return Json::MakeObject();
}

// Named as SDL names a controller's buttons and axes ("a", "start", "dpleft"; "leftx" and "lefty" with a value from
// -1 to 1, held until changed), so a test presses what a player would; "connect" and "disconnect" plug a pad in and
// pull one out.
Json Automation::Pad(const Args& a) {
  // Tested ahead of the button names, which also come as a single argument.
  if (a.size() == 2 && (a[1] == "connect" || a[1] == "disconnect")) {
    engine_.QueuePadPlug(a[1] == "connect");
  } else if (a.size() == 2) {
    const auto button = engine::SdlGamepads::MapButton(SDL_GameControllerGetButtonFromString(a[1].c_str()));
    if (!button) throw CommandError("no pad button the game uses: " + Quote(a[1]));
    engine_.QueuePad(engine::PadButtonEvent{*button, true});
    engine_.QueuePad(engine::PadButtonEvent{*button, false});
  } else if (a.size() == 3) {
    const auto axis = engine::SdlGamepads::MapAxis(SDL_GameControllerGetAxisFromString(a[1].c_str()));
    if (!axis) throw CommandError("no pad axis the game uses: " + Quote(a[1]));
    const float value = ParseCoordinate(a[2]);
    // Written as a negated range so that NaN, which strtof reads from "nan", is refused too: every
    // comparison with it is false.
    if (!(value >= -1 && value <= 1)) throw CommandError("a pad axis goes from -1 to 1, not " + Quote(a[2]));
    engine_.QueuePad(engine::PadAxisEvent{*axis, value});
  } else {
    throw CommandError("pad takes a button, an axis and its value, connect or disconnect");
  }
  return Json::MakeObject();
}

Json Automation::Focus(const Args& a) {
  if (a.size() != 1) throw CommandError("focus takes no arguments");
  auto* navigator = engine_.world().Root().GetComponentInChildren<engine::FocusNavigator>();
  engine::PointerTarget* focused = navigator ? navigator->Focused() : nullptr;
  if (!focused) return Json::MakeObject().Set("focus", Json());
  std::string path;
  // Climbs from the focused object and puts each name in front. The loop ends at the object
  // without a parent, so the root's name is left out: a Start under Menu under the root gives
  // "Menu/Start".
  for (const engine::GameObject* o = &focused->gameObject(); o && o->Parent(); o = o->Parent())
    path = o->Name() + (path.empty() ? "" : "/" + path);
  return Json::MakeObject().Set("focus", path);
}

// A negative phase means a whole tap, down and up at one point; other values are cast back to
// PointerPhase. That works as long as no phase has a negative value.
Json Automation::Pointer(const Args& a, int phase) {
  if (a.size() != 3) throw CommandError(a[0] + " takes X Y");
  engine::Vec2 p{ParseCoordinate(a[1]), ParseCoordinate(a[2])};
  auto queue = [&](engine::PointerPhase ph) { engine_.QueuePointer({ph, p}); };
  if (phase < 0) {
    queue(engine::PointerPhase::Down);
    queue(engine::PointerPhase::Up);
  } else {
    queue(static_cast<engine::PointerPhase>(phase));
  }
  return Json::MakeObject().Set("x", p.x).Set("y", p.y);
}

Json Automation::TapXY(const Args& a) { return Pointer(a, -1); }
Json Automation::Press(const Args& a) { return Pointer(a, static_cast<int>(engine::PointerPhase::Down)); }
Json Automation::Move(const Args& a) { return Pointer(a, static_cast<int>(engine::PointerPhase::Move)); }
Json Automation::Release(const Args& a) { return Pointer(a, static_cast<int>(engine::PointerPhase::Up)); }

Json Automation::Text(const Args& a) {
  engine::GameObject& o = Find(a);
  auto* label = o.GetComponent<engine::Text>();
  // Lets a query name a button and get the label beneath it. Info reads only the object's own
  // text.
  if (!label) label = o.GetComponentInChildren<engine::Text>();
  if (!label) throw CommandError("object " + Quote(a[1]) + " has no text");
  return Json::MakeObject().Set("text", label->text);
}

Json Automation::Active(const Args& a) { return Json::MakeObject().Set("active", Find(a).ActiveInHierarchy()); }

// Name, active state and rectangle are in every answer; colour, text and toggle state appear only
// when the object has the component for them.
Json Automation::Info(const Args& a) {
  engine::GameObject& o = Find(a);
  Json info = Json::MakeObject();
  info.Set("name", o.Name()).Set("active", o.ActiveInHierarchy()).Set("rect", RectArray(o.WorldRect()));
  if (const engine::Graphic* g = ColourSource(o)) info.Set("color", ColorArray(g->color));
  if (auto* t = o.GetComponent<engine::Text>()) info.Set("text", t->text);
  if (auto* t = o.GetComponent<engine::Toggle>()) info.Set("on", t->IsOn());
  return info;
}

Json Automation::Tree(const Args& a) {
  if (a.size() > 2) throw CommandError("tree takes at most one object query");
  const engine::GameObject& o = a.size() == 2 ? Find(a) : engine_.world().Root();
  return Json::MakeObject().Set("tree", TreeOf(o));
}

Json Automation::Log(const Args&) {
  Json::Array lines;
  // Copying and clearing happen under one lock, so a line logged in between cannot be wiped before
  // it was reported.
  std::lock_guard lock(logMutex_);
  for (auto& [level, text] : log_)
    lines.push_back(Json::MakeObject().Set("level", engine::LogLevelName(level)).Set("text", text));
  log_.clear();
  return Json::MakeObject().Set("lines", std::move(lines));
}

Json Automation::Prefs(const Args&) {
  Json prefs = Json::MakeObject();
  // Not a structured binding: Clang 14 cannot capture one in the lambda.
  for (const auto& entry : engine_.settings().All())
    std::visit([&](auto v) { prefs.Set(entry.first, Json(v)); }, entry.second);
  return Json::MakeObject().Set("prefs", std::move(prefs));
}

Json Automation::Sounds(const Args&) {
  // Without a source set, the answer is an empty list, not an error.
  SoundReport report = sounds_ ? sounds_() : SoundReport{};
  Json::Array list;
  for (auto& s : report.starts) list.push_back(Json::MakeObject().Set("key", s.key).Set("volume", s.volume));
  Json answer = Json::MakeObject().Set("sounds", std::move(list));
  // Present only when starts were lost, so a missing field means the list is complete.
  if (report.dropped > 0) answer.Set("dropped", static_cast<long long>(report.dropped));
  return answer;
}

Json Automation::Urls(const Args&) {
  Json::Array list;
  for (auto& u : engine_.services().TakeOpenedUrls()) list.push_back(u);
  return Json::MakeObject().Set("urls", std::move(list));
}

Json Automation::Background(const Args& a) {
  engine_.SetBackground(ParseOnOff(a));
  return Json::MakeObject();
}

Json Automation::Network(const Args& a) {
  engine_.services().SetNetworkReachable(ParseOnOff(a));
  return Json::MakeObject();
}

Json Automation::Screenshot(const Args& a) {
  if (a.size() != 2) throw CommandError("screenshot takes a file name");
  // Has to come before the engine writes, since picture bytes among the JSON lines could not be
  // taken back.
  if (IsStandardOutput(a[1])) throw CommandError(Quote(a[1]) + " is the standard output, which carries the answers");
  if (auto written = engine_.Screenshot(a[1]); !written)
    throw CommandError("could not write " + Quote(a[1]) + ": " + written.problem);
  return Json::MakeObject();
}

bool Automation::QuitRequested() const { return quit_ || engine_.QuitRequested(); }

// Only raises a flag, so this command still gets its answer. The caller has to ask QuitRequested
// after Execute to end the loop.
Json Automation::Quit(const Args&) {
  quit_ = true;
  return Json::MakeObject();
}

}  // namespace app
