/*
 * Measures how well text stands out by walking the object tree and comparing each label's colour
 * with the nearest opaque shape among its ancestors. The suite runs once per game in the table,
 * with that game's screen in the game slot. The second test records a round first, because the
 * statistics page has no lines to measure until it is opened with something to show.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "app/GameTable.h"
#include "engine/core/Graphic.h"
#include "engine/ui/Text.h"
#include "frame/AppFixture.h"
#include "platform/games/GamesService.h"
#include "results/SceneStats.h"
#include "support/PlayRounds.h"

namespace {

// Relative luminance of a colour, as the web's contrast rule defines it.
double Luminance(engine::Color c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  // The weights add up to 1, so white gives 1 and black gives 0.
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the two colours does not matter. White with black gives 1.05 / 0.05 = 21, and two
// equal colours give 1.
double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every label of every screen, with each game in the game slot, against the nearest opaque shape it is drawn on.
class ScreenContrastTest : public testing_support::AppFixture, public testing::WithParamInterface<std::string> {
 protected:
  // The game must be chosen in the constructor, since the test framework calls SetUp() after it.
  ScreenContrastTest() { startGame = GetParam(); }
  // Starts at the parent, so a shape on the label's own object does not count, and neither do
  // siblings drawn behind it. Returns null if no ancestor qualifies.
  static const engine::Graphic* Backdrop(const engine::GameObject& label) {
    for (const engine::GameObject* o = label.Parent(); o; o = o->Parent())
      for (const auto& c : o->Components()) {
        const auto* g = dynamic_cast<const engine::Graphic*>(c.get());
        // Translucent shapes are passed over, as their own colour is not what ends up behind the
        // text.
        if (g && !dynamic_cast<const engine::Text*>(g) && g->color.a >= 0.99f) return g;
      }
    return nullptr;
  }
  // Does not ask whether an object is active, so one walk from the root also covers the screens
  // that are hidden at the time.
  void Walk(const engine::GameObject& o, const std::string& path) {
    if (auto* text = o.GetComponent<engine::Text>(); text && !text->text.empty()) Check(o, *text, path);
    for (auto& child : o.Children()) Walk(*child, path + "/" + child->Name());
  }
  void Check(const engine::GameObject& o, const engine::Text& text, const std::string& path) {
    const engine::Graphic* back = Backdrop(o);
    // A label without an opaque ancestor has no known background colour and is left out.
    if (!back) return;
    // Only red, green and blue enter the ratio; the text's own alpha is ignored.
    const double ratio = Contrast(text.color, back->color);
    EXPECT_GE(ratio, 4.5) << path << " \"" << text.text << "\" " << ratio;
  }
};

TEST_P(ScreenContrastTest, EveryLabelStandsOutFromWhatItIsDrawnOn) { Walk(world().Root(), ""); }

// The statistics screen writes its lines when it opens: walked again open on the page of the game.
TEST_P(ScreenContrastTest, TheStatisticsPageOfTheGameStandsOutToo) {
  platform::PlayRound round = testing_support::Round(GetParam(), 3);
  round.answers = {{12, 4, 3, '/', '-', false, 2.0}};
  round.shooter = platform::ShooterOutcome{"1-1", true, 5, 3};
  gamelib::InstanceHolder<platform::GamesService>::Instance()->RecordRound(round);
  Step(2);
  TapAndStep("StatsButton");
  auto& stats = *Obj("SceneStats").GetComponent<concent::SceneStats>();
  // Turns at most eight pages. Page() may be null, which counts as not there yet.
  for (int page = 0; page < 8 && (!stats.Page() || stats.Page()->game != GetParam()); ++page) TapAndStep("StatsNext");
  ASSERT_EQ(stats.Page()->game, GetParam());
  // The walk skips empty texts, so without this check an unwritten summary would pass unnoticed.
  ASSERT_FALSE(Obj("SceneStats/Summary").GetComponent<engine::Text>()->text.empty());
  Walk(Obj("SceneStats"), "/SceneStats");
}

// The game's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryGame, ScreenContrastTest, testing::ValuesIn(app::GameTable::Names()),
                         [](const auto& info) { return info.param; });

}  // namespace
