#pragma once
// The open data file: one SQLite connection, read-only and immutable, with
// one cursor per table whose statements are prepared once at opening.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basic/types.hpp"
#include "data/schema.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace astrel {

class DataFile;

namespace data {

// The fields of one fetched row, read in the table's field order (Next*)
// or by name (*Of). Conversion failures throw DataError naming the file,
// table, row and field.
class RowReader {
 public:
  // The row is position + 1 (byKey false) or the row with ID key (byKey true).
  RowReader(const DataFile& file, const TableSpec& table, sqlite3_stmt* row, bool byKey, long long place);

  Integer NextInteger();
  Long NextLong();
  Single NextSingle();
  bool NextBoolean();
  // As stored; valid until the next fetch from the same table. The record's
  // width cuts and pads it.
  std::string_view NextText();

  Integer IntegerOf(const std::string& field) const;
  Long LongOf(const std::string& field) const;

  // Refuses the row's value of a field: throws DataError with its place.
  [[noreturn]] void Refuse(const std::string& field, const std::string& what) const;
  // Reads every field once, so that a value that cannot be converted is found now.
  void ReadAll();

 private:
  int Claim(FieldKind kind);
  int IndexOf(const std::string& field) const;
  Integer IntegerAt(int column) const;
  Long LongAt(int column) const;
  double Number(int column) const;
  [[noreturn]] void Fail(int column, const std::string& what) const;

  const DataFile& file_;
  const TableSpec& table_;
  sqlite3_stmt* row_;
  bool byKey_;
  long long place_;
  int next_ = 0;
};

}  // namespace data

class DataFile {
 public:
  // Opens path read-only; throws DataError for a missing or broken file,
  // table or field.
  explicit DataFile(std::string path);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  const std::string& Path() const { return path_; }
  int RowCount(data::TableId table) const;
  bool HasTable(data::TableId table) const;

  // Position k: the first row, then k rows forward (k = 0 is row 1).
  data::RowReader ReadPosition(data::TableId table, int k);
  // The first row whose ID equals id.
  data::RowReader ReadKey(data::TableId table, int id);

  // Rows fetched from the database since opening (or the last reset).
  long Reads() const { return reads_; }
  void ResetReads() { reads_ = 0; }

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  struct Cursor {
    bool Present = false;
    std::vector<std::int64_t> RowIds;  // stored order
    sqlite3_stmt* ByRowId = nullptr;
    sqlite3_stmt* ByKey = nullptr;
  };

  void Release();
  void OpenCursor(const data::TableSpec& table);
  std::vector<std::string> ColumnsOf(const std::string& table) const;
  sqlite3_stmt* Prepare(const std::string& sql) const;
  data::RowReader Fetch(const data::TableSpec& table, sqlite3_stmt* stmt, bool byKey, long long place);

  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<Cursor> cursors_;
  long reads_ = 0;
};

}  // namespace astrel
