/*
 * Checks the quiz's small picture widgets: the operator drawer, the digit table and the number
 * display. The drawer and number tests build child images under a new object, hand them to the
 * component, then read back which children are active. The number test also reads the names of the
 * drawn pictures, so a wrong digit in a shown slot fails too.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "quiz/NumberData.h"
#include "quiz/NumbrookNumberImage.h"
#include "quiz/NumbrookOperator.h"
#include "support/EngineFixture.h"

namespace {

using engine::Image;
using engine::Ref;

class WidgetsTest : public testing_support::EngineFixture {
 protected:
  // The order of the result is the order of creation, so index i here is the index the component
  // uses for the same image.
  std::vector<Ref<Image>> MakeImages(engine::GameObject& parent, int count) {
    std::vector<Ref<Image>> images;
    for (int i = 0; i < count; ++i)
      images.emplace_back(&parent.AddChild("Img" + std::to_string(i)).AddComponent<Image>());
    return images;
  }
  // One character per image in order: "0010" means the third of four is active and the others are
  // not.
  static std::string Shown(const std::vector<Ref<Image>>& images) {
    std::string s;
    for (auto& i : images) s += i->gameObject().ActiveSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(WidgetsTest, OperatorStartsEmptyAndShowsOneImageAtATime) {
  engine::GameObject& o = world().CreateObject("OperatorDrawer");
  auto images = MakeImages(o, 4);
  auto& op = o.AddComponent<numbrook::NumbrookOperator>(images);
  EXPECT_EQ(Shown(images), "0000");
  EXPECT_EQ(op.OperatorIndex, 0);
  op.SetOperatorByIndex(3);
  EXPECT_EQ(Shown(images), "0001");
  op.SetOperatorByIndex(2);
  EXPECT_EQ(Shown(images), "0010");
  EXPECT_EQ(op.OperatorIndex, 2);
  op.SetEmpty();
  EXPECT_EQ(Shown(images), "0000");
  // The index outlives SetEmpty, as it also reads 0 before anything is shown, so it can't tell
  // whether a picture is up.
  EXPECT_EQ(op.OperatorIndex, 2);
}

TEST_F(WidgetsTest, OperatorIgnoresIndicesOutsideItsImages) {
  engine::GameObject& o = world().CreateObject("OperatorDrawer");
  auto images = MakeImages(o, 4);
  auto& op = o.AddComponent<numbrook::NumbrookOperator>(images);
  op.SetOperatorByIndex(1);
  // With four images the valid indices are 0 to 3, so 4 is the first one past the end. A rejected
  // index must leave both the picture and the index of the last good call.
  for (int bad : {4, -1, 100}) {
    op.SetOperatorByIndex(bad);
    EXPECT_EQ(Shown(images), "0100") << bad;
    EXPECT_EQ(op.OperatorIndex, 1) << bad;
  }
}

TEST_F(WidgetsTest, NumberDataGivesNoPictureOutsideItsDigits) {
  std::vector<engine::PicturePtr> digits;
  for (int d = 0; d < 10; ++d) digits.push_back(std::make_shared<engine::Picture>(1, 1, "digit" + std::to_string(d)));
  numbrook::NumberData data(digits);
  EXPECT_EQ(data.GetSprite(0), digits[0]);
  EXPECT_EQ(data.GetSprite(9), digits[9]);
  EXPECT_EQ(data.GetSprite(10), nullptr);
  EXPECT_EQ(data.GetSprite(-1), nullptr);
}

TEST_F(WidgetsTest, NumberImageRightAlignsTheDigits) {
  std::vector<engine::PicturePtr> digits;
  for (int d = 0; d < 10; ++d) digits.push_back(std::make_shared<engine::Picture>(1, 1, std::to_string(d)));
  engine::GameObject& o = world().CreateObject("Number");
  auto slots = MakeImages(o, 3);
  auto& number = o.AddComponent<numbrook::NumbrookNumberImage>(std::make_shared<numbrook::NumberData>(digits), slots);
  struct Case {
    int value;
    std::string shown;
    std::string pictures;  // the digit each shown slot draws
  };
  // One component takes the values in turn, so each must also clear what the last one left: 7
  // after 42 hides the middle slot. Zero still draws one digit, and the zero inside 905 is drawn.
  for (const Case& c : {Case{42, "011", "42"}, Case{7, "001", "7"}, Case{0, "001", "0"}, Case{905, "111", "905"}}) {
    number.SetValue(c.value);
    EXPECT_EQ(Shown(slots), c.shown) << c.value;
    std::string pictures;
    for (auto& s : slots)
      if (s->gameObject().ActiveSelf()) pictures += s->sprite->Name();
    EXPECT_EQ(pictures, c.pictures) << c.value;
  }
}

}  // namespace
