#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CanvasProbe.h"

namespace engine::test {
namespace {

const Color kRed{1, 0, 0, 1};
const std::uint32_t kRedPixel = Rgba(255, 0, 0);

TEST(SoftwareRenderer, CanvasIsCentredWithBlackBarsThatNothingDrawsInto) {
  struct Case {
    int width, height;
    int x0, y0, x1, y1;  // where the canvas should land, end exclusive
  };
  const Case cases[] = {
      {540, 1200, 0, 120, 540, 1080},  // too tall: bars above and below
      {1000, 960, 230, 0, 770, 960},   // too wide: bars left and right
      {1080, 1920, 0, 0, 1080, 1920},  // exact fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SoftwareCanvas canvas(c.width, c.height);
    ASSERT_TRUE(canvas.Ok());
    canvas.Draw([](Renderer& r) {
      r.FillRect({0, 0, 1080, 1920}, Color::White());
      r.FillRect({-500, -500, 3000, 3000}, kRed);  // far past every edge of the canvas
    });
    for (auto [x, y] : {std::pair{c.x0, c.y0}, {c.x1 - 1, c.y0}, {c.x0, c.y1 - 1}, {c.x1 - 1, c.y1 - 1}}) {
      EXPECT_EQ(canvas.Pixel(x, y), kRedPixel) << x << "," << y;
    }
    std::vector<std::pair<int, int>> bars;  // the pixels just past each edge that has a bar
    if (c.y0 > 0) bars.push_back({c.x0, c.y0 - 1});
    if (c.y1 < c.height) bars.push_back({c.x0, c.y1});
    if (c.x0 > 0) bars.push_back({c.x0 - 1, c.y0});
    if (c.x1 < c.width) bars.push_back({c.x1, c.y1 - 1});
    for (auto [x, y] : bars) EXPECT_EQ(canvas.Pixel(x, y), kBlack) << x << "," << y;
  }
}

TEST(SoftwareRenderer, ShapesCoverTheirAreaOnly) {
  struct Case {
    const char* name;
    std::function<void(Renderer&)> draw;
    std::vector<Vec2> inside, outside;  // canvas points
  };
  const Vertex triangle[] = {{{100, 100}, kRed},
                             {{500, 100}, kRed},
                             {{100, 500}, kRed},
                             {{900, 900}, kRed}};  // the lone fourth vertex makes no triangle
  const Case cases[] = {
      {"rect",
       [](Renderer& r) {
         r.FillRect({100, 100, 200, 200}, kRed);
       },
       {{101, 101}, {200, 200}, {298, 298}},
       {{98, 200}, {302, 200}, {200, 98}, {200, 302}}},
      {"rounded rect",
       [](Renderer& r) {
         r.FillRect({100, 100, 400, 400}, kRed, 100);
       },
       {{300, 300}, {300, 104}, {104, 300}, {496, 300}, {140, 140}, {460, 460}},
       {{106, 106}, {494, 106}, {106, 494}, {494, 494}}},
      {"circle",
       [](Renderer& r) {
         r.FillCircle({540, 960}, 200, kRed);
       },
       {{540, 960}, {720, 960}, {540, 780}, {670, 1090}},
       {{760, 960}, {540, 1180}, {690, 1110}, {360, 790}}},
      {"triangles",
       [&triangle](Renderer& r) { r.FillTriangles(triangle); },
       {{150, 150}, {280, 280}, {480, 110}},
       {{350, 350}, {110, 520}, {900, 900}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareCanvas canvas(kTargetWidth, kTargetHeight);
    canvas.Draw(c.draw);
    for (Vec2 p : c.inside) EXPECT_EQ(CanvasPixel(canvas, p.x, p.y), kRedPixel) << p.x << "," << p.y;
    for (Vec2 p : c.outside) EXPECT_EQ(CanvasPixel(canvas, p.x, p.y), kBlack) << p.x << "," << p.y;
  }
}

// A rounded shape is drawn in several parts; a translucent one shows whether any pixel is blended twice (a
// brighter seam) or left out inside it (a dark one). Odd sizes and positions put the parts' edges between
// pixels in every way.
TEST(SoftwareRenderer, TranslucentRoundedShapesBlendEachPixelOnce) {
  const Color kHalfRed{1, 0, 0, 0.5f};
  struct Case {
    const char* name;
    std::function<void(Renderer&)> draw;
    float area;  // canvas pixels
  };
  const Case cases[] = {
      {"rounded rect",
       [&](Renderer& r) {
         r.FillRect({101.3f, 97.7f, 403.1f, 301.9f}, kHalfRed, 61.7f);
       },
       118000},
      {"pill",
       [&](Renderer& r) {
         r.FillRect({99.5f, 300.25f, 700.7f, 150.3f}, kHalfRed, 75.15f);
       },
       100000},
      {"circle",
       [&](Renderer& r) {
         r.FillCircle({375.319794f, 1297.46631f}, 145.463287f, kHalfRed);
       },
       66000},
      {"corners larger than the rect",
       [&](Renderer& r) {
         r.FillRect({600.1f, 1300.9f, 90.3f, 60.7f}, kHalfRed, 500);
       },
       4500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareCanvas canvas(kTargetWidth, kTargetHeight);
    canvas.Draw(c.draw);
    int covered = 0, other = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
      for (int x = 0; x < canvas.Width(); ++x) {
        std::uint32_t p = canvas.Pixel(x, y) & 0xffffff;  // what the screen shows
        if (p == 0) continue;
        ++covered;
        // Half red once over black; the software renderer rounds fills and triangles one level apart.
        other += p != 127 && p != 128;
      }
    }
    EXPECT_GT(covered, c.area * kScale * kScale * 0.9f);
    EXPECT_EQ(other, 0);
  }
}

// On a target of the canvas's own shape a fill of everything sets every pixel, so it may be drawn as a
// clear; a clip must still hold it back, and what is drawn after it must still show.
TEST(SoftwareRenderer, AFillOfTheWholeTargetKeepsToTheClip) {
  SoftwareCanvas canvas(540, 960);
  const RectF everything{0, 0, 1080, 1920};
  canvas.Draw([&](Renderer& r) {
    r.FillRect({0, 0, 100, 100}, kRed);
    r.FillRect(everything, Color::White());
    r.PushClip({100, 100, 400, 400});
    r.FillRect(everything, kRed);
    r.PopClip();
    r.FillRect({900, 1700, 100, 100}, kRed);
  });
  EXPECT_EQ(canvas.Pixel(10, 10), Rgba(255, 255, 255)) << "the later fill covers what came before";
  EXPECT_EQ(canvas.Pixel(150, 150), kRedPixel);
  EXPECT_EQ(canvas.Pixel(300, 300), Rgba(255, 255, 255)) << "outside the clip";
  EXPECT_EQ(canvas.Pixel(475, 875), kRedPixel);
}

TEST(SoftwareRenderer, NestedClipsIntersectAndPopRestores) {
  SoftwareCanvas canvas(kTargetWidth, kTargetHeight);
  const RectF everything{0, 0, 1080, 1920};
  canvas.Draw([&](Renderer& r) {
    r.PushClip({100, 100, 400, 400});
    r.PushClip({300, 300, 400, 400});
    r.FillRect(everything, kRed);
    r.PopClip();
    r.PopClip();
    r.PushClip({0, 1000, 100, 100});
    r.PushClip({500, 1500, 100, 100});  // no overlap with the clip below: nothing may show
    r.FillRect(everything, kRed);
    r.PopClip();
    r.PopClip();
    r.FillRect({900, 1700, 100, 100}, kRed);
  });
  EXPECT_EQ(CanvasPixel(canvas, 400, 400), kRedPixel);
  for (Vec2 p : std::vector<Vec2>{{150, 150}, {600, 400}, {400, 600}, {50, 1050}, {550, 1550}}) {
    EXPECT_EQ(CanvasPixel(canvas, p.x, p.y), kBlack) << p.x << "," << p.y;
  }
  EXPECT_EQ(CanvasPixel(canvas, 950, 1750), kRedPixel);
}

class PictureDrawing : public ::testing::Test {
 protected:
  PictureDrawing() : picture_(std::make_shared<Picture>(2, 2, "quadrants")) {
    picture_->Set(0, 0, Rgba(255, 0, 0));
    picture_->Set(1, 0, Rgba(0, 255, 0));
    picture_->Set(0, 1, Rgba(0, 0, 255));
    picture_->Set(1, 1, Rgba(255, 255, 255));
  }

  void DrawWhole() {
    canvas_.Draw([this](Renderer& r) { r.DrawPicture(*picture_, {0, 0, 1, 1}, {100, 100, 400, 400}, Color::White()); });
  }

  SoftwareCanvas canvas_{kTargetWidth, kTargetHeight};
  std::shared_ptr<Picture> picture_;
};

TEST_F(PictureDrawing, LandsWhereAskedWithUvSubRectAndTint) {
  canvas_.Draw([this](Renderer& r) {
    r.DrawPicture(*picture_, {0, 0, 1, 1}, {100, 100, 400, 400}, Color::White());
    r.DrawPicture(*picture_, {0.5f, 0, 0.5f, 0.5f}, {600, 100, 200, 200}, Color::White());
    r.DrawPicture(*picture_, {0.5f, 0.5f, 0.5f, 0.5f}, {600, 400, 200, 200}, {1, 0, 0, 0.5f});
  });
  EXPECT_EQ(CanvasPixel(canvas_, 140, 140), Rgba(255, 0, 0));
  EXPECT_EQ(CanvasPixel(canvas_, 460, 140), Rgba(0, 255, 0));
  EXPECT_EQ(CanvasPixel(canvas_, 140, 460), Rgba(0, 0, 255));
  EXPECT_EQ(CanvasPixel(canvas_, 460, 460), Rgba(255, 255, 255));
  EXPECT_EQ(CanvasPixel(canvas_, 98, 300), kBlack);
  EXPECT_EQ(CanvasPixel(canvas_, 700, 200), Rgba(0, 255, 0));
  std::uint32_t tinted = CanvasPixel(canvas_, 700, 500);  // white, tinted red at half alpha, over black
  EXPECT_NEAR(static_cast<int>(tinted & 0xff), 128, 2);
  EXPECT_EQ(tinted & 0xffff00, 0u);
}

TEST_F(PictureDrawing, ChangedPictureIsUploadedAgain) {
  DrawWhole();
  picture_->Set(0, 0, Rgba(255, 255, 0));
  picture_->MarkChanged();
  DrawWhole();
  EXPECT_EQ(CanvasPixel(canvas_, 140, 140), Rgba(255, 255, 0));
}

TEST_F(PictureDrawing, TextureOfAPictureNoLongerDrawnIsReleased) {
  DrawWhole();
  EXPECT_EQ(canvas_.Drawer().Pictures().CachedCount(), 1u);
  picture_.reset();
  for (int frame = 0; frame < 120; ++frame) canvas_.Draw([](Renderer&) {});
  EXPECT_EQ(canvas_.Drawer().Pictures().CachedCount(), 0u);
}

}  // namespace
}  // namespace engine::test
