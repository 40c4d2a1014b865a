/*
 * Ties the side and face tabs to the run's PuzzleChoice: Awake loads the stored choice into the
 * run, OnEnable shows it on the tabs, and OnTab writes a changed one to the run and the settings.
 */
#include "puzzle/PuzzleSetup.h"

#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/ui/ToggleButton.h"

namespace slide {

void PuzzleSetup::Awake() { PuzzleChoice::Stored(engine().settings()).MakeRun(); }

void PuzzleSetup::OnEnable() {
  // Tab callbacks that come while the groups are set up only style the tab; they must not count as
  // a pick.
  m_listening = false;
  const PuzzleChoice run = PuzzleChoice::OfRun();
  m_side.InitUI(run.side - PuzzleChoice::kStandardSide,
                [this](game::ToggleButton& tab) { OnTab(tab, &PuzzleChoice::side, PuzzleChoice::kStandardSide); });
  m_face.InitUI(run.face, [this](game::ToggleButton& tab) { OnTab(tab, &PuzzleChoice::face, 0); });
  m_listening = true;
}

void PuzzleSetup::OnDisable() {
  m_side.TermUI();
  m_face.TermUI();
}

// `first` is the value of the group's first tab.
void PuzzleSetup::OnTab(game::ToggleButton& tab, int PuzzleChoice::*field, int first) {
  game::SceneSelect::StyleTab(tab, m_listening);
  if (!m_listening || !tab.ToggleOn) return;
  PuzzleChoice choice = PuzzleChoice::OfRun();
  // Picking the current value again writes nothing. Otherwise side tab 1 gives 3 + 1 = 4.
  if (choice.*field == first + tab.ButtonId) return;
  choice.*field = first + tab.ButtonId;
  choice.MakeRun();
  choice.Store(engine().settings());
  engine().settings().Save();
}

}  // namespace slide
