/*
 * Sorts each SDL event by its type and adds what it means to the caller's BackendEvents, so the
 * events of one poll gather there. Mouse positions are scaled by the pixel ratio and then put
 * through the canvas mapping, so SetMapping has to come before Translate for them to land where
 * the player sees them. Between calls the left button, the held keys and the background state are
 * remembered, which is how releases and changes that mean nothing are dropped. Translate answers
 * true just for a press that asks for full screen, and leaves the toggling to its caller.
 */
#include "engine/sdl/SdlEventTranslator.h"

namespace engine {

namespace {
// Canvas units one wheel notch scrolls: about two lines of the credits.
constexpr float kScrollPerNotch = 100;
}  // namespace

void SdlEventTranslator::SetMapping(const CanvasMapping& mapping, float pixelRatio) {
  mapping_ = mapping;
  pixelRatio_ = pixelRatio;
}

bool SdlEventTranslator::Translate(const SDL_Event& event, BackendEvents& out) {
  switch (event.type) {
    case SDL_QUIT:
      out.quit = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
      // held_ keeps the phases paired: a second Down before the Up is dropped, and so is an Up
      // with no Down before it.
      if (event.button.button == SDL_BUTTON_LEFT && !held_) {
        held_ = true;
        AddPointer(PointerPhase::Down, event.button.x, event.button.y, out);
      }
      break;
    case SDL_MOUSEMOTION:
      if (held_) AddPointer(PointerPhase::Move, event.motion.x, event.motion.y, out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && held_) {
        held_ = false;
        AddPointer(PointerPhase::Up, event.button.x, event.button.y, out);
      }
      break;
    case SDL_MOUSEWHEEL:
      AddScroll(event.wheel, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return AddKey(event.key, out);
    case SDL_TEXTINPUT:
      // The number of keys queued so far marks where the text falls among them: text that arrives
      // after two key events carries 2.
      out.texts.push_back({event.text.text, out.keys.size()});
      break;
    case SDL_TEXTEDITING:
      // Typed text is appended, but a composition replaces the one before it, so the last edit of
      // a poll stands.
      out.composition = event.edit.text;
      break;
    case SDL_WINDOWEVENT:
      AddWindow(event.window, out);
      break;
    default:
      break;
  }
  return false;
}

Key SdlEventTranslator::MapKey(SDL_Keycode key, Uint16 modifiers) {
  bool shift = (modifiers & KMOD_SHIFT) != 0;
  switch (key) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_p:
      return Key::P;
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_x:
      return Key::X;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return Key::Plus;
    case SDLK_EQUALS:
      // SDL's keycode stays the same with Shift held, so the modifier has to tell plus from equals
      // on layouts that share one key for both; the 8 key below does the same for the asterisk.
      return shift ? Key::Plus : Key::Other;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    case SDLK_ASTERISK:
    case SDLK_KP_MULTIPLY:
      return Key::Multiply;
    case SDLK_8:
      return shift ? Key::Multiply : Key::Other;
    case SDLK_SLASH:
    case SDLK_KP_DIVIDE:
      return Key::Divide;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return shift ? Key::BackTab : Key::Tab;
    case SDLK_F1:
      return Key::F1;
    case SDLK_r:
      return Key::R;
    case SDLK_y:
      return Key::Y;
    case SDLK_n:
      return Key::N;
    case SDLK_u:
      return Key::U;
    case SDLK_v:
      return Key::V;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::Other;
  }
}

void SdlEventTranslator::AddPointer(PointerPhase phase, int x, int y, BackendEvents& out) {
  // With a pixelRatio_ of 2, a click at window x 300 is output x 600 before the mapping turns it
  // into canvas units.
  Vec2 output{static_cast<float>(x) * pixelRatio_, static_cast<float>(y) * pixelRatio_};
  out.pointers.push_back({phase, mapping_.ToCanvas(output)});
}

void SdlEventTranslator::AddScroll(const SDL_MouseWheelEvent& event, BackendEvents& out) {
  // Wheel up (or two fingers pushed up) brings earlier lines back: the content moves down.
  float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
  Vec2 output{static_cast<float>(event.mouseX) * pixelRatio_, static_cast<float>(event.mouseY) * pixelRatio_};
  // Half a notch up (preciseY 0.5) gives -50. A flipped wheel reports the opposite sign, which is
  // undone above so that both agree.
  out.scrolls.push_back({mapping_.ToCanvas(output), -notches * kScrollPerNotch});
}

bool SdlEventTranslator::AddKey(const SDL_KeyboardEvent& event, BackendEvents& out) {
  bool down = event.type == SDL_KEYDOWN;
  SDL_Keycode sym = event.keysym.sym;
  // The games want presses, not the keyboard's auto-repeat; a held Backspace erases on, as in any text field.
  if (down && event.repeat && sym != SDLK_BACKSPACE) return false;
  // Stands after the repeat check, so a held F11 toggles once, and before down_ is written, so the
  // game hears neither the press nor the release.
  if (down && (sym == SDLK_F11 || (sym == SDLK_RETURN && (event.keysym.mod & KMOD_ALT)))) return true;
  SDL_Scancode code = event.keysym.scancode;
  if (down) {
    Key key = MapKey(sym, event.keysym.mod);
    // A repeated Backspace overwrites its own entry, so many presses still end in one release.
    down_[code] = key;
    out.keys.push_back({key, true});
    return false;
  }
  // A release without a press we saw (e.g. the Alt+Enter that toggled full screen) means nothing.
  auto it = down_.find(code);
  if (it == down_.end()) return false;
  out.keys.push_back({it->second, false});
  down_.erase(it);
  return false;
}

void SdlEventTranslator::AddWindow(const SDL_WindowEvent& event, BackendEvents& out) {
  switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
      out.quit = true;
      break;
    // A desktop player who turns to another window has left the game as surely as one who minimised it.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      SetBackground(true, out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      SetBackground(false, out);
      break;
    default:
      break;
  }
}

void SdlEventTranslator::SetBackground(bool background, BackendEvents& out) {
  // Only changes are news: a window restored from maximised never went to the background.
  if (background == background_) return;
  // Minimising can also take the focus away: the first of the two events is reported, and the
  // second finds the state already set.
  background_ = background;
  out.background = background;
}

}  // namespace engine
