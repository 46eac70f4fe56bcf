// The window at the sizes players have: whole factors 1, 2 and 3, windows
// resized to odd sizes, and the whole screen. In each, the window shows the
// replay's canvas through the same placement and scaling as the game uses,
// on black bars, and clicks land on the canvas pixel the replay clicks.
// F11 and Alt+Enter switch both ways, also with a button held or a name
// being typed, and change nothing of the game.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/real_window.hpp"
#include "platform/picture_fit.hpp"
#include "platform/sharp_scale.hpp"
#include "support/data_set.hpp"

namespace astrel {
namespace {

using testing::ReplayCanvas;
using testing::ReplayClick;
using testing::RealWindow;

constexpr int kCanvasWidth = 640, kCanvasHeight = 400;
const std::string kDebugWord = "key 81\nkeyup\nkey 85\nkeyup\nkey 73\nkeyup\nkey 82\nkeyup\nkey 75\nkeyup\n";

// The window as the game places the canvas in it now.
Placement PlaceNow(RealWindow& w, ScaleMode mode) {
  w.Refresh();
  return PlacePicture(kCanvasWidth, kCanvasHeight, w.ClientWidth(), w.ClientHeight(), mode);
}

// What the window must show: the canvas through the placement, on black.
std::vector<std::uint32_t> Through(const Surface& canvas, const Placement& p, int width, int height) {
  std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) * height, 0);
  PictureScaler scaler;
  scaler.Prepare(kCanvasWidth, kCanvasHeight, p);
  int top = 0, end = 0;
  scaler.Draw(canvas.Pixels.data(), 0, kCanvasHeight, reinterpret_cast<std::uint8_t*>(shown.data()),
              static_cast<std::size_t>(width) * 4, &top, &end);
  return shown;
}

// The window pixels that differ, within canvas rows [firstRow, endRow) and
// canvas columns [0, columns) (whole rows also take in the bars beside them).
int Differences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width,
                const Placement& p, int firstRow, int endRow, int columns) {
  const int height = static_cast<int>(a.size()) / std::max(width, 1);
  const int top = firstRow == 0 ? 0 : p.Y + (firstRow + 1) * p.Height / kCanvasHeight;
  const int end = endRow == kCanvasHeight ? height : p.Y + (endRow - 1) * p.Height / kCanvasHeight;
  const int right = columns == kCanvasWidth ? width : p.X + (columns - 1) * p.Width / kCanvasWidth;
  int n = 0;
  for (int y = std::max(top, 0); y < std::min(end, height); ++y)
    for (int x = 0; x < right; ++x) n += a[static_cast<std::size_t>(y) * width + x] != b[static_cast<std::size_t>(y) * width + x];
  return n;
}

// The window once it shows what it must in that region, or after 10 s.
int DifferencesOnceLike(RealWindow& w, const Surface& canvas, ScaleMode mode, int firstRow = 0,
                        int endRow = kCanvasHeight, int columns = kCanvasWidth) {
  int n = 0;
  for (int waited = 0; waited <= 10000; waited += 100) {
    const Placement p = PlaceNow(w, mode);
    n = Differences(w.WindowPixels(), Through(canvas, p, w.ClientWidth(), w.ClientHeight()), w.ClientWidth(), p,
                    firstRow, endRow, columns);
    if (n == 0) return 0;
    w.Settle(100);
  }
  return n;
}

// The middle of the canvas pixel's place in the window.
void PointAt(RealWindow& w, ScaleMode mode, int cx, int cy) {
  const Placement p = PlaceNow(w, mode);
  w.MoveToWindowPixel(p.X + static_cast<int>((2LL * cx + 1) * p.Width / (2 * kCanvasWidth)),
                      p.Y + static_cast<int>((2LL * cy + 1) * p.Height / (2 * kCanvasHeight)));
  w.Settle(60);
}

void ClickAt(RealWindow& w, ScaleMode mode, int cx, int cy) {
  PointAt(w, mode, cx, cy);
  w.ButtonDown();
  w.ButtonUp();
}

