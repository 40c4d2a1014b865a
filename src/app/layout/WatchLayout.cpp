/*
 * Builds the bar and the centred notice that lie over a game while a replay plays, and connects
 * them to the statistics screen. BuildReplayWatch adds the component first, because the two local
 * builders store references to their buttons, labels and panels in it. The statistics scene then
 * gets two callbacks that pass a page on to the component.
 */
#include "app/layout/WatchLayout.h"

#include <utility>

#include "app/ReplayWatch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"
#include "results/SceneStats.h"

namespace app::layout {

using engine::GameObject;
using engine::RectTransform;
using game::LabelOf;
using game::Localize;
using game::MakeBoldLabel;
using game::MakeButton;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

// Above the bottom banner and left of a game screen's help button, where no game has a control.
void BuildBar(GameObject& root, ReplayWatch& watch) {
  GameObject& bar =
      MakePanel(root, "ReplayBar", RectTransform::Box({0, 1}, {30, -165}, {860, 120}, {0, 1}), style::kPanel, 30);
  Localize(MakeBoldLabel(bar, "ReplayMark", "", RectTransform::Box({0, 0.5f}, {30, 0}, {300, 90}, {0, 0.5f}),
                         style::kBodySize, style::kAccent),
           "REPLAY_MARK");
  // Both buttons hang from the bar's right edge: the leave button covers 20 to 270 units from it
  // and this one starts at 290, which leaves a gap of 20.
  watch.pauseButton = &MakeButton(bar, "WatchPause", "", RectTransform::Box({1, 0.5f}, {-290, 0}, {250, 90}, {1, 0.5f}),
                                  style::kButton, style::kSmallSize);
  watch.pauseLabel = &Localize(LabelOf(*watch.pauseButton.Get()), "REPLAY_PAUSE");
  watch.leaveButton = &MakeButton(bar, "WatchLeave", "", RectTransform::Box({1, 0.5f}, {-20, 0}, {250, 90}, {1, 0.5f}),
                                  style::kStopButton, style::kSmallSize);
  Localize(LabelOf(*watch.leaveButton.Get()), "REPLAY_LEAVE");
  watch.bar = &bar;
}

void BuildNotice(GameObject& root, ReplayWatch& watch) {
  GameObject& notice = MakePanel(root, "ReplayNotice", RectTransform::Box({0.5f, 0.5f}, {0, 0}, {920, 300}),
                                 style::kShade, style::kCorner);
  watch.noticeText = &MakeLabel(notice, "Text", "", RectTransform::Stretch(30), style::kBodySize, style::kText);
  watch.notice = &notice;
}

}  // namespace

ReplayWatch& BuildReplayWatch(GameObject& root, concent::SceneStats& stats, std::shared_ptr<GameSlot> slot) {
  GameObject& o = root.AddChild("ReplayWatch");
  o.rect = RectTransform::Stretch();
  auto& watch = o.AddComponent<ReplayWatch>();
  watch.stats = &stats;
  watch.slot = std::move(slot);
  BuildBar(o, watch);
  BuildNotice(o, watch);
  // Hidden only now, since the builders above are what set these two references.
  watch.bar->SetActive(false);
  watch.notice->SetActive(false);
  // The callbacks look the component up through a Ref on each call, so a page does nothing once
  // the reference comes back null.
  stats.watch = [ref = engine::Ref<ReplayWatch>(&watch)](const platform::ModeStats& page) {
    if (ReplayWatch* w = ref.Get()) w->Watch(page);
  };
  stats.prepare = [ref = engine::Ref<ReplayWatch>(&watch)](const platform::ModeStats& page) {
    if (ReplayWatch* w = ref.Get()) w->Prepare(page);
  };
  return watch;
}

}  // namespace app::layout
