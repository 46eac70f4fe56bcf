// The folders of src/ are layers: each may include only the folders below
// it, and no two folders include each other. This reads every #include of
// src/ and names the file and line of any that reaches up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace astrel {
namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"basic", {}},
    {"state", {"basic"}},
    {"data", {"basic", "state"}},
    {"rules", {"basic", "state", "data"}},
    // The drawing operations know pixels, texts and how the data folder's
    // files are opened, nothing of the game.
    {"draw", {"basic", "state", "data"}},
    // The turn paints its progress window, and nothing else.
    {"turn", {"basic", "state", "data", "rules", "draw"}},
    // The picture generator, a build tool, paints with the drawing code.
    {"art", {"basic", "state", "data", "draw"}},
    // Saves write and read the state against the open data set, nothing more.
    {"save", {"basic", "state", "data"}},
    {"windows", {"basic", "state", "data", "rules", "turn", "draw"}},
    {"screens", {"basic", "state", "data", "rules", "turn", "draw", "windows"}},
    {"input", {"basic", "state", "data", "rules", "turn", "draw", "windows", "screens"}},
    {"shell", {"basic", "state", "data", "rules", "turn", "draw", "windows", "screens", "input", "save"}},
    // The window drives the shell's handlers; main() puts the two together.
    // It draws its own icon with the picture generator's desktop icon.
    {"platform",
     {"basic", "state", "data", "rules", "turn", "draw", "windows", "screens", "input", "shell", "save", "art"}},
};

struct Include {
  std::string File;  // relative to src/
  int Line;
  std::string Folder;   // of the including file
  std::string Target;   // folder included
};

std::vector<Include> IncludesIn(const fs::path& src, const fs::path& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  std::vector<Include> found;
  const std::string relative = fs::relative(file, src).generic_string();
  const auto slash = relative.find('/');
  const std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash);
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) found.push_back({relative, n, folder, m[1].str()});
  }
  return found;
}

std::vector<Include> AllIncludes(const fs::path& src) {
  std::vector<Include> all;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp") continue;
    for (Include& i : IncludesIn(src, entry.path())) all.push_back(std::move(i));
  }
  return all;
}

// Empty when the include keeps to the layers, else why not.
std::string Breach(const Include& i) {
  if (i.Folder.empty() || i.Folder == i.Target) return "";  // main() and a folder's own files
  const auto rule = kMayInclude.find(i.Folder);
  if (rule == kMayInclude.end()) return i.File + ": the folder " + i.Folder + " has no place among the layers";
  if (rule->second.count(i.Target) != 0) return "";
  return i.File + ":" + std::to_string(i.Line) + ": " + i.Folder + " includes " + i.Target +
         ", which it may not";
}

TEST(Layering, EveryIncludeOfTheSourcesKeepsToTheLayers) {
  const std::vector<Include> includes = AllIncludes(fs::path(ASTREL_SOURCE_DIR) / "src");
  ASSERT_GT(includes.size(), 100u) << "the sources were not found";
  for (const Include& i : includes) {
    const std::string breach = Breach(i);
    EXPECT_TRUE(breach.empty()) << breach;
  }
}

TEST(Layering, NoTwoFoldersMayIncludeEachOther) {
  for (const auto& [folder, below] : kMayInclude) {
    for (const std::string& other : below) {
      const auto back = kMayInclude.find(other);
      ASSERT_NE(back, kMayInclude.end()) << other;
      EXPECT_EQ(back->second.count(folder), 0u) << folder << " and " << other << " include each other";
    }
  }
}

