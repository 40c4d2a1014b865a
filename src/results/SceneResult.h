#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "frame/Scene.h"
#include "platform/games/PlayRound.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace concent {

class NewBestMark;

// The result panel shown over the quiz when a round is over: retry, review, sharing, and the round's count.
// The quiz shows it and runs its routines itself; it is not one of the scene manager's screens.
class SceneResult : public game::Scene {
 public:
  enum class eSupportSnsType : std::int32_t { Twitter = 0 };

  // Set by the layout.
  engine::Ref<engine::Button> m_retryButton;
  engine::Ref<engine::Button> m_reviewButton;
  engine::Ref<engine::Button> m_twitterButton;
  engine::Ref<engine::Button> m_facebookButton;
  engine::Ref<engine::Button> m_lineButton;
  engine::Ref<engine::Button> m_instagramButton;
  engine::Ref<engine::GameObject> m_basicScore;
  engine::Ref<engine::GameObject> m_chainBonus;
  engine::Ref<engine::GameObject> m_panelClearBonus;
  engine::Ref<engine::GameObject> m_TotalScore;
  engine::Ref<engine::GameObject> m_basicScoreEffect;
  engine::Ref<engine::GameObject> m_chainBonusEffect;
  engine::Ref<engine::GameObject> m_panelClearBonusEffect;
  engine::Ref<engine::GameObject> m_TotalScoreEffect;
  engine::Ref<engine::GameObject> m_correctNumObj;
  engine::Ref<engine::Text> m_correctNumText;
  engine::Ref<engine::Text> m_correctNumL;
  engine::Ref<engine::Text> m_correctNumR;
  engine::Ref<engine::GameObject> m_correctEffect;
  engine::Ref<NewBestMark> m_newBest;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

  void SkipAnim();
  void OnClickView();
  bool IsSkipAnim() const { return m_skipAnim; }
  // Brings one score line in from the right while counting its number up to `score`.
  engine::Routine DoScoreAnim(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> effectObj,
                              std::int32_t score, float delay, float duration);
  std::string MakeShareMsg(eSupportSnsType type) const;
  // What the round's record calls back with: it shows the New best mark when the round beat the best.
  std::function<void(const platform::RoundOutcome&)> ExpectBest();

 private:
  void SubscribeButton(const engine::Ref<engine::Button>& button, void (SceneResult::*action)());
  void Retry();
  void OpenReview();
  void ShareTwitter();
  void ShareFacebook();
  void ShareLine();
  void TellNoInstagram();
  void ShowRoundCount();

  bool m_skipAnim = false;
};

}  // namespace concent
