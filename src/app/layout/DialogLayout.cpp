/*
 * Builds the dialog's objects and hands pointers to them to the game::Dialog component, which
 * works them from then on. The background and the window are siblings, so the dimming of the first
 * does not fade the second. The three buttons share one row, and their places allow either OK
 * alone or YES with NO.
 */
#include "app/layout/DialogLayout.h"

#include "engine/core/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/Dialog.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"

namespace app::layout {

using game::LabelOf;
using game::Localize;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::RectTransform;

constexpr float kDim = 0.6f;  // how dark the background gets behind the window
constexpr engine::Vec2 kWindowSize{920, 600};
constexpr engine::Vec2 kButtonSize{360, 150};
constexpr float kButtonY = -70;  // from the window's bottom edge

// A white button (the dialog paints it yellow when pressed) with a coloured label bound to a text key.
game::Dialog::Btn MakeDialogButton(engine::GameObject& window, const char* name, const char* key, float x,
                                   engine::Color labelColor) {
  // Anchor and pivot are both the bottom middle, so the button's lower edge is 70 above the
  // window's. In a window 600 high it spans 380 to 530.
  engine::Button& button =
      MakeButton(window, name, "", RectTransform::Box({0.5f, 1}, {x, kButtonY}, kButtonSize, {0.5f, 1}),
                 engine::Color::White(), game::style::kHeadingSize);
  Localize(LabelOf(button), key).color = labelColor;
  // The image goes along with the button so that the dialog can repaint it.
  return {&button, button.gameObject().GetComponent<engine::Image>()};
}

}  // namespace

void BuildDialog(engine::GameObject& parent) {
  engine::GameObject& root = parent.AddChild("Dialog");
  auto& dialog = root.AddComponent<game::Dialog>();

  engine::GameObject& bg = MakePanel(root, "Bg", RectTransform::Stretch(), engine::Color::Black());
  bg.AddComponent<engine::CanvasGroup>().alpha = kDim;
  dialog.bg = bg.GetComponent<engine::Image>();

  engine::GameObject& window =
      MakePanel(root, "Window", RectTransform::Box({0.5f, 0.5f}, {0, 0}, kWindowSize), style::kPanel, style::kCorner);
  window.AddComponent<engine::CanvasGroup>();
  dialog.window = window.GetComponent<engine::Image>();

  // Ends at 50 + 320 = 370, just above the buttons' top at 380.
  dialog.message = &MakeLabel(window, "Message", "", RectTransform::Box({0.5f, 0}, {0, 50}, {820, 320}, {0.5f, 0}),
                              style::kHeadingSize * 0.75f, style::kText);
  dialog.message->style.bold = true;

  // At x = 0 and 360 wide it covers parts of both others, which span -380 to -20 and 20 to 380.
  dialog.buttonOK = MakeDialogButton(window, "ButtonOK", "SYSTEM_OK", 0, style::kButton);
  dialog.buttonYES = MakeDialogButton(window, "ButtonYES", "SYSTEM_YES", -200, style::kButton);
  dialog.buttonNO = MakeDialogButton(window, "ButtonNO", "SYSTEM_NO", 200, style::kPanel);
}

}  // namespace app::layout
