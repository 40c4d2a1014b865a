/*
 * Feeds hand-built SDL events to SdlEventTranslator and checks what it adds to a BackendEvents.
 * The builders fill in the fields a test needs. A test that translates events keeps one translator
 * for a whole sequence, because a release, a drag or a background change depends on the events
 * before it. Output piles up over the calls, so most tests count the entries at the end, while the
 * window state test takes a fresh BackendEvents for each step.
 */
#include <gtest/gtest.h>

#include "engine/sdl/SdlEventTranslator.h"

namespace engine {
namespace {

// The scancode is passed apart from the symbol, so that a press and its release can name the same
// physical key while their modifiers differ.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, SDL_Scancode code = SDL_SCANCODE_A, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.type = type;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// SDL keeps the position of a motion and of a button event in different union members, so the type
// decides which one is filled; `button` is ignored for motion. Positions are in window units,
// before any density scaling.
SDL_Event MouseEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST(SdlEventTranslator, MapsTheKeysTheGamesUse) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    Key key;
  };
  // Plus and Multiply are also reached through Shift with the = and 8 keys, by either Shift key,
  // while the same keys unshifted are Other. Keypad keys share the value of their main-block
  // twins, and q stands for a key without a meaning of its own.
  const Case cases[] = {
      {SDLK_EQUALS, KMOD_LSHIFT, Key::Plus},
      {SDLK_EQUALS, 0, Key::Other},
      {SDLK_KP_PLUS, 0, Key::Plus},
      {SDLK_PLUS, 0, Key::Plus},
      {SDLK_MINUS, 0, Key::Minus},
      {SDLK_KP_MINUS, 0, Key::Minus},
      {SDLK_8, KMOD_RSHIFT, Key::Multiply},
      {SDLK_8, 0, Key::Other},
      {SDLK_KP_MULTIPLY, 0, Key::Multiply},
      {SDLK_SLASH, 0, Key::Divide},
      {SDLK_KP_DIVIDE, 0, Key::Divide},
      {SDLK_ESCAPE, 0, Key::Escape},
      {SDLK_p, 0, Key::P},
      {SDLK_LEFT, 0, Key::Left},
      {SDLK_RIGHT, 0, Key::Right},
      {SDLK_UP, 0, Key::Up},
      {SDLK_DOWN, 0, Key::Down},
      {SDLK_SPACE, 0, Key::Space},
      {SDLK_RETURN, 0, Key::Return},
      {SDLK_KP_ENTER, 0, Key::Return},
      {SDLK_u, 0, Key::U},
      {SDLK_v, 0, Key::V},
      {SDLK_BACKSPACE, 0, Key::Backspace},
      {SDLK_q, 0, Key::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(SdlEventTranslator::MapKey(c.sym, c.mod), c.key) << SDL_GetKeyName(c.sym);
}

// Shift is let go before the = key, so the release arrives without a modifier. Mapped by itself it
// would be Other, as in the table above, and Plus would never be seen to go up; the translator has
// to remember what the press was.
TEST(SdlEventTranslator, ReleaseReportsTheKeyPressedEvenAfterShiftWentUp) {
  SdlEventTranslator translator;
  BackendEvents out;
  translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_EQUALS, KMOD_LSHIFT, SDL_SCANCODE_EQUALS), out);
  translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_EQUALS, KMOD_LSHIFT, SDL_SCANCODE_EQUALS, 1), out);  // auto-repeat
  translator.Translate(KeyEvent(SDL_KEYUP, SDLK_EQUALS, 0, SDL_SCANCODE_EQUALS), out);
  // Three events give two entries: the auto-repeat of this key adds none, unlike that of Backspace
  // in the next test.
  ASSERT_EQ(out.keys.size(), 2u);
  EXPECT_EQ(out.keys[0].key, Key::Plus);
  EXPECT_TRUE(out.keys[0].down);
  EXPECT_EQ(out.keys[1].key, Key::Plus);
  EXPECT_FALSE(out.keys[1].down);
}

// An input method sends its composition as it changes and the text once committed; a held Backspace repeats.
TEST(SdlEventTranslator, TypedTextCompositionAndARepeatedBackspaceArrive) {
  SdlEventTranslator translator;
  BackendEvents out;
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  SDL_strlcpy(editing.edit.text, "やま", sizeof editing.edit.text);
  translator.Translate(editing, out);
  ASSERT_TRUE(out.composition.has_value());
  EXPECT_EQ(*out.composition, "やま");
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "山田", sizeof typed.text.text);
  translator.Translate(typed, out);
  // One press followed by two auto-repeats. All three must arrive as keys, so that holding
  // Backspace goes on deleting.
  for (Uint8 repeat : {0, 1, 1})
    translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, 0, SDL_SCANCODE_BACKSPACE, repeat), out);
  EXPECT_EQ(out.keys.size(), 3u);
  SDL_strlcpy(typed.text.text, " A", sizeof typed.text.text);
  translator.Translate(typed, out);
  // Keys and texts lie in separate lists, so `afterKeys` holds how many keys came before a text
  // and lets a reader restore the typing order: 0 for the first text, 3 for the second.
  ASSERT_EQ(out.texts.size(), 2u);
  EXPECT_EQ(out.texts[0].text, "山田");
  EXPECT_EQ(out.texts[0].afterKeys, 0u);
  EXPECT_EQ(out.texts[1].text, " A");
  EXPECT_EQ(out.texts[1].afterKeys, 3u) << "typed after the three Backspaces";
}

