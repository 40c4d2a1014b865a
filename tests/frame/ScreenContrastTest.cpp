#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/GameTable.h"
#include "engine/core/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/AppFixture.h"

namespace {

// Relative luminance of a colour, as the web's contrast rule defines it.
double Luminance(engine::Color c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every label of every screen, with each game in the game slot, against the nearest opaque shape it is drawn on.
class ScreenContrastTest : public testing_support::AppFixture, public testing::WithParamInterface<std::string> {
 protected:
  ScreenContrastTest() { startGame = GetParam(); }
  static const engine::Graphic* Backdrop(const engine::GameObject& label) {
    for (const engine::GameObject* o = label.Parent(); o; o = o->Parent())
      for (const auto& c : o->Components()) {
        const auto* g = dynamic_cast<const engine::Graphic*>(c.get());
        if (g && !dynamic_cast<const engine::Text*>(g) && g->color.a >= 0.99f) return g;
      }
    return nullptr;
  }
  void Walk(const engine::GameObject& o, const std::string& path) {
    if (auto* text = o.GetComponent<engine::Text>(); text && !text->text.empty()) Check(o, *text, path);
    for (auto& child : o.Children()) Walk(*child, path + "/" + child->Name());
  }
  void Check(const engine::GameObject& o, const engine::Text& text, const std::string& path) {
    const engine::Graphic* back = Backdrop(o);
    if (!back) return;
    const double ratio = Contrast(text.color, back->color);
    EXPECT_GE(ratio, 4.5) << path << " \"" << text.text << "\" " << ratio;
  }
};

TEST_P(ScreenContrastTest, EveryLabelStandsOutFromWhatItIsDrawnOn) { Walk(world().Root(), ""); }

INSTANTIATE_TEST_SUITE_P(EveryGame, ScreenContrastTest, testing::ValuesIn(app::GameTable::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
