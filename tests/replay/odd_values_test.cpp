// Odd values anywhere in the data set: each is refused when the file is
// opened, or the game starts and plays with it, drawn and clicked, never
// leaving an array.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/data_file.hpp"
#include "replay/replay.hpp"
#include "support/data_rows.hpp"
#include "support/data_set.hpp"

namespace astrel {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Strings(sqlite3* db, const std::string& sql) {
  std::vector<std::string> out;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) return out;
  while (sqlite3_step(stmt) == SQLITE_ROW) out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return out;
}

// A folder with the build's pictures and a data set in which one field of
// one row holds `value`; empty when the table's own rules refuse the value.
std::string FolderWithOddValue(const std::string& table, const std::string& column, int row,
                               const std::string& value) {
  const fs::path dir = testing::DataFolder();
  sqlite3* db = nullptr;
  const std::string update = testing::SetField(table, column, value, testing::RowNumber(table, row + 1));
  bool stored = sqlite3_open((dir / "Astrel2.db").string().c_str(), &db) == SQLITE_OK &&
                sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  if (!stored) return {};
  testing::LinkShippedPictures(dir);
  return dir.string();
}

TEST(OddDataValues, AreRefusedAtOpeningOrPlayedSafely) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(ASTREL_BINARY_DIR "/Data/Astrel2.db", &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  const std::vector<std::string> tables =
      Strings(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('Fleet', 'Ship')");
  const char* values[] = {"-32768", "-1", "0", "1", "12", "99", "32767", "100000", "2.5", "'x'", "NULL"};
  std::mt19937 rng(5);
  int refused = 0, played = 0;
  for (const std::string& table : tables) {
    std::vector<std::string> columns = Strings(db, "SELECT name FROM pragma_table_info('" + table + "')");
    // A few fields of each table a run; other seeds would pick others.
    std::shuffle(columns.begin(), columns.end(), rng);
    if (columns.size() > 4) columns.resize(4);
    const int rows = std::stoi(Strings(db, "SELECT count(*) FROM \"" + table + "\"").at(0));
    for (const std::string& column : columns) {
      if (rows == 0) continue;
      const int row = std::uniform_int_distribution<int>(0, rows - 1)(rng);
      const std::string value = values[std::uniform_int_distribution<int>(0, std::size(values) - 1)(rng)];
      SCOPED_TRACE(table + "." + column + " of row " + std::to_string(row + 1) + " = " + value);
      const std::string dir = FolderWithOddValue(table, column, row, value);
      if (dir.empty()) continue;
      try {
        Replay replay(dir);
        int n = 0;
        for (const char* line : {"down 80 312", "up 80 312", "tick 2", "down 600 8", "up 600 8", "tick",
                                 "move 300 200", "tick", "endturn", "endturn", "down 74 313", "up 74 313",
                                 "tick 2", "down 540 81", "up 540 81", "tick"})
          replay.RunLine(line, ++n);
        ++played;
      } catch (const DataError&) {
        ++refused;
      }
    }
  }
  sqlite3_close(db);
  EXPECT_GT(refused, 0);
  EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace astrel
