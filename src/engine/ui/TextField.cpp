/*
 * Runs a text field as a two-state machine on a button: a click begins editing and claims the
 * keyboard, and each frame then applies the input's edits in order. Finish and Escape both leave
 * through Stop, which releases the keyboard, but only Finish reports the value. Show rebuilds the
 * label from the value each time, so the composition and caret never enter the value itself.
 */
#include "engine/ui/TextField.h"

#include "engine/core/GameObject.h"
#include "engine/core/PointerTarget.h"
#include "engine/core/Utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

void TextField::Start() {
  button_ = gameObject().GetComponent<Button>();
  if (Button* button = button_.Get())
    button->OnClickAsObservable().Subscribe([this](const Unit&) { Begin(); }).AddTo(Owned());
  Show();
}

void TextField::SetValue(std::string value) {
  value_ = std::move(value);
  // Stop rather than Finish, so setting the value from code reports nothing through Kept.
  Stop();
}

void TextField::Begin() {
  // A second press while editing must not replace before_ with half-typed text, or Escape would
  // restore that.
  if (editing_) return;
  editing_ = true;
  before_ = value_;
  engine().input().ClaimText(*this);
  Show();
}

void TextField::Finish() {
  if (!editing_) return;
  // Editing has ended before subscribers hear of it, so one that calls SetValue or Finish does not
  // report again.
  Stop();
  kept_.OnNext(value_);
}

void TextField::Stop() {
  editing_ = false;
  engine().input().ReleaseText(*this);
  Show();
}

void TextField::Update() {
  if (!editing_) return;
  Input& input = engine().input();
  // An input method's keys are its own while it composes: its Enter commits the composition, not the field.
  const bool composing = !input.Composition().empty();
  // An edit that ends the editing returns at once, so later edits of the same frame are dropped.
  for (const Input::TextEdit& edit : input.TextEdits()) {
    if (edit.key == Key::Other)
      Type(edit.text);
    else if (!composing && !Edit(edit.key))
      return;
  }
  if (PressedElsewhere()) {
    Finish();
    return;
  }
  Show();
}

bool TextField::Edit(Key key) {
  switch (key) {
    case Key::Backspace:
      EraseLast();
      return true;
    case Key::Escape:
      value_ = before_;
      Stop();
      return false;
    default:  // Return, and Tab moving on
      Finish();
      return false;
  }
}

// Reports the text only if editing was under way, since Finish does nothing otherwise.
void TextField::OnDisable() { Finish(); }

void TextField::Type(std::string_view utf8) {
  // Counts code points, not bytes, so an accented letter stored in two bytes uses up one of
  // maxLength.
  std::size_t length = Utf8::Decode(value_).size();
  for (char32_t c : Utf8::Decode(utf8)) {
    if (maxLength > 0 && length >= maxLength) return;
    Utf8::Append(value_, c);
    ++length;
  }
}

void TextField::EraseLast() { value_.resize(Utf8::LastStart(value_)); }

bool TextField::PressedElsewhere() const {
  const Input& input = engine().input();
  // A press on the field's own button does not count, so it leaves the editing running.
  return input.PointerWentDown() && engine().world().HitTest(input.PointerPosition()) != button_.Get();
}

void TextField::Show() {
  Text* text = label.Get();
  if (!text) return;
  text->text = value_;
  if (editing_) text->text += engine().input().Composition() + std::string(kCaret);
}

}  // namespace engine
