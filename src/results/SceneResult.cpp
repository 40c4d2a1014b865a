/*
 * Drives the quiz's result panel. Begin resets the skip flag, writes the round's count and holds
 * off touches for a second; End removes the touch hook, hides score effects and brings the banners
 * back. The buttons lead to a retry, the review page, a share message built from the score and
 * text services, or a notice. DoScoreAnim animates one score line and shares m_skipAnim with the
 * tap handlers, which is how a tap cuts it short.
 */
#include "results/SceneResult.h"

#include "engine/core/ElapsedTime.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/SceneManager.h"
#include "frame/TouchBlockFilter.h"
#include "frame/ui/Notice.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/PressAsTap.h"
#include "library/InstanceHolder.h"
#include "results/NewBestMark.h"
#include "results/ScoreManager.h"
#include "services/AdsController.h"
#include "services/GameLibUtil.h"
#include "services/SnsUtil.h"
#include "sound/GameSound.h"
#include "text/TextDatabase.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {

using engine::SetShown;

constexpr int kButtonThrottleFrames = 20;
constexpr double kTouchBlockSeconds = 1.0;
constexpr float kScoreLineSlide = 30;

std::string StoreLang() {
  auto* texts = InstanceHolder<TextDatabase>::Instance();
  return texts ? texts->GetText("STORE_LANG") : std::string();
}

// Score lines hold digits only. The engine measures no text; the game's fonts draw a digit about half the
// text size wide.
float DigitsWidth(const engine::Text* label) {
  // Three digits at size 40 come to 3 * 40 * 0.5 = 60; without a label the width is 0.
  return label ? static_cast<float>(label->text.size()) * label->style.size * 0.5f : 0;
}

}  // namespace

void SceneResult::Awake() { InstanceHolder<SceneResult>::SetInstance(this); }
void SceneResult::OnDestroy() { InstanceHolder<SceneResult>::ClearInstance(this); }

void SceneResult::Start() {
  SubscribeButton(m_retryButton, &SceneResult::Retry);
  SubscribeButton(m_reviewButton, &SceneResult::OpenReview);
  SubscribeButton(m_twitterButton, &SceneResult::ShareTwitter);
  SubscribeButton(m_facebookButton, &SceneResult::ShareFacebook);
  SubscribeButton(m_lineButton, &SceneResult::ShareLine);
  SubscribeButton(m_instagramButton, &SceneResult::TellNoInstagram);
  game::PressOnKey(*this, m_retryButton, engine::Key::R);
}

void SceneResult::SubscribeButton(const engine::Ref<engine::Button>& button, void (SceneResult::*action)()) {
  if (auto* b = button.Get())
    b->OnClickAsObservable()
        .ThrottleFirstFrames(engine(), kButtonThrottleFrames)
        .Subscribe([this, action](const engine::Unit&) {
          game::GameSound::PlayOK();
          (this->*action)();
        })
        .AddTo(Owned());
}

void SceneResult::Retry() {
  if (auto* manager = InstanceHolder<game::SceneManager>::Instance()) manager->ChangeScene(game::eSceneType::GAME);
}

void SceneResult::OpenReview() { gamelib::GameLibUtil::OpenReviewPage(engine().services(), StoreLang()); }

void SceneResult::ShareTwitter() {
  gamelib::SnsUtil::ShareTwitter(engine().services(), MakeShareMsg(eSupportSnsType::Twitter), "");
}

// Facebook and LINE carry the same result message as Twitter: the round's count and the store address.
void SceneResult::ShareFacebook() {
  gamelib::SnsUtil::ShareFacebook(engine().services(), MakeShareMsg(eSupportSnsType::Twitter), "");
}

// The desktop has no Instagram app to hand a picture to: say so rather than do nothing.
void SceneResult::TellNoInstagram() {
  if (auto* notice = InstanceHolder<game::Notice>::Instance()) notice->Show("NOTICE_NO_INSTAGRAM");
}

void SceneResult::ShareLine() {
  gamelib::SnsUtil::ShareLine(engine().services(), MakeShareMsg(eSupportSnsType::Twitter), "");
}

std::string SceneResult::MakeShareMsg(eSupportSnsType type) const {
  auto* score = InstanceHolder<ScoreManager>::Instance();
  auto* texts = InstanceHolder<TextDatabase>::Instance();
  // Other types and absent services give an empty message, so Facebook and LINE pass the Twitter
  // type to get this text.
  if (type != eSupportSnsType::Twitter || !score || !texts) return {};
  return texts->GetTextTwitter(score->CorrectCount, gamelib::GameLibUtil::GetStoreURL(StoreLang()));
}

std::function<void(const platform::RoundOutcome&)> SceneResult::ExpectBest() {
  if (auto* mark = m_newBest.Get()) return mark->Expect();
  return {};
}

