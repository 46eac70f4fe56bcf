// The replay tool as a player of scripts: its exit codes, its messages and
// what it writes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "draw/bmp.hpp"
#include "state/surface.hpp"
#include "support/process_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  // The tool's own exit code, or -1 when it did not exit by itself, for example when a signal
  // ended it.
  int status;
  std::string output;
};

fs::path TempFolder() {
  // Static, so every test in this process shares one folder, and each run overwrites the
  // script.txt of the run before.
  static const astrel::testing::ProcessFolder folder("astrel-replay");
  return folder.Path();
}

ToolRun Replay(const std::string& script, const std::string& extraArgs = "") {
  const fs::path file = TempFolder() / "script.txt";
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the tool opens it.
  std::ofstream(file) << script;
  // The script path is quoted here, but extraArgs goes to the shell as it is, so a caller quotes
  // its own paths. Error output joins the same pipe, which lets tests search for messages.
  const std::string command = std::string(ASTREL_BINARY_DIR) + "/astrel-replay " + extraArgs + " '" +
                              file.string() + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string text;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
  // Reading to the end comes first; pclose then waits for the tool and returns a wait status,
  // which still has to be decoded.
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text};
}

TEST(ReplayTool, AMalformedLineStopsTheScriptNamingTheLine) {
  const struct {
    const char* script;
    const char* says;
  } cases[] = {
      {"tick\nwarp 1 2\n", "line 2: unknown command 'warp'"},
      {"# a comment\nmove 10\n", "line 2:"},
      {"down 10 x\n", "line 1: 'x' is not a whole number"},
      {"down 1 2 3\n", "line 1: a button is 1, 2 or 4"},
      {"key 65 hyper\n", "line 1: unknown key modifier"},
  };
  for (const auto& c : cases) {
    const ToolRun run = Replay(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST(ReplayTool, WritesTheCanvasAndADumpKeyedByTheGamesNames) {
  const fs::path dir = TempFolder();
  const std::string shot = (dir / "shot.bmp").string();
  const std::string dump = (dir / "dump.json").string();
  const ToolRun run = Replay("clock 3600\nmove 300 200\ntick 3\nshot " + shot + "\ndump " + dump + "\n");
  // Stops here on failure, since the picture and the dump are read next.
  ASSERT_EQ(run.status, 0) << run.output;
  astrel::Surface canvas;
  std::string error;
  ASSERT_TRUE(astrel::ReadBmp(shot, canvas, &error)) << error;
  EXPECT_EQ(canvas.Width, 640);
  EXPECT_EQ(canvas.Height, 400);
  const auto state = nlohmann::json::parse(std::ifstream(dump));
  for (const char* key : {"Turn", "Planets", "PlanetBuildings", "Races", "Fleets", "Ships", "ShipDesigns",
                          "ShipTemplates", "ShipSizes", "ResearchProjects", "JournalEntries", "ShipyardQueue",
                          "CurrentScreen", "MapPlanet"})
    EXPECT_TRUE(state.contains(key)) << key;
  // These values follow from the script: "tick 3" gives 3 ticks, "move 300 200" gives MouseX 300,
  // and with no endturn the turn stays 1.
  EXPECT_EQ(state["TickCount"], 3);
  EXPECT_EQ(state["MouseX"], 300);
  EXPECT_EQ(state["Turn"], 1);
  // Sizes include the element at index 0, so a grid numbered 1 to 11 dumps as 12 entries.
  EXPECT_EQ(state["Planets"][1]["BuildingGrid"].size(), 12u);
  EXPECT_EQ(state["ShipDesigns"].size(), 5u);
  EXPECT_EQ(state["ShipDesigns"][1].size(), 13u);
}

TEST(ReplayTool, AMissingBitmapEndsWithOneMessageNamingTheFile) {
  const fs::path empty = TempFolder() / "no-pictures";
  fs::create_directories(empty);
  const ToolRun run = Replay("tick\n", "--data '" + empty.string() + "'");
  // Missing data exits with 1, which keeps it apart from the 2 of a malformed script.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Astrel.bmp"), std::string::npos) << run.output;
}

}  // namespace