struct ModeCase {
  const char* name;
  int screenWidth, screenHeight;
  std::vector<std::string> arguments;
  int resizeWidth = 0, resizeHeight = 0;  // 0: as it opens
  bool allButtons = false;
};

ScaleMode ModeOf(const ModeCase& c) {
  for (const std::string& a : c.arguments)
    if (a.rfind("--scale=", 0) == 0) return ParseScaleMode(a.substr(8)).value_or(ScaleMode{});
  return ScaleMode{};
}

struct Target {
  const char* what;
  int x, y;
  int columns;  // the canvas columns that show the same in both (beyond: the screen's own motion)
};

// Every menu button, each screen's hot area, as the debug overlay tells
// where the pointer landed: the menu bar and the overlay's lines must be
// those of the replay.
const std::vector<Target> kTargets = {
    {"the planets button", 90, 8, 640},     {"an empty cell of the grid", 380, 150, 250},
    {"the fleets button", 160, 8, 640},     {"New Terra in the fleet list", 34, 64, 250},
    {"the research button", 230, 8, 640},   {"a field's slider", 24, 379, 250},
    {"the design button", 300, 8, 640},     {"a design", 450, 350, 250},
    {"the reports button", 363, 8, 640},    {"the events tab", 50, 37, 250},
    {"the combat button", 430, 8, 640},     {"the inactive button", 500, 8, 640},
    {"the star map button", 30, 8, 640},    {"Bellis again", 54, 214, 640},
};

class WindowModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WindowModes, TheWindowShowsTheReplaysCanvasThroughItsPlacementAndClicksLandWhereTheReplaysDo) {
  const ModeCase c = GetParam();
  const ScaleMode mode = ModeOf(c);
  RealWindow w(c.screenWidth, c.screenHeight, testing::GameStart{c.arguments, true, {}});
  ASSERT_TRUE(w.Ready()) << w.Problem();
  if (c.resizeWidth > 0) {
    w.ResizeTo(c.resizeWidth, c.resizeHeight);
    ASSERT_TRUE(w.WaitForClientSize(c.resizeWidth, c.resizeHeight)) << w.ClientWidth() << "x" << w.ClientHeight();
  }
  PointAt(w, mode, 320, 200);
  w.Keys("q u i r k");
  ClickAt(w, mode, 54, 214);
  std::string script = kDebugWord + ReplayClick(54, 214);
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(script), mode), 0) << c.name << ": Bellis chosen";
  if (!c.allButtons) return;
  for (const Target& t : kTargets) {
    ClickAt(w, mode, t.x, t.y);
    script += ReplayClick(t.x, t.y);
    EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(script), mode, 0, 38, t.columns), 0) << c.name << ": " << t.what;
  }
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(script), mode), 0) << c.name << ": the star map at the end";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowModes,
    ::testing::Values(ModeCase{"whole factor 1", 800, 600, {"--scale=1"}},
                      ModeCase{"whole factor 2", 1600, 1000, {"--scale=2"}},
                      ModeCase{"whole factor 3", 2000, 1250, {"--scale=3"}},
                      ModeCase{"resized to 1000 by 700", 1400, 900, {}, 1000, 700},
                      ModeCase{"resized to 1366 by 768", 1400, 900, {}, 1366, 768, true},
                      ModeCase{"resized to 1919 by 1079", 1920, 1080, {}, 1919, 1079},
                      ModeCase{"the whole screen", 1920, 1080, {"--fullscreen"}, 0, 0, true}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// The game's own icon, 64 pixels square, on the window.
int IconItems(RealWindow& w);

TEST(WindowModes, FullscreenKeysSwitchBothWaysWithAButtonHeldOrANameBeingTypedAndChangeNothingOfTheGame) {
  RealWindow w(1366, 768, testing::GameStart{{}, true, {}});
  ASSERT_TRUE(w.Ready()) << w.Problem();
  const ScaleMode mode{};
  w.Refresh();
  const int windowedWidth = w.ClientWidth(), windowedHeight = w.ClientHeight();
  EXPECT_EQ(IconItems(w), 2 + 64 * 64) << "the game's icon";

  // The fleets button held down while the window goes to the whole screen,
  // and let go there: the click completes.
  PointAt(w, mode, 160, 8);
  w.ButtonDown();
  w.Keys("F11");
  ASSERT_TRUE(w.WaitForClientSize(1366, 768));
  PointAt(w, mode, 160, 8);
  w.ButtonUp();
  std::string script = "move 160 8\ndown 160 8 1\nup 160 8 1\ntick 2\n";
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(script), mode), 0) << "the fleet screen, on the whole screen";

  // A name being typed: Alt+Enter is the window's, not the name's Enter, so
  // Escape still drops the typed letter.
  for (const auto& [x, y] : {std::pair{30, 8}, {54, 214}, {90, 8}, {120, 34}}) {
    ClickAt(w, mode, x, y);
    script += ReplayClick(x, y);
  }
  w.Settle(200);
  w.Keys("z alt+Return");
  ASSERT_TRUE(w.WaitForClientSize(windowedWidth, windowedHeight)) << "back in the window";
  w.Keys("Escape");
  script += "key 90\nkeyup\nkey 27\nkeyup\ntick 2\n";
  // The planet's panel; the grid beside it sparkles with the real clock.
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(script), mode, 0, 400, 280), 0) << "the name as it was, in the window";
  w.Keys("F11");
  ASSERT_TRUE(w.WaitForClientSize(1366, 768));
  w.Keys("F11");
  ASSERT_TRUE(w.WaitForClientSize(windowedWidth, windowedHeight));
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(script), mode, 0, 400, 280), 0) << "and again after two more switches";
  EXPECT_EQ(w.Close(), 0);
}

