/*
 * Checks how pictures get from bitmap files into a game's surfaces and how a surface is cleared
 * afterwards. Loading a background fills both the visible pixels and a second copy, from which
 * clearing restores the picture; without that copy, clearing gives black. Decoded backgrounds are
 * also kept by path for reuse, so the tests rewrite and delete files to show when a kept picture
 * no longer counts. Sprite sheets take a leaner route and keep their pixels alone.
 */
#include "draw/background.hpp"

#include <gtest/gtest.h>

#include "draw/bmp.hpp"
#include "draw/draw_fixtures.hpp"
#include "draw/resource_error.hpp"
#include "draw/sprite_sheets.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

using testing_draw::PatternSurface;
using testing_draw::TempFolder;

TEST(BackgroundTest, LoadTakesTheBitmapsSizeAndClearBringsItBack) {
  TempFolder folder;
  WriteBmp(folder.File("Astrel.bmp"), PatternSurface(7, 5, 0x33));
  Game g;
  g.DataDir = folder.Path();
  g.Screen.TextX = 12;
  LoadBackground(g, g.Screen, "Astrel.bmp");
  EXPECT_EQ(g.Screen.Width, 7);
  EXPECT_EQ(g.Screen.Height, 5);
  EXPECT_EQ(g.Screen.Pixels, PatternSurface(7, 5, 0x33).Pixels);
  EXPECT_EQ(g.Screen.TextX, 12);  // the text state stays

  // Spoils one pixel first, since the clear would otherwise have nothing to restore and the check
  // would pass without it.
  g.Screen.Set(3, 2, 0xFFFFFF);
  ClearSurface(g.Screen);
  EXPECT_EQ(g.Screen.Pixels, g.Screen.Background);
}

TEST(BackgroundTest, LoadingAgainGivesThePictureUntilTheFileChangesOrGoes) {
  TempFolder folder;
  WriteBmp(folder.File("Fleet.bmp"), PatternSurface(6, 4, 0x21));
  Game g;
  g.DataDir = folder.Path();
  LoadBackground(g, g.Screen, "Fleet.bmp");
  g.Screen.Set(1, 1, 0xABCDEF);
  // The drawn pixel must be gone after this load, so the kept picture can't share its pixels with
  // the screen.
  LoadBackground(g, g.Screen, "Data/Fleet.bmp");  // the same file, kept decoded
  EXPECT_EQ(g.Screen.Pixels, PatternSurface(6, 4, 0x21).Pixels);
  EXPECT_EQ(g.Screen.Background, g.Screen.Pixels);

  // The new file differs in width as well as in pattern, so a stale picture would show in both
  // checks.
  WriteBmp(folder.File("Fleet.bmp"), PatternSurface(5, 4, 0x47));
  LoadBackground(g, g.Screen, "Fleet.bmp");
  EXPECT_EQ(g.Screen.Width, 5);
  EXPECT_EQ(g.Screen.Pixels, PatternSurface(5, 4, 0x47).Pixels);

  std::filesystem::remove(folder.File("Fleet.bmp"));
  // A kept picture doesn't stand in for a deleted file. The throw comes before the surface is
  // changed, which leaves the width at 5.
  EXPECT_THROW(LoadBackground(g, g.Screen, "Fleet.bmp"), ResourceError);
  EXPECT_EQ(g.Screen.Width, 5);  // untouched
}

TEST(BackgroundTest, ClearWithoutBackgroundIsBlack) {
  Surface window = testing_draw::FilledSurface(4, 3, 0x123456);
  ClearSurface(window);
  EXPECT_EQ(window.Pixels, std::vector<std::uint32_t>(12, 0));
}

TEST(BackgroundTest, GameStylePathsNameTheSameFile) {
  Game g;
  g.DataDir = "/opt/astrel/Data";
  // A leading slash or backslash and the Data folder name are dropped before the name is joined to
  // DataDir, so all four spellings give one path. Backslashes count as separators even where the
  // platform doesn't treat them so.
  for (const char* name : {"Astrel.bmp", "Data/Astrel.bmp", "\\Data\\Astrel.bmp", "/Data/Astrel.bmp"})
    EXPECT_EQ(BackgroundPath(g, name), "/opt/astrel/Data/Astrel.bmp") << name;
  EXPECT_EQ(BackgroundPath(g, "background full.bmp"), "/opt/astrel/Data/background full.bmp");
}