engine::Routine SceneResult::Begin() {
  if (auto* overlay = InstanceHolder<game::OverlayUI>::Instance()) overlay->SetBackButtonVisible(false);
  // Cleared before the blocker goes up, as its action may set the flag again for this round.
  m_skipAnim = false;
  ShowRoundCount();
  auto* blocker = InstanceHolder<game::TouchBlockFilter>::Instance();
  if (blocker) {
    blocker->SetActive(true);
    // A touch lifts the block early and skips the animation. The wait below still runs its full
    // second and then switches the blocker off again.
    blocker->TouchBlockAction = [this, blocker] {
      blocker->SetActive(false);
      SkipAnim();
    };
  }
  co_await engine::Seconds(kTouchBlockSeconds);
  if (blocker) blocker->SetActive(false);
}

// The panel shows the finished round's correct answers out of the questions asked.
void SceneResult::ShowRoundCount() {
  auto* score = InstanceHolder<ScoreManager>::Instance();
  if (!score) return;
  if (auto* l = m_correctNumL.Get()) l->text = std::to_string(score->CorrectCount);
  if (auto* r = m_correctNumR.Get()) r->text = std::to_string(score->QuestionCount);
}

engine::Routine SceneResult::End() {
  // The action holds `this`, so it must not stay on the blocker once the result is over.
  if (auto* blocker = InstanceHolder<game::TouchBlockFilter>::Instance()) blocker->TouchBlockAction = nullptr;
  SetShown(m_basicScoreEffect, false);
  SetShown(m_chainBonusEffect, false);
  SetShown(m_TotalScoreEffect, false);
  if (auto* ads = InstanceHolder<AdsController>::Instance()) {
    ads->ShowFotterBanner();
    ads->ShowHeaderBanner();
  }
  co_return;
}

// Unlike a tap on the panel, which sets the flag alone, this also brings up the retry button.
void SceneResult::SkipAnim() {
  m_skipAnim = true;
  if (auto* retry = m_retryButton.Get()) retry->gameObject().SetActive(true);
}

void SceneResult::OnClickView() {
  if (!m_skipAnim) m_skipAnim = true;
}

engine::Routine SceneResult::DoScoreAnim(engine::Ref<engine::GameObject> obj, engine::Ref<engine::GameObject> effectObj,
                                         std::int32_t score, float delay, float duration) {
  engine::GameObject* line = obj.Get();
  if (!line) co_return;
  line->SetActive(false);
  auto* label = line->GetComponentInChildren<engine::Text>();
  // The resting position is read from the line itself, so two runs on the same line must not
  // overlap: the second would take a half-slid position as its end.
  const engine::Vec2 end = line->rect.anchoredPosition;
  const engine::Vec2 start{end.x + kScoreLineSlide, end.y};
  line->rect.anchoredPosition = start;
  // Beside the line's number, whatever its width.
  auto placeEffect = [&] {
    if (auto* effect = effectObj.Get()) {
      effect->SetLocalPosition({line->rect.sizeDelta.x - DigitsWidth(label) / 2, 0, 0});
    }
  };
  // Both spans run to their full length, without the slack, so the lines keep the frames they have always had.
  engine::ElapsedTime waited;
  // The flag is read from the second pass on, so even a skip set beforehand waits one frame when
  // `delay` is above 0; a delay of 0 waits none.
  for (bool first = true; waited.Seconds() < delay; first = false) {
    if (!first && m_skipAnim) break;
    waited.Add(engine().time().deltaTime);
    co_await engine::NextFrame();
  }
  line->SetActive(true);
  SetShown(effectObj, true);
  placeEffect();
  game::GameSound::PlaySelect();
  // A duration of 0 does not enter the loop, so the division is not reached. With 300 points over
  // 0.5 seconds, 0.2 seconds in gives progress 0.4: the label reads 120 and the line stands 18 of
  // its 30 to the right of its end.
  for (engine::ElapsedTime slid; slid.Seconds() < duration;) {
    const double progress = slid.Seconds() / duration;
    if (label) label->text = std::to_string(static_cast<std::int32_t>(progress * score));
    line->rect.anchoredPosition = {start.x + (end.x - start.x) * static_cast<float>(progress), end.y};
    // Comes after the number, since its width moves the effect: at 100 the line has one digit more
    // than at 99.
    placeEffect();
    slid.Add(engine().time().deltaTime);
    co_await engine::NextFrame();
    if (m_skipAnim) break;
  }
  // The loop stops short of progress 1 or on a skip, so the exact total and place are set here.
  if (label) label->text = std::to_string(score);
  line->rect.anchoredPosition = end;
}

}  // namespace concent
