/*
 * Builds the platform side of the program: configuration, score service, advertisements, web view
 * and leaderboard. BuildPlatform loads the configuration first, since the services and the web
 * view copy their settings from it. Services go under one object and visible parts under another,
 * where the builders fill in the pointers that AdDisplay and LeaderboardView work with. Panels
 * start inactive and are left for those components to show. BoardTitle gives the leaderboard its
 * headings while the program runs.
 */
#include "app/layout/PlatformLayout.h"

#include "app/GameTable.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/Notice.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "library/InstanceHolder.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/MobileAds.h"
#include "platform/games/GamesService.h"
#include "platform/games/LeaderboardView.h"
#include "services/AdMobManager.h"
#include "services/AdsController.h"
#include "services/DeploymentConfig.h"
#include "services/GameSocial.h"
#include "services/InAppWebview.h"
#include "services/SocialManager.h"
#include "shared/PlayerName.h"
#include "text/TextDatabase.h"

namespace app::layout {

using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

constexpr Color kAdStrip = Color::Rgb(250, 236, 160);
constexpr Color kAdInk = Color::Rgb(60, 52, 20);

// The returned reference points at a component owned by the world, so it stays usable for the
// builders that follow.
gamelib::DeploymentConfig& BuildConfig(GameObject& services, const std::string& configPath) {
  auto& config = services.AddChild("DeploymentConfig").AddComponent<gamelib::DeploymentConfig>();
  auto& engine = services.world().engine();
  config.Load(configPath.empty() ? engine.resources().Root() + "/config/numbrook.conf" : configPath);
  return config;
}

void BuildGamesService(GameObject& root, const gamelib::DeploymentConfig& config,
                       const std::optional<std::string>& scoresUrl) {
  auto& games = root.AddChild("GamesService").AddComponent<platform::GamesService>();
  games.failSignIn = config.gamesFailLogin;
  // Without a display the service settles its work each frame; the advertisements below get the
  // same treatment.
  games.settleEachFrame = root.world().engine().backend().IsHeadless();
  // Three cases: no value gives an empty address whatever the configuration says, an empty string
  // takes the configuration's address, and any other text is used as it is.
  games.scoresUrl = !scoresUrl ? "" : scoresUrl->empty() ? config.scoresUrl : *scoresUrl;
  // Asks the settings at each call instead of keeping a name, so a player who changes the name is
  // known by the new one. The settings are held by reference and must outlive the service.
  games.playerName = [&settings = root.world().engine().settings()] { return concent::PlayerName::Current(settings); };
  // Looks the notice up when there is something to say; with no notice present the message is
  // dropped.
  games.notify = [](const std::string& key) {
    if (auto* notice = gamelib::InstanceHolder<game::Notice>::Instance()) notice->Show(key);
  };
}

void BuildServices(GameObject& root, const gamelib::DeploymentConfig& config,
                   const std::optional<std::string>& scoresUrl) {
  // The test switches and the unit ids are copied here, so loading the configuration again later
  // would not reach these components.
  auto& ads = root.AddChild("MobileAds").AddComponent<platform::MobileAds>();
  ads.failLoads = config.adsFailLoads;
  ads.deliverEachFrame = root.world().engine().backend().IsHeadless();
  auto& manager = root.AddChild("AdMobManager").AddComponent<AdMobManager>();
  manager.AdsTestMode = config.adsTestMode;
  manager.Android_Banners = config.bannerIds;
  manager.Android_Interstitial = config.interstitialId;
  manager.Android_Reward = config.rewardId;
  root.AddChild("AdsController").AddComponent<concent::AdsController>();
  BuildGamesService(root, config, scoresUrl);
  root.AddChild("SocialManager").AddComponent<gamelib::SocialManager>();
}

// Gives its results back through `strip` and `label`, which are the display's own fields. The
// strip starts hidden, so an empty one is not seen before there is something to show.
void BuildBannerStrip(GameObject& overlay, const std::string& name, const RectTransform& rect,
                      engine::Ref<GameObject>& strip, engine::Ref<engine::Text>& label) {
  GameObject& o = MakePanel(overlay, name, rect, kAdStrip);
  label = &MakeLabel(o, "Label", "", RectTransform::Stretch(8), style::kSmallSize, kAdInk);
  o.SetActive(false);
  strip = &o;
}

void BuildBoardChoice(GameObject& card, platform::LeaderboardView& view) {
  view.boardTitle = &MakeBoldLabel(card, "Board", "", RectTransform::Box({0.5f, 0}, {0, 240}, {620, 110}),
                                   style::kBodySize, style::kText);
  view.previousButton =
      &MakeButton(card, "LeaderboardPrevious", "\u25c0", RectTransform::Box({0, 0}, {100, 240}, {120, 110}),
                  style::kButton, style::kBodySize);
  view.nextButton = &MakeButton(card, "LeaderboardNext", "\u25b6", RectTransform::Box({1, 0}, {-100, 240}, {120, 110}),
                                style::kButton, style::kBodySize);
  // The boards come from the table of games, so a game added there needs no change here.
  // BoardTitle reads the same kinds, which lets it name each id in this order.
  view.boardOrder = game::GameSocial::BoardsGpg(GameTable::Kinds());
  view.titleOf = BoardTitle;
}

// Fills the view's pointers part by part. The view itself sits on the overlay and not on this
// panel, so it stays active while the panel is hidden.
void BuildLeaderboard(GameObject& overlay, platform::LeaderboardView& view) {
  GameObject& panel = MakePanel(overlay, "Leaderboard", RectTransform::Stretch(), style::kShade);
  GameObject& card =
      MakePanel(panel, "Card", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {960, 1500}), style::kPanel, style::kCorner);
  Localize(MakeLabel(card, "Title", "Leaderboard", RectTransform::Box({0.5f, 0}, {0, 110}, {900, 130}),
                     style::kHeadingSize, style::kAccent),
           "LEADERBOARD_TITLE");
  BuildBoardChoice(card, view);
  // Localize hands the label back, and its object is what gets stored, because the view shows or
  // hides the whole note.
  view.busyNote =
      &Localize(MakeLabel(card, "BusyNote", "Busy elsewhere: showing the scores read last",
                          RectTransform::Box({0.5f, 0}, {0, 345}, {880, 90}), style::kSmallSize, style::kMutedText),
                "LEADERBOARD_BUSY")
           .gameObject();
  view.busyNote->SetActive(false);
  // Spans 410 to 1260 in a card 1500 high and is filled from the top, so a short list starts under
  // the heading instead of in the middle.
  view.list = &MakeLabel(card, "Scores", "", RectTransform::Box({0.5f, 0}, {0, 410}, {880, 850}, {0.5f, 0}),
                         style::kSmallSize, style::kText, engine::TextAlign::Left);
  view.list->style.valign = engine::TextVAlign::Top;
  view.emptyNote =
      &Localize(MakeLabel(card, "NoScores", "No scores yet", RectTransform::Box({0.5f, 0.5f}, {0, -20}, {880, 140}),
                          style::kBodySize, style::kMutedText),
                "LEADERBOARD_EMPTY")
           .gameObject();
  view.closeButton =
      &MakeButton(card, "LeaderboardClose", "Close", RectTransform::Box({0.5f, 1}, {0, -120}, {480, 140}),
                  style::kButton, style::kBodySize);
  Localize(LabelOf(*view.closeButton.Get()), "SYSTEM_CLOSE");
  panel.SetActive(false);
  // The panel is what opens and closes the leaderboard; the notes inside have their own switches.
  view.panel = &panel;
}

