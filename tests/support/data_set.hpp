#pragma once
// Data files for the tests: the shipped data set's SQL, optionally followed by
// a few statements that break it, written into a fresh folder of its own,
// with the build's pictures beside it when the test starts a game.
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

// The build's pictures linked into `folder`, all but the one named `leaveOut`.
inline void LinkShippedPictures(const std::filesystem::path& folder, const std::string& leaveOut = "") {
  for (const auto& entry : std::filesystem::directory_iterator(ASTREL_BINARY_DIR "/Data")) {
    if (entry.path().extension() == ".bmp" && entry.path().filename() != leaveOut)
      std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
  }
}

// DataFolder(change) with the build's pictures beside the data file.
inline std::string DataFolderWithPictures(const std::string& change, const std::string& leaveOut = "") {
  const std::string folder = DataFolder(change);
  LinkShippedPictures(folder, leaveOut);
  return folder;
}

}  // namespace astrel::testing
