// Texts that are no UTF-8 in every kind of text field: the dump is valid
// JSON, and every text reads back to the bytes the game held.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "data/game_text.hpp"
#include "data/schema.hpp"
#include "replay/state_dump.hpp"
#include "rules/new_game.hpp"
#include "state/game.hpp"
#include "support/d_shipped_game.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"
#include "turn/end_of_turn.hpp"

namespace astrel {
namespace {

using nlohmann::json;

std::string EveryByte() {
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  return bytes;
}

// The text of every text field of every table: stray bytes, a lone lead
// byte, and a two-byte letter that the width of a name cuts in half.
std::string NoUtf8InAnyText() {
  std::string sql;
  for (const auto& table : data::Tables()) {
    for (const auto& field : table.Fields) {
      if (field.Kind != data::FieldKind::Text) continue;
      const bool picture = field.Name == "BackGround" || field.Name == "Background";
      // 'hull' FF E9 C3: a picture name keeps to plain file-name bytes.
      const std::string value = picture ? "CAST(X'68756C6CFFE9C3' AS TEXT)"
                                        : "CAST(X'FFFF' AS TEXT) || '" + std::string(23, 'a') + "' || CAST(X'C3A980FE' AS TEXT)";
      sql += testing::SetField(table.Name, field.Name, value, testing::EveryRow());
    }
  }
  return sql;
}

// Every string in the dump reads back, and dumps again to itself.
void ExpectEveryTextReadsBack(const json& node, const std::string& where) {
  if (node.is_string()) {
    const std::string bytes = ReadDumpText(node);
    EXPECT_EQ(DumpText(bytes), node) << where;
  } else if (node.is_object()) {
    for (const auto& [key, value] : node.items()) ExpectEveryTextReadsBack(value, where + "." + key);
  } else if (node.is_array()) {
    for (std::size_t i = 0; i < node.size(); ++i) ExpectEveryTextReadsBack(node[i], where + "[" + std::to_string(i) + "]");
  }
}

TEST(DumpText, TextsThatAreNoUtf8DumpAsValidJsonAndReadBackToTheSameBytes) {
  const std::string folder = testing::DataFolder(NoUtf8InAnyText());
  auto game = testing::NewGameRecords(folder);
  Game& g = *game;
  for (int turn = 0; turn < 3; ++turn) EndOfTurn(g);
  // The game's own texts and the player's typing.
  g.MessageLine1 = EveryByte();
  g.InputText = "\xFF\xFE typed \xE9";
  g.FleetScreen.DragLabel = std::string(1, '\0') + "\x80\xC3";
  g.ValidationMessages[1] = "\xC3";

  const json dump = DumpGame(g);
  const std::string text = dump.dump();  // throws for text that is no UTF-8
  const json read = json::parse(text);
  ExpectEveryTextReadsBack(read, "dump");

  EXPECT_EQ(ReadDumpText(read["MessageLine1"]), EveryByte());
  EXPECT_EQ(ReadDumpText(read["InputText"]), g.InputText);
  EXPECT_EQ(ReadDumpText(read["FleetScreen"]["DragLabel"]), g.FleetScreen.DragLabel);
  EXPECT_EQ(ReadDumpText(read["ValidationMessages"][1]), "\xC3");
  const std::string name = ReadDumpText(read["Planets"][1]["Name"]);
  EXPECT_EQ(name, g.Planets[1].Name.Stored());
  EXPECT_EQ(name, "\xFF\xFF" + std::string(23, 'a')) << "cut at its 25 characters";
  EXPECT_EQ(ReadDumpText(read["Planets"][2]["Name"]).size(), 25u);
  EXPECT_EQ(ReadDumpText(read["ResearchProjects"][1]["Description"][1]), g.ResearchProjects[1].Description[1].Stored());
  EXPECT_EQ(ReadDumpText(read["ShipSizes"][1]["Background"]), g.ShipSizes[1].Background.Stored());
  EXPECT_EQ(ReadDumpText(read["Races"][1]["Name"]), g.Races[1].Name.Stored());
}

TEST(DumpText, GameTextAndUtf8AreOneToOne) {
  const std::string bytes = EveryByte();
  const std::string utf8 = GameTextToUtf8(bytes);
  EXPECT_EQ(utf8.size(), 128u + 2 * 128u);
  EXPECT_EQ(GameTextFromUtf8(utf8), bytes);
  EXPECT_EQ(GameTextToUtf8("\xE9"), "\xC3\xA9");
  EXPECT_EQ(GameTextFromUtf8("\xC3\xA9"), "\xE9");
}

TEST(DumpText, ReadingBackRefusesWhatNoGameTextHolds) {
  for (const json& bad : {json(12), json(nullptr), json::array(), json("\xE2\x82\xAC"), json("\xF0\x9F\x9A\x80")}) {
    EXPECT_THROW(ReadDumpText(bad), DumpError) << bad.dump(-1, ' ', true);
  }
  // Overlong forms and lone bytes are no UTF-8 at all.
  for (const char* bad : {"\xC0\xA9", "\xC1\xBF", "\xC3", "\xA9", "a\xC3z"}) EXPECT_FALSE(GameTextFromUtf8(bad)) << bad;
}

}  // namespace
}  // namespace astrel