// Translate returns true when the full-screen state should toggle, which happens on the press and
// not on the release. Both halves of F11 and Alt+Return stay out of the key list, or a game would
// see a release without its press; only the plain Return gets through.
TEST(SdlEventTranslator, FullScreenKeysToggleAndAreNotGameKeys) {
  SdlEventTranslator translator;
  BackendEvents out;
  EXPECT_TRUE(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_F11, 0, SDL_SCANCODE_F11), out));
  EXPECT_FALSE(translator.Translate(KeyEvent(SDL_KEYUP, SDLK_F11, 0, SDL_SCANCODE_F11), out));
  EXPECT_TRUE(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, SDL_SCANCODE_RETURN), out));
  EXPECT_FALSE(translator.Translate(KeyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LALT, SDL_SCANCODE_RETURN), out));
  EXPECT_FALSE(translator.Translate(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, 0, SDL_SCANCODE_RETURN), out));
  ASSERT_EQ(out.keys.size(), 1u);
  EXPECT_EQ(out.keys[0].key, Key::Return);
}

TEST(SdlEventTranslator, MouseIsAFingerInCanvasCoordinates) {
  SdlEventTranslator translator;
  // A 500 x 480 window drawn at twice the density: a 1000 x 960 output, canvas at half size from x = 230.
  translator.SetMapping(CanvasMapping(1000, 960), 2);
  BackendEvents out;
  translator.Translate(MouseEvent(SDL_MOUSEMOTION, 10, 10), out);  // hovering is not touching
  translator.Translate(MouseEvent(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), out);
  // Window units are doubled to output pixels, then the canvas offset and scale are undone: x 250
  // becomes 500, and (500 - 230) / 0.5 = 540; y 240 becomes 480, and 480 / 0.5 = 960. The next two
  // events hit the canvas corners the same way.
  translator.Translate(MouseEvent(SDL_MOUSEBUTTONDOWN, 250, 240), out);
  translator.Translate(MouseEvent(SDL_MOUSEMOTION, 115, 0), out);
  translator.Translate(MouseEvent(SDL_MOUSEBUTTONUP, 385, 480), out);
  translator.Translate(MouseEvent(SDL_MOUSEMOTION, 300, 300), out);
  // Of six events three count: hovering before the press, the right button and the motion after
  // the release leave nothing.
  ASSERT_EQ(out.pointers.size(), 3u);
  EXPECT_EQ(out.pointers[0].phase, PointerPhase::Down);
  EXPECT_EQ(out.pointers[0].pos, (Vec2{540, 960}));
  EXPECT_EQ(out.pointers[1].phase, PointerPhase::Move);
  EXPECT_EQ(out.pointers[1].pos, (Vec2{0, 0}));
  EXPECT_EQ(out.pointers[2].phase, PointerPhase::Up);
  EXPECT_EQ(out.pointers[2].pos, (Vec2{1080, 1920}));
}

TEST(SdlEventTranslator, WheelScrollsInCanvasUnitsWhereThePointerIs) {
  SdlEventTranslator translator;
  translator.SetMapping(CanvasMapping(540, 960), 1);  // half size
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.mouseX = 270;
  wheel.wheel.mouseY = 100;
  wheel.wheel.preciseY = -1.5f;  // towards the player: later lines
  BackendEvents out;
  translator.Translate(wheel, out);
  // The amount is left as it was, so the flipped direction alone must turn the sign of the result.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // a "natural" touchpad reports the other sign
  translator.Translate(wheel, out);
  ASSERT_EQ(out.scrolls.size(), 2u);
  EXPECT_EQ(out.scrolls[0].pos, (Vec2{540, 200}));
  // Only the sign is pinned down here, not how far one wheel step scrolls.
  EXPECT_GT(out.scrolls[0].dy, 0);
  EXPECT_FLOAT_EQ(out.scrolls[1].dy, -out.scrolls[0].dy);
  EXPECT_TRUE(out.pointers.empty()) << "a scroll is no touch";
}

TEST(SdlEventTranslator, WindowStateReportsBackgroundChangesAndQuit) {
  SdlEventTranslator translator;
  struct Step {
    Uint8 event;
    std::optional<bool> background;
  };
  // An empty value means that the step reports no change. The translator starts in the foreground,
  // so the first RESTORED is silent, and so is HIDDEN after MINIMIZED, as the window is in the
  // background already. Losing the focus counts as going to the background too.
  const Step steps[] = {{SDL_WINDOWEVENT_RESTORED, std::nullopt},  {SDL_WINDOWEVENT_MINIMIZED, true},
                        {SDL_WINDOWEVENT_HIDDEN, std::nullopt},    {SDL_WINDOWEVENT_RESTORED, false},
                        {SDL_WINDOWEVENT_SHOWN, std::nullopt},     {SDL_WINDOWEVENT_HIDDEN, true},
                        {SDL_WINDOWEVENT_FOCUS_GAINED, false},     {SDL_WINDOWEVENT_FOCUS_LOST, true},
                        {SDL_WINDOWEVENT_MINIMIZED, std::nullopt}, {SDL_WINDOWEVENT_FOCUS_GAINED, false}};
  for (const Step& s : steps) {
    // A fresh output for each step keeps an earlier report from passing for a new one.
    BackendEvents out;
    translator.Translate(WindowEvent(s.event), out);
    EXPECT_EQ(out.background, s.background) << static_cast<int>(s.event);
  }
  BackendEvents closing;
  translator.Translate(WindowEvent(SDL_WINDOWEVENT_CLOSE), closing);
  EXPECT_TRUE(closing.quit);
  BackendEvents quitting;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  translator.Translate(quit, quitting);
  EXPECT_TRUE(quitting.quit);
}

}  // namespace
}  // namespace engine
