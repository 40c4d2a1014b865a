#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/streams/Subject.h"

namespace engine {

class Button;
enum class Key;
class Text;

// A one-line text entry on the button of its object: a press (a tap, or Enter on the focus ring) starts
// editing, which holds the keyboard. Typed text goes at the end, an input method's composition shows after it,
// and a caret after that. Enter, Tab, a press anywhere else or the field going out of play keeps the text;
// Escape puts back what was there.
class TextField : public Component {
 public:
  static constexpr std::string_view kCaret = "|";

  Ref<Text> label;            // shows the text
  std::size_t maxLength = 0;  // the characters that may be typed; 0: no limit

  const std::string& Value() const { return value_; }
  // Shows `value` and ends any editing without keeping what was typed.
  void SetValue(std::string value);
  bool Editing() const { return editing_; }
  // Ends the editing under way keeping the text, as Enter does.
  void Finish();
  // The text, each time editing ends by keeping it.
  Subject<std::string>& Kept() { return kept_; }

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Begin();
  void Stop();
  // Applies an editing key; false when it ended the editing.
  bool Edit(Key key);
  void Type(std::string_view utf8);
  void EraseLast();
  bool PressedElsewhere() const;
  void Show();

  Ref<Button> button_;
  std::string value_;
  std::string before_;  // what Escape puts back
  bool editing_ = false;
  Subject<std::string> kept_;
};

}  // namespace engine
