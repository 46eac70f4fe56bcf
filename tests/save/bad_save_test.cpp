// Every kind of bad save is refused with one message that names the file
// and the field, and the game that was running goes on as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "replay/replay.hpp"
#include "save/save_error.hpp"
#include "save/save_file.hpp"
#include "save/save_fixture.hpp"
#include "save/save_nesting.hpp"
#include "shell/save_commands.hpp"
#include "state/window_state.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using nlohmann::json;

// Binary mode hands back the file's bytes unchanged, so a row that cuts or overwrites by position
// works on exactly what the save holds. A file that cannot be opened gives an empty text, not an
// error.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The stream is a temporary that ends with the statement, so the file is flushed and closed before
// the load that follows reads it. The old contents go first, so a shorter text leaves no tail of
// the save behind.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The first format after this game's own, as the refusal names it.
const std::string kForeignFormat = "SaveFormat: " + std::to_string(kSaveFormat + 1);

// One row of the table below. Kind also becomes the test's name once its punctuation is replaced,
// so two rows must not differ in punctuation alone: GoogleTest refuses duplicate names.
struct BadSave {
  const char* Kind;
  // Spoils the save's text in place; the path is the save's.
  std::function<void(const std::filesystem::path&)> Spoil;
  // Looked for as a part of the message, so it may stop in the middle of a sentence. The struct
  // keeps only the pointer: a text built at run time, such as kForeignFormat, must be defined
  // above the table and live as long as it.
  const char* Named;  // what the message must name besides the file
};

// GoogleTest finds this by its name and argument type when it describes a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadSave& bad, std::ostream* out) { *out << bad.Kind; }

// Turns a change of the parsed save into a spoiler of the file. The file stays well-formed JSON,
// so the refusal has to come from the checks on values, not from the parser. Assigning past the
// end of an array pads it with nulls: setting Ships[2001] in a shorter list makes 2002 elements.
std::function<void(const std::filesystem::path&)> Edit(std::function<void(json&)> change) {
  return [change](const std::filesystem::path& path) {
    json save = json::parse(ReadText(path));
    change(save);
    WriteText(path, save.dump());
  };
}

// A value nested `depth` levels deep: arrays inside arrays, one number at
// the bottom.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

// The save with one value's text put in place of another's, for values
// that no JSON library builds (a number beyond 2^64, nesting a library's
// own writer would recurse through).
std::function<void(const std::filesystem::path&)> Replace(std::string field, std::function<std::string()> value) {
  // Both arguments are captured by value because the table keeps the function long after Replace
  // has returned. The ASSERT inside leaves this lambda only; the test that called it runs on with
  // an unspoilt save.
  return [field, value](const std::filesystem::path& path) {
    std::string t = ReadText(path);
    // The quotes and the colon keep the search from stopping at a longer name that contains this
    // one. It relies on the save being written with no space before or after the colon, and takes
    // the first such key at whatever depth.
    const std::string key = "\"" + field + "\":";
    const std::size_t at = t.find(key);
    ASSERT_NE(at, std::string::npos) << field;
    const std::size_t from = at + key.size();
    // The value is taken to end at the next comma or closing brace, which holds for a plain
    // number: in "PlanetCount":100,"X" it cuts out 100. A list, or a text with a comma in it,
    // would be cut in its middle.
    const std::size_t to = t.find_first_of(",}", from);
    t.replace(from, to - from, value());
    WriteText(path, t);
  };
}