// What belongs to the screens and the windows: their state in Game, the
// window and hot-area ids and the screen numbers, the message window. The
// rules and the turn take what they act on as parameters and return what
// happened; they name none of these.
const std::set<std::string> kScreenAndWindowNames = {
    "HotIndex", "PressedArea", "MouseX", "MouseY", "MouseButton", "MouseOldButton", "MouseOldX", "MouseOldY",
    "CurrentScreen", "ScreenMode", "OpenWindow", "WindowScroll", "ShowMessage", "CloseWindow", "MessageLine1",
    "MessageLine2", "InputText", "InputLength", "InputCursor", "RenameKind", "CurrentPlanet", "MapPlanet",
    "MapFleet", "LastMapPlanet", "LastMapFleet", "FleetScreenStart", "SelectedCell", "ChoiceList", "QueueInfo",
    "ListChoice", "ListScroll", "SubTypeFilter", "CanUpgradeHere", "ViewIndex", "HoverBuilding", "OrbitTimer",
    "SelectedShip", "ShipRow", "ShipSelection", "DragRow", "DragIcon", "DragLabel", "HoverShipRow",
    "FleetListScroll", "ShipListScroll", "YardListScroll", "ColonyShip", "ColonyPlanet", "ColonyButtonY",
    "SelectedDesign", "DesignRace", "HotDesign", "HotDesignRace", "HoverDesignKey", "HoverComponent",
    "DraggedComponent", "ComponentFilter", "SummaryScroll", "DesignListScroll", "DesignListMore", "SummaryMore",
    "MessageScroll", "DesignPicturePath", "ResearchHover", "ReportTab", "ReportRows", "SubTypeChoices",
    "EventScroll", "Hover", "HitList", "HitCount", "PlanetScreen", "StarMapScreen", "ResearchScreen",
    "ReportsScreen", "CombatScreen", "RenameTarget", "InputBoxX", "InputBoxY", "FleetScreen", "DesignScreen"};

// The names of the screens and windows in a file's code (its comments left
// out), each as "file:line: names X".
std::vector<std::string> ScreenNamesIn(const fs::path& src, const fs::path& file) {
  static const std::regex kWord(R"([A-Za-z_][A-Za-z0-9_]*)");
  static const std::regex kIds(R"(^(kHot[A-Z]\w*|kWindow[A-Z]\w*|k[A-Za-z]+Screen)$)");
  static const std::regex kScreenHeader(R"(^\s*#\s*include\s*"state/(window_state|hot_areas)\.hpp")");
  std::vector<std::string> found;
  const std::string relative = fs::relative(file, src).generic_string();
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    const std::string where = relative + ":" + std::to_string(n) + ": names ";
    if (std::regex_search(line, kScreenHeader)) found.push_back(where + line.substr(line.find('"')));
    const std::string code = line.substr(0, line.find("//"));
    for (auto w = std::sregex_iterator(code.begin(), code.end(), kWord); w != std::sregex_iterator(); ++w) {
      const std::string name = w->str();
      if (kScreenAndWindowNames.count(name) != 0 || std::regex_match(name, kIds)) found.push_back(where + name);
    }
  }
  return found;
}

std::vector<std::string> ScreenNamesInFolders(const fs::path& src, std::initializer_list<const char*> folders) {
  std::vector<std::string> found;
  for (const char* folder : folders) {
    if (!fs::is_directory(src / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".hpp") continue;
      for (std::string& f : ScreenNamesIn(src, entry.path())) found.push_back(std::move(f));
    }
  }
  return found;
}

TEST(Layering, TheRulesAndTheTurnNameNoScreenOrWindowState) {
  const fs::path src = fs::path(ASTREL_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src / "rules")) << "the sources were not found";
  for (const std::string& breach : ScreenNamesInFolders(src, {"rules", "turn"})) ADD_FAILURE() << breach;
}

TEST(Layering, AScreenFieldInARuleIsNamedWithItsFileAndLine) {
  const fs::path dir = fs::path(::testing::TempDir()) / "astrel_screen_names" / "src" / "turn";
  fs::create_directories(dir);
  std::ofstream(dir / "planted.cpp") << "// The ScreenMode of a comment is no breach.\n"
                                        "#include \"state/window_state.hpp\"\n"
                                        "void F(Game& g) { g.Turn = g.HotIndex; }  // kHotNone\n"
                                        "int kWindowless = kWindowMessage;\n";
  const std::vector<std::string> found = ScreenNamesInFolders(dir.parent_path(), {"rules", "turn"});
  EXPECT_EQ(found, (std::vector<std::string>{"turn/planted.cpp:2: names \"state/window_state.hpp\"",
                                             "turn/planted.cpp:3: names HotIndex",
                                             "turn/planted.cpp:4: names kWindowMessage"}));
  fs::remove_all(dir.parent_path().parent_path());
}

