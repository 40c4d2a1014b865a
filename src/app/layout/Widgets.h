#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/TextStyle.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace app::layout {

// Small builders the screen layouts share.
engine::GameObject& MakePanel(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                              engine::Color color, float cornerRadius = 0);
engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        const engine::RectTransform& rect, float size, engine::Color color,
                        engine::TextAlign align = engine::TextAlign::Center);
// A rounded button with a centred label (the label object is "Label").
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                           const engine::RectTransform& rect, engine::Color color, float textSize);

}  // namespace app::layout