void BuildFullScreenAd(GameObject& overlay, platform::AdDisplay& display) {
  GameObject& cover = MakePanel(overlay, "AdFullScreen", RectTransform::Stretch(), Color::Rgb(16, 16, 20));
  // The advertisement's body is a button, so a tap on it can be told from a tap on the close
  // button.
  display.adBody = &MakeButton(cover, "AdBody", "", RectTransform::Box({0.5f, 0.5f}, {0, 40}, {900, 1300}), kAdStrip,
                               style::kHeadingSize);
  // MakeButton created this label; the display keeps it to write the advertisement's text.
  display.fullScreenLabel = display.adBody->gameObject().GetComponentInChildren<engine::Text>();
  display.fullScreenLabel->color = kAdInk;
  display.closeButton = &MakeButton(cover, "AdClose", "Close  X", RectTransform::Box({1, 0}, {-190, 110}, {320, 120}),
                                    style::kStopButton, style::kBodySize);
  cover.SetActive(false);
  display.fullScreen = &cover;
}

void BuildWebView(GameObject& overlay, const gamelib::DeploymentConfig& config) {
  auto& web = overlay.AddChild("InAppWebview").AddComponent<InAppWebview>();
  web._url = config.privacyPolicyUrl;
  web._margin_left = 40;
  web._margin_right = 40;
  // The bottom strip is one banner band high, so this margin ends the page 40 above it.
  web._margin_down = static_cast<int>(style::kBannerBand) + 40;
}

}  // namespace

// Joins the parts a board has, with a dot between them: game, then difficulty, then mode, the last
// two just where they are set. A board without a game is the shared one. If the texts are not
// there or the id belongs to no known board, the id itself is the title, so the heading is not
// left blank.
std::string BoardTitle(const std::string& id) {
  const auto* text = gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  const auto board = game::GameSocial::BoardOfGpg(id, GameTable::Kinds());
  if (!text || !board) return id;
  if (!board->game) return text->GetText("LEADERBOARD_SHARED");
  std::string title = text->GetText(board->game->labelKey);
  if (board->difficulty) title += "  ·  " + text->GetText(*board->difficulty);
  if (board->mode) title += "  ·  " + text->GetText(*board->mode);
  return title;
}

// `scoresUrl` is passed through untouched, because no value and an empty string mean different
// things further down.
void BuildPlatform(engine::World& world, const std::string& configPath, const std::optional<std::string>& scoresUrl) {
  GameObject& services = world.CreateObject("PlatformServices");
  const gamelib::DeploymentConfig& config = BuildConfig(services, configPath);
  BuildServices(services, config, scoresUrl);

  GameObject& overlay = world.CreateObject("PlatformOverlay");
  auto& display = overlay.AddComponent<platform::AdDisplay>();
  BuildBannerStrip(overlay, "AdBannerTop", RectTransform::Box({0.5f, 0}, {0, 0}, {960, style::kBannerBand}, {0.5f, 0}),
                   display.topBanner, display.topLabel);
  // Anchored to both bottom corners with no extra width, so it spans the full screen, while the
  // top strip keeps a fixed width of 960.
  BuildBannerStrip(overlay, "AdBannerBottom", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, style::kBannerBand}},
                   display.bottomBanner, display.bottomLabel);
  BuildWebView(overlay, config);
  BuildLeaderboard(overlay, overlay.AddComponent<platform::LeaderboardView>());
  // Built last so that the full-screen advertisement lies over the strips and the leaderboard.
  BuildFullScreenAd(overlay, display);
}

}  // namespace app::layout