TEST(BackgroundTest, MissingOrBrokenFileNamesTheFile) {
  TempFolder folder;
  // The file starts with the BMP signature but ends after five bytes, well inside the 14-byte file
  // header, so it gets past a signature check and fails on length.
  testing_draw::WriteBytes(folder.File("Broken.bmp"), {'B', 'M', 1, 2, 3});
  Game g;
  g.DataDir = folder.Path();
  for (const char* name : {"Missing.bmp", "Broken.bmp"}) {
    try {
      LoadBackground(g, g.MainBut, name);
      // Reached only if no exception came. ADD_FAILURE records it and lets the loop go on to the
      // next name.
      ADD_FAILURE() << name << " loaded";
    } catch (const ResourceError& e) {
      EXPECT_NE(std::string(e.what()).find(folder.File(name)), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(g.MainBut.Width, 0);  // untouched
}

TEST(SpriteSheetsTest, LoadsTheEightPicturesAndStopsAtTheFirstMissingOne) {
  TempFolder folder;
  const char* files[] = {"Astrel.bmp", "MainBut.bmp", "Icon16.bmp", "Icon32.bmp",
                         "Icon64.bmp", "Weapon.bmp",  "Ship1.bmp",  "Components.bmp"};
  // Each picture gets its own width, 1 to 8 in list order, so a sheet loaded from the wrong file
  // shows up as a wrong width.
  for (int i = 0; i < 8; ++i) WriteBmp(folder.File(files[i]), PatternSurface(i + 1, 2, 0));
  Game g;
  g.DataDir = folder.Path();
  LoadSpriteSheets(g);
  const Surface* sheets[] = {&g.Screen, &g.MainBut, &g.Icon16, &g.Icon32,
                             &g.Icon64, &g.Weapon,  &g.Ship1,  &g.Components};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(sheets[i]->Width, i + 1) << files[i];
  // The sheets hold their picture once: no background, no decoded copy.
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(sheets[i]->Pixels, PatternSurface(i + 1, 2, 0).Pixels) << files[i];
    EXPECT_TRUE(sheets[i]->Background.empty()) << files[i];
  }
  // Only the screen's picture goes through the background store, so one entry remains after eight
  // loads.
  EXPECT_EQ(g.Backgrounds.ByPath.size(), 1u);

  std::filesystem::remove(folder.File("Icon32.bmp"));
  // A second game is needed because g already holds all eight sheets, which would hide where
  // loading stopped. Icon16 is third in the list, hence the width of 3.
  Game h;
  h.DataDir = folder.Path();
  try {
    LoadSpriteSheets(h);
    ADD_FAILURE() << "loaded without Icon32.bmp";
  } catch (const ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Icon32.bmp"), std::string::npos) << e.what();
  }
  EXPECT_EQ(h.Icon16.Width, 3);  // the sheets before it are in
}

}  // namespace
}  // namespace astrel

namespace astrel {
namespace {

// Clearing around a rectangle leaves the rectangle as it was and gives
// every other pixel what a whole clear gives, with and without a background
// picture and for rectangles partly or wholly off the surface.
TEST(BackgroundTest, ClearingAroundARectangleMatchesAWholeClearOutsideIt) {
  // The cases include a corner, rectangles running over an edge and an empty one beyond the
  // surface. With {9, 7, 100, 100}, everything from (9, 7) to the lower right corner must stay,
  // and only the strips above and to the left are cleared.
  const Rect rects[] = {{8, 18, 632, 374}, {0, 0, 5, 5}, {-3, 2, 6, 40}, {9, 7, 100, 100}, {50, 50, 0, 0}};
  for (const bool withBackground : {false, true}) {
    for (const Rect& kept : rects) {
      Surface around = testing_draw::PatternSurface(40, 30, 7);
      // The background uses another seed than the pixels, so a restored pixel can be told from one
      // left alone.
      if (withBackground) around.Background = testing_draw::PatternSurface(40, 30, 9).Pixels;
      Surface whole = around;
      const Surface before = around;
      ClearSurfaceAround(around, kept);
      ClearSurface(whole);
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
          const std::uint32_t expected = kept.Contains(x, y) ? before.Get(x, y) : whole.Get(x, y);
          // ASSERT stops at the first wrong pixel, where EXPECT could report up to 1200 for one
          // rectangle.
          ASSERT_EQ(around.Get(x, y), expected) << x << "," << y << " background " << withBackground;
        }
      }
    }
  }
}

}  // namespace
}  // namespace astrel