// Each screen's own state: its struct in state/, the member of Game that
// holds it, and the one screen folder that names it. Game holds it and the
// saves write it; no other folder names either.
struct ScreenState {
  const char* Struct;
  const char* Member;
  const char* Folder;  // under screens/
};
const ScreenState kScreenStates[] = {
    {"CombatScreenState", "CombatScreen", "combat"},
    {"DesignScreenState", "DesignScreen", "design"},
    {"FleetScreenState", "FleetScreen", "fleet"},
    {"PlanetScreenState", "PlanetScreen", "planet"},
    {"ReportsScreenState", "ReportsScreen", "reports"},
    {"ResearchScreenState", "ResearchScreen", "research"},
    {"StarMapScreenState", "StarMapScreen", "starmap"},
};

std::vector<std::string> ScreenStatesNamedOutside(const fs::path& src) {
  std::vector<std::string> found;
  for (const ScreenState& state : kScreenStates) {
    const std::regex named(std::string(R"(\b)") + state.Struct + R"(\b|(\.|->)\s*)" + state.Member + R"(\b)");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".hpp") continue;
      const std::string relative = fs::relative(entry.path(), src).generic_string();
      const std::string folder = relative.substr(0, relative.find('/'));
      if (folder == "state" || folder == "save" || relative.rfind(std::string("screens/") + state.Folder + "/", 0) == 0)
        continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        const std::string code = line.substr(0, line.find("//"));
        if (std::regex_search(code, named))
          found.push_back(relative + ":" + std::to_string(n) + ": names " + state.Struct + ", the state of screens/" +
                          state.Folder);
      }
    }
  }
  return found;
}

TEST(Layering, EachScreensStateIsNamedOnlyByItsScreen) {
  const fs::path src = fs::path(ASTREL_SOURCE_DIR) / "src";
  ASSERT_TRUE(fs::is_directory(src / "screens")) << "the sources were not found";
  for (const std::string& breach : ScreenStatesNamedOutside(src)) ADD_FAILURE() << breach;
}

TEST(Layering, AnotherFoldersUseOfAScreensStateIsNamedWithItsFileAndLine) {
  const fs::path src = fs::path(::testing::TempDir()) / "astrel_screen_states" / "src";
  fs::create_directories(src / "screens" / "combat");
  fs::create_directories(src / "screens" / "planet");
  std::ofstream(src / "screens" / "combat" / "own.cpp") << "void F(Game& g) { g.CombatScreen.MoverX = 0; }\n";
  std::ofstream(src / "screens" / "planet" / "planted.cpp") << "// g.CombatScreen in a comment is no breach\n"
                                                                "int F(const Game& g) { return g.CombatScreen.ParticleCount; }\n";
  EXPECT_EQ(ScreenStatesNamedOutside(src),
            (std::vector<std::string>{"screens/planet/planted.cpp:2: names CombatScreenState, the state of screens/combat"}));
  fs::remove_all(src.parent_path());
}

TEST(Layering, AReachUpIsNamedWithItsFileAndLine) {
  const fs::path dir = fs::path(::testing::TempDir()) / "astrel_layering" / "src" / "rules";
  fs::create_directories(dir);
  std::ofstream(dir / "planted.cpp") << "#include \"rules/economy.hpp\"\n\n#include \"screens/screen.hpp\"\n";
  const std::vector<Include> planted = AllIncludes(dir.parent_path());
  std::vector<std::string> breaches;
  for (const Include& i : planted)
    if (!Breach(i).empty()) breaches.push_back(Breach(i));
  ASSERT_EQ(breaches.size(), 1u);
  EXPECT_EQ(breaches[0], "rules/planted.cpp:3: rules includes screens, which it may not");
  fs::remove_all(dir.parent_path().parent_path());
}

}  // namespace
}  // namespace astrel
