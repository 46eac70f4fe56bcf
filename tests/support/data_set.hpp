#pragma once
// Data files for the tests: the shipped data set's SQL, optionally followed by
// a few statements that break it, written into a fresh folder of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace astrel::testing {

inline std::string ShippedSql() {
  std::ifstream in(ASTREL_SOURCE_DIR "/assets/astrel2.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A folder named after the running test; emptied first.
inline std::filesystem::path FreshFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "_" + info->name() : "outside_a_test";
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const auto dir = std::filesystem::temp_directory_path() /
                   ("astrel_data_" + std::to_string(::getpid()) + "_" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The columns of a Buildings row in stored order, for tests that add building types.
inline constexpr const char* kBuildingColumns =
    "INSERT INTO Buildings (ID, Name, Type, Cost, Maintenance, Pop, BuildSlot, Growth, Gold, "
    "GoldPer, Research, ResearchPop, Intelligence, IntelligencePop, Prod, ProdPop, Graphic, "
    "Description1, Description2, Description3, Description4, Description5, CanBuild, "
    "CanUpgrade, UniqueAstrel, \"Unique\", DefType, DefSubType, DefSize, DefHits, ShipLimit, "
    "Orbital, Power, PowerProd, Colony, Pollution, MaxTasks) VALUES ";

// Writes dir/Astrel2.db from the shipped SQL followed by `change`; returns dir.
inline std::string DataFolder(const std::string& change = "") {
  const auto dir = FreshFolder();
  const std::string file = (dir / "Astrel2.db").string();
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // A scratch file: no waiting for the disk.
  const std::string sql = "PRAGMA synchronous = OFF;\n" + ShippedSql() + "\n" + change;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
  return dir.string();
}

}  // namespace astrel::testing