// Paths in the messages join member names and indexes from 0 with slashes, so Ships/1/InUse
// belongs to the second element. In the row damaged before it nests too deep, the stray 2 is byte
// 20 counting from 1, ahead of the deep brackets, so the damage is what gets reported.
const BadSave kBadSaves[] = {
    {"missing", [](const auto& p) { std::filesystem::remove(p); }, "no such save"},
    {"empty", [](const auto& p) { WriteText(p, ""); }, "is empty"},
    {"truncated", [](const auto& p) { const std::string t = ReadText(p); WriteText(p, t.substr(0, t.size() / 2)); },
     "cut short"},
    {"damaged",
     [](const auto& p) {
       // Byte 1 is a control character, which JSON allows neither inside a text nor between
       // values, so the save breaks wherever its third happens to fall. Forty bytes replace forty,
       // so the length stays and the file does not pass for a truncated one.
       std::string t = ReadText(p);
       t.replace(t.size() / 3, 40, std::string(40, '\x01'));
       WriteText(p, t);
     },
     "damaged"},
    {"a folder", [](const auto& p) { std::filesystem::remove(p); std::filesystem::create_directory(p); },
     "is a directory, not a regular file"},
    {"a pipe", [](const auto& p) { std::filesystem::remove(p); ::mkfifo(p.c_str(), 0600); }, "is a FIFO, not a regular file"},
    {"not a save", [](const auto& p) { WriteText(p, "[1, 2, 3]"); }, "a save was expected"},
    {"no format", Edit([](json& s) { s.erase("SaveFormat"); }), "SaveFormat: is missing"},
    {"foreign format", Edit([](json& s) { s["SaveFormat"] = kSaveFormat + 1; }), kForeignFormat.c_str()},
    {"format before the first", Edit([](json& s) { s["SaveFormat"] = 0; }), "SaveFormat: 0"},
    {"other data set", Edit([](json& s) { s["DataSet"] = "fnv1a64:0123456789abcdef"; }), "DataSet: "},
    {"missing member", Edit([](json& s) { s.erase("Ships"); }), "Ships: is missing"},
    {"missing field", Edit([](json& s) { s["Fleets"][1].erase("Owner"); }), "Fleets/1/Owner: is missing"},
    {"wrong type", Edit([](json& s) { s["Turn"] = "soon"; }), "Turn: a whole number was expected"},
    {"fraction for a whole number", Edit([](json& s) { s["Turn"] = 1.5; }), "Turn: a whole number was expected"},
    {"number for a Boolean", Edit([](json& s) { s["Ships"][1]["InUse"] = 1; }), "Ships/1/InUse: true or false"},
    {"beyond its type", Edit([](json& s) { s["Turn"] = 40000; }), "Turn: 40000 is outside -32768..32767"},
    {"beyond any number", Edit([](json& s) { s["Random"] = 18446744073709551615ULL; }), "Random: 18446744073709551615"},
    {"fleet outside its array", Edit([](json& s) { s["Ships"][16]["Fleet"] = 401; }), "Ships/16/Fleet: 401 is outside 0..400"},
    {"negative index", Edit([](json& s) { s["PlanetBuildings"][2]["GridX"] = -1; }), "PlanetBuildings/2/GridX: -1"},
    {"planet off the map", Edit([](json& s) { s["Fleets"][1]["Position"] = s["PlanetCount"].get<int>() + 1; }),
     "Fleets/1/Position"},
    {"building the data set lacks",
     Edit([](json& s) { s["PlanetBuildings"][1]["BuildingId"] = s["BuildingCount"].get<int>() + 1; }),
     "PlanetBuildings/1/BuildingId"},
    {"grid cell beyond the slots", Edit([](json& s) { s["Planets"][1]["BuildingGrid"][3][4] = 1001; }),
     "Planets/1/BuildingGrid/3/4: 1001"},
    {"screen that is none", Edit([](json& s) { s["CurrentScreen"] = 9; }), "CurrentScreen: 9 is outside 1..7"},
    {"array too short", Edit([](json& s) { s["Races"][1]["TechLevel"].erase(5); }),
     "Races/1/TechLevel: an array of 6 elements"},
    {"more records than slots", Edit([](json& s) { while (s["Races"].size() < 6) s["Races"].push_back(s["Races"][1]); }),
     "Races: an array of at most 5 elements was expected, not 6"},
    {"more ships than slots", Edit([](json& s) { s["Ships"][2001] = s["Ships"][1]; }),
     "Ships: an array of at most 2001 elements was expected, not 2002"},
    {"free slot for a number", Edit([](json& s) { s["Races"][1]["TechLevel"][2] = nullptr; }),
     "Races/1/TechLevel/2: a whole number was expected, not null"},
    {"planet left free", Edit([](json& s) { s["Planets"][3] = nullptr; }),
     "Planets/3/Environment/0: 0 is no environment of the data set"},
    {"environment the data set lacks", Edit([](json& s) { s["Planets"][2]["Environment"][0] = 99; }),
     "Planets/2/Environment/0: 99 is no environment of the data set"},
    {"building slot left free", Edit([](json& s) { s["PlanetBuildings"][1] = nullptr; }),
     "PlanetBuildings/1/BuildingId: 0 is no building of the data set (1..19), and the grid of planet"},
    {"slot in use with no building", Edit([](json& s) { s["PlanetBuildings"][4]["BuildingId"] = 0; }),
     "PlanetBuildings/4/BuildingId: 0 is no building"},
    {"race left free", Edit([](json& s) { s["Races"][1] = nullptr; }), "Races/1/RaceId: 0 is no race of the data set"},
    {"race cut off the end", Edit([](json& s) { s["Races"].erase(2); }), "Races/2/RaceId: 0 is no race of the data set"},
    {"free slot for a text", Edit([](json& s) { s["ValidationMessages"][3] = nullptr; }),
     "ValidationMessages/3: a text was expected"},
    {"array for a record", Edit([](json& s) { s["Races"][1] = json::array(); }), "Races/1: an object was expected"},
    {"name too long", Edit([](json& s) { s["Planets"][1]["Name"] = std::string(26, 'x'); }),
     "Planets/1/Name: a text of at most 25"},
    {"number for a name", Edit([](json& s) { s["Fleets"][1]["Name"] = 7; }), "Fleets/1/Name: a text was expected"},
    {"planets and their count apart", Edit([](json& s) { s["PlanetCount"] = s["PlanetCount"].get<int>() + 1; }),
     "Planets: a list of PlanetCount + 1"},
    {"buildings of another data set", Edit([](json& s) { s["BuildingCount"] = 3; }), "BuildingCount: 3 where"},
    {"per-race list too short", Edit([](json& s) { s["BuildingAvailable"][2].erase(0); }), "BuildingAvailable/2"},
    {"screen list of a wrong length", Edit([](json& s) { s["FleetScreen"]["ShipSelection"] = json::array({0, 0}); }),
     "FleetScreen/ShipSelection: a list of 0 or 33"},
    {"order count beyond the queue",
     Edit([](json& s) {
       // All six fields are given, so no missing one can be reported in place of Kind. InUse is
       // false and the refusal is still expected: the range holds for an order that is not in use
       // too.
       s["ShipyardQueue"][0] = {{"InUse", false}, {"Owner", 0}, {"Shipyard", 0}, {"Kind", 5}, {"Design", 0}, {"Progress", 0}};
     }),
     "ShipyardQueue/0/Kind"},
    {"picture outside the Data folder",
     Edit([](json& s) { s["ShipDesigns"][1][1]["BackGround"] = "../../etc/passwd"; }),
     "ShipDesigns/1/1/BackGround"},
    {"data row changed", Edit([](json& s) { s["RaceRow"]["Research"] = 0; }),
     "RaceRow/Research: 0 where the data set's row 1 holds 110"},
    {"data row the data set lacks", Edit([](json& s) { s["BuildingRow"]["ID"] = 999; }), "BuildingRow/ID"},
    {"hull beyond the data set's range", Edit([](json& s) { s["ShipSizes"][2]["Graphic"] = 64; }),
     "ShipSizes/2/Graphic: 64 is outside the data set's range 0..63"},
    {"template beyond the data set's range", Edit([](json& s) { s["ShipTemplates"][1][1]["SlotLineType"][3] = 4; }),
     "ShipTemplates/1/1/SlotLineType/3: 4"},
    {"planet count as a text", Edit([](json& s) { s["PlanetCount"] = "100"; }),
     "PlanetCount: a whole number from 0 to 1000 was expected, not \"100\""},
    {"planet count beyond any number", Replace("PlanetCount", [] { return "18446744073709551616"; }),
     "PlanetCount: a whole number from 0 to 1000 was expected"},
    {"planet count missing", Edit([](json& s) { s.erase("PlanetCount"); }), "PlanetCount: is missing"},
    {"a long text quoted short", Edit([](json& s) { s["Fleets"][1]["Name"] = std::string(5000, 'x') + "\u0101"; }),
     "Fleets/1/Name: the text \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" holds"},
    {"an array for a number quoted by its kind", Edit([](json& s) { s["Turn"] = json::array({1, 2, 3}); }),
     "Turn: a whole number was expected, not an array"},
    {"format nested a thousand deep", [](const auto& p) { WriteText(p, "{\"SaveFormat\": " + Nested(1000) + "}"); },
     "its values nest deeper than"},
    {"format nested 10^5 deep", [](const auto& p) { WriteText(p, "{\"SaveFormat\": " + Nested(100000) + "}"); },
     "its values nest deeper than"},
    {"format nested 10^6 deep", [](const auto& p) { WriteText(p, "{\"SaveFormat\": " + Nested(1000000) + "}"); },
     "its values nest deeper than"},
    {"damaged before it nests too deep",
     [](const auto& p) { WriteText(p, "{\"SaveFormat\": [[1 2" + Nested(100000) + "]]}"); }, "damaged or cut short (no JSON at byte 20)"},
    {"turn nested 10^5 deep", Replace("Turn", [] { return Nested(100000); }), "its values nest deeper than"},
    {"objects nested 10^6 deep",
     Replace("Turn",
             [] {
               // Objects here, where the other deep rows use arrays, so both kinds of bracket are
               // counted. Each opening has its closing brace, about six million bytes in all,
               // which leaves the depth as the only thing wrong with the text.
               std::string t;
               for (int i = 0; i < 1000000; ++i) t += "{\"a\":";
               return t + "1" + std::string(1000000, '}');
             }),
     "its values nest deeper than"},
    {"brackets inside a text are no nesting", Edit([](json& s) { s["Fleets"][1]["Name"] = std::string(30, '['); }),
     "Fleets/1/Name: a text of at most"},
    {"picture the Data folder lacks", Edit([](json& s) { s["DesignScreen"]["DesignPicturePath"] = "Nowhere.bmp"; }),
     "DesignScreen/DesignPicturePath"},
};

// The save folder fixture is a GoogleTest fixture already, so the parameter comes from the bare
// interface; TestWithParam would bring in a second Test base.
class BadSaveTest : public testing::SaveFolderTest, public ::testing::WithParamInterface<BadSave> {};

// What a refusal may change: the message window that tells of it.
json WithoutTheMessage(const Game& g) {
  json dump = DumpGame(g);
  // Erasing a key that is absent does nothing. If one of these fields is renamed in the dump, its
  // new name stays in and the comparison in the test fails, so the list has to follow the dump.
  for (const char* shown : {"OpenWindow", "MessageLine1", "MessageLine2", "WindowScroll"}) dump.erase(shown);
  return dump;
}

// The row's spoiler gets a real save of the shipped game, not a handmade one, so the one fault it
// puts in is the one the message has to name.
TEST_P(BadSaveTest, IsRefusedNamingFileAndFieldAndTheGameGoesOn) {
  const BadSave& bad = GetParam();
  Replay replay(ASTREL_BINARY_DIR "/Data");
  Game& g = replay.GameState();
  std::filesystem::create_directories(Saves());
  const std::filesystem::path path = Saves() / "spoilt.json";
  SaveGameToFile(g, path.string());
  bad.Spoil(path);
  // The running game has moved on since.
  EndOfTurn(g);
  // Taken after the turn has ended, so the running game differs from the one in the file. A load
  // that copied even some values before refusing would then show up as a difference.
  const json before = WithoutTheMessage(g);

  // The refusal comes back through the game's message window, not as an exception. For the pipe
  // row the kind of file must be settled before any plain open for reading, which would wait for a
  // writer and hang the test.
  LoadAndTell(g, path.string());

  EXPECT_EQ(g.OpenWindow, kWindowMessage);
  EXPECT_EQ(g.MessageLine1, "Game not loaded");
  // The window names the file without its folder.
  EXPECT_TRUE(g.MessageLine2.starts_with("spoilt.json: ")) << g.MessageLine2;
  EXPECT_NE(g.MessageLine2.find(bad.Named), std::string::npos) << g.MessageLine2;
  // Covers the whole dump apart from the message's own fields, so a list resized or a single field
  // overwritten on the way to the refusal counts as a failure.
  EXPECT_EQ(WithoutTheMessage(g), before);
  // And it plays on.
  EndOfTurn(g);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadSaveTest, ::testing::ValuesIn(kBadSaves),
                         [](const ::testing::TestParamInfo<BadSave>& info) {
                           // GoogleTest takes only letters, digits and underscores in these names,
                           // so "format nested 10^5 deep" becomes format_nested_10_5_deep.
                           std::string name;
                           for (const char* c = info.param.Kind; *c != '\0'; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// The deepest nesting of a text, outside its strings.
int NestingOf(const std::string& text) {
  // Raises the limit until the scan finds nothing beyond it, for a result of 0 means the text
  // fits. For [[1]] the limits 0 and 1 are exceeded and 2 is not, so the nesting is 2.
  int deepest = 0;
  while (NestedTooDeepAt(text, deepest)) ++deepest;
  return deepest;
}

TEST(BadSave, TheNestingAllowedIsThatOfTheFullestSave) {
  auto g = testing::StartShippedGame();
  for (int turn = 0; turn < 3; ++turn) EndOfTurn(*g);
  // The limit is worked out from the game, and the next line measures it on the text really
  // written. Too low a limit would refuse the game's own saves, so a new level in the save format
  // has to show in both.
  const int deepest = SaveNesting(*g);
  EXPECT_EQ(NestingOf(SaveToJson(*g).dump()), deepest);
  // Brackets in a text do not count. The text also holds an escaped quote followed by one more
  // bracket: a scan that took that quote for the end of the text would count the bracket and come
  // out one too deep.
  EXPECT_EQ(NestingOf(std::string(deepest, '[') + "\"[[[\\\"[\"" + std::string(deepest, ']')), deepest);
  // The result is the position, counted from 1, of the bracket that goes too deep. The brace is
  // level 1, the bracket at 7 is level 2, and the one at 8 opens level 3, past the limit of 2.
  EXPECT_EQ(NestedTooDeepAt("{\"a\": [[1]]}", 2), 8u);
}

TEST(BadSave, AValueNestedDeepInMemoryIsRefusedByItsKind) {
  auto g = testing::StartShippedGame();
  json save = SaveToJson(*g);
  json deep = 1;
  for (int i = 0; i < 100000; ++i) {
    json outer = json::array();
    // Moved, not copied: a copy would duplicate the whole nest at each of the 100000 steps.
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  // Set in memory, the nest never passes the depth check made on a file's text. The reader itself
  // has to cope, and it names the value as an array because writing it out for the message would
  // recurse through every level.
  save["Turn"] = std::move(deep);
  auto fresh = testing::FreshGameLike(*g);
  try {
    LoadFromJson(save, *fresh);
    // FAIL leaves the test at once; it is reached only when the load did not throw.
    FAIL() << "read a nested turn";
  } catch (const SaveError& e) {
    // Compared whole, with no file name in front, since LoadFromJson is given no path to name.
    EXPECT_EQ(std::string(e.what()), "Turn: a whole number was expected, not an array");
  }
}

TEST(BadSave, AGameWithoutItsDataSetOpenReadsNoSave) {
  auto g = testing::StartShippedGame();
  // A Game as constructed, with no data set opened, unlike the fresh games the other tests read
  // into. The save itself is good, so the refusal can only be about the game it is read into.
  Game blank;
  try {
    LoadFromJson(SaveToJson(*g), blank);
    FAIL() << "read with no data set";
  } catch (const SaveError& e) {
    EXPECT_NE(std::string(e.what()).find("data set"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace astrel
