/*
 * Makes the plain pieces of a screen as children of a given object: a coloured panel, a text
 * label, and a button put together from both. Each builder returns a reference to what it made, so
 * a caller can go on adjusting it.
 */
#include "app/layout/Widgets.h"

#include "app/layout/Style.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app::layout {

engine::GameObject& MakePanel(engine::GameObject& parent, const std::string& name, const engine::RectTransform& rect,
                              engine::Color color, float cornerRadius) {
  engine::GameObject& o = parent.AddChild(name);
  o.rect = rect;
  auto& image = o.AddComponent<engine::Image>();
  image.color = color;
  // A radius of zero or less leaves the image in its default shape.
  if (cornerRadius > 0) {
    image.shape = engine::Image::Shape::Rounded;
    image.cornerRadius = cornerRadius;
  }
  return o;
}

engine::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        const engine::RectTransform& rect, float size, engine::Color color, engine::TextAlign align) {
  engine::GameObject& o = parent.AddChild(name);
  o.rect = rect;
  auto& label = o.AddComponent<engine::Text>();
  label.text = text;
  label.color = color;
  label.style.size = size;
  label.style.align = align;
  return label;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                           const engine::RectTransform& rect, engine::Color color, float textSize) {
  // The button goes on the panel's own object, so the image and the click target share one
  // rectangle.
  engine::GameObject& o = MakePanel(parent, name, rect, color, style::kCorner);
  auto& button = o.AddComponent<engine::Button>();
  MakeLabel(o, "Label", label, engine::RectTransform::Stretch(), textSize, style::kButtonText).style.bold = true;
  return button;
}

}  // namespace app::layout