// The window's settings file in a folder of the test's own.
std::string SettingsHome(const std::string& text) {
  const std::filesystem::path home = testing::FreshFolder() / "config";
  std::filesystem::create_directories(home / "astrel");
  std::ofstream(home / "astrel" / "settings.ini") << text;
  return home.string();
}

TEST(WindowSettingsRealWindow, TheWindowOpensAsTheSettingsSayUnlessTheCommandLineSaysOtherwise) {
  const std::string home = SettingsHome("[window]\nwidth=1000\nheight=700\nx=5\ny=5\nfullscreen=true\nscale=sharp\n");
  RealWindow w(1400, 900, testing::GameStart{{"--windowed"}, true, {{"XDG_CONFIG_HOME", home}}});
  ASSERT_TRUE(w.Ready()) << w.Problem();
  EXPECT_TRUE(w.WaitForClientSize(1000, 700)) << w.ClientWidth() << "x" << w.ClientHeight();
  const ScaleMode sharp{ScaleKind::Sharp, 0};
  ClickAt(w, sharp, 54, 214);
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(ReplayClick(54, 214)), sharp), 0);
}

TEST(WindowSettingsRealWindow, ADamagedSettingsFileIsNotUsedAndTheGamePlays) {
  const std::string home = SettingsHome("[window]\nwidth=1000\nheight=\x01\x02\xff\nscale=3\n");
  RealWindow w(1600, 1000, testing::GameStart{{}, true, {{"XDG_CONFIG_HOME", home}}});
  ASSERT_TRUE(w.Ready()) << w.Problem();
  EXPECT_TRUE(w.WaitForClientSize(1280, 800)) << "the first start's size: " << w.ClientWidth() << "x"
                                              << w.ClientHeight();
  ClickAt(w, ScaleMode{}, 54, 214);
  EXPECT_EQ(DifferencesOnceLike(w, ReplayCanvas(ReplayClick(54, 214)), ScaleMode{}), 0);
}

int IconItems(RealWindow& w) {
  Display* x = XOpenDisplay(w.DisplayName().c_str());
  if (!x) return -1;
  const Atom icon = XInternAtom(x, "_NET_WM_ICON", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  int found = -1;
  if (XGetWindowProperty(x, w.Id(), icon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
      Success)
    found = static_cast<int>(items);
  if (data) XFree(data);
  XCloseDisplay(x);
  return found;
}

}  // namespace
}  // namespace astrel
