#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/TextStyle.h"

namespace game {
class TabSelector;
struct PauseButton;
}  // namespace game
namespace engine {
class Toggle;
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// Small builders the screen layouts share.
engine::GameObject& MakePanel(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                              engine::Color color, float cornerRadius = 0);
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        const engine::RectTransform& rect, float size, engine::Color color,
                        engine::TextAlign align = engine::TextAlign::Center);
// A bold label on one line: numbers, headings, banners.
engine::Text& MakeBoldLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            const engine::RectTransform& rect, float size, engine::Color color);
// Binds a label to a key of the text table; it shows that text in the current language from its start on.
engine::Text& Localize(engine::Text& label, const std::string& key);
// The label of a button made here.
engine::Text& LabelOf(engine::Component& button);
// A rounded panel with a centred bold label (the label object is "Label"), ready for a button component.
engine::GameObject& MakeButtonFace(engine::GameObject& parent, const std::string& name, const std::string& label,
                                   const engine::RectTransform& rect, engine::Color color, float textSize);
// A rounded button with a centred label (the label object is "Label").
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                           const engine::RectTransform& rect, engine::Color color, float textSize);
// A rounded card across the screen, `top` its top edge on the canvas, with a heading label `name`Title that
// shows the text of `headingKey`.
engine::GameObject& MakeCard(engine::GameObject& parent, const std::string& name, const std::string& headingKey,
                             float top, float height);
// A row of tabs named "Buttons0", "Buttons1", ... in a container `name`, handed to `group` in display order.
// Their images are tinted by the screen, so they are drawn white with dark labels.
engine::GameObject& MakeTabRow(engine::GameObject& parent, const std::string& name,
                               const std::vector<std::string>& labels, const engine::RectTransform& rect,
                               game::TabSelector& group);
// A card (MakeCard) with a row of tabs (MakeTabRow) under its heading, each tab's label bound to a text key.
engine::GameObject& MakeChoiceCard(engine::GameObject& parent, const std::string& name, const std::string& headingKey,
                                   const std::vector<std::string>& tabKeys, float top, float height,
                                   game::TabSelector& group);
// An on/off switch: a grey track with its knob on the left, covered while on by the "On" face (accent
// track, knob on the right), which the toggle shows and hides.
engine::Toggle& MakeSwitch(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect);

// A game screen's pause button, `pos` from the screen's top-right corner and hidden until the round
// starts, and the full-screen pause overlay (returned, hidden) whose resume button calls `resume`.
engine::GameObject& MakePause(engine::GameObject& root, engine::Vec2 pos, game::PauseButton& button,
                              std::function<void()> resume);

}  // namespace game
