#pragma once
// The open data file. It is read once, whole, as a regular file, and SQLite
// is opened: every table's rows are kept in memory as SQLite gave them, so a
// row fetched later is found by position or key without stepping SQLite.
// Values are still converted (and refused) field by field as they are read.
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

struct DecodedRows;

// One field of a stored row as SQLite held it: its storage class, the number,
// and the text where the field is read as text or holds no number.
struct StoredValue {
  int Type = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
  std::int64_t Whole = 0;
  double Real = 0;
  std::string Text;
};
using StoredRow = std::vector<StoredValue>;  // the table's fields in order

// The fields of one fetched row, read in the table's field order (Next*)
// or by name (*Of). Conversion failures throw DataError naming the file,
// table, row and field.
class RowReader {
 public:
  // The row is position + 1 (byKey false) or the row with ID key (byKey true).
  RowReader(const DataFile& file, const TableSpec& table, const StoredRow& row, bool byKey, long long place);

  Integer NextInteger();
  Long NextLong();
  Single NextSingle();
  bool NextBoolean();
  // As stored; valid while the file is open. The record's width cuts and
  // pads it.
  std::string_view NextText();

  Integer IntegerOf(const std::string& field) const;
  Long LongOf(const std::string& field) const;
  // The field's value converted as its kind reads it (a Boolean as 0 or 1).
  double ValueOf(const std::string& field) const;
  // The field's number as stored, before any conversion.
  double StoredNumberOf(const std::string& field) const;
  // The text of a text field, as stored.
  std::string_view TextOf(const std::string& field) const;

  // Refuses the row's value of a field: throws DataError with its place.
  [[noreturn]] void Refuse(const std::string& field, const std::string& what) const;
  // Reads every field once, so that a value that cannot be converted is found now.
  void ReadAll();

 private:
  int Claim(FieldKind kind);
  int IndexOf(const std::string& field) const;
  Integer IntegerAt(int column) const;
  Long LongAt(int column) const;
  Single SingleAt(int column) const;
  double Number(int column) const;
  [[noreturn]] void Fail(int column, const std::string& what) const;

  const DataFile& file_;
  const TableSpec& table_;
  const StoredRow& row_;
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
  // "fnv1a64:" and sixteen hexadecimal digits of the file's bytes as they
  // were read: which data set this is.
  const std::string& Identity() const { return identity_; }
  int RowCount(data::TableId table) const;
  bool HasTable(data::TableId table) const;

  // Position k: the first row, then k rows forward (k = 0 is row 1).
  data::RowReader ReadPosition(data::TableId table, int k);
  // The first row whose ID equals id.
  data::RowReader ReadKey(data::TableId table, int id);

  // The same fetches, giving the stored position of the row (counted as a
  // read, failing with the same messages) for a caller that keeps the row
  // decoded; RowAt then reads a position found this way without fetching.
  int FetchPosition(data::TableId table, int k);
  int FetchKey(data::TableId table, int id);
  data::RowReader RowAt(data::TableId table, int position) const;
  data::RowReader KeyedRowAt(data::TableId table, int position, int id) const;  // named by its ID

  // The rows decoded so far, kept with the file.
  data::DecodedRows& Decoded();

  // Rows fetched from the table store since opening (or the last reset).
  long Reads() const { return reads_; }
  void ResetReads() { reads_ = 0; }

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  struct Key {
    std::int64_t Id;
    int Position;  // the first row, in stored order, whose ID matches
  };
  struct Cursor {
    bool Present = false;
    bool Readable = false;  // the game reads fields of this table
    int Rows = 0;
    std::vector<data::StoredRow> Stored;  // rowid order
    std::vector<Key> Keys;                // by Id
  };

  void CloseConnection();
  void OpenCursor(const data::TableSpec& table, std::vector<std::string>& missing);
  void StoreRows(const data::TableSpec& table, const std::string& select, Cursor& c);
  void StoreKeys(const data::TableSpec& table, Cursor& c);
  std::vector<std::string> ColumnsOf(const std::string& table) const;
  sqlite3_stmt* Prepare(const std::string& sql) const;

  std::string path_;
  std::string identity_;
  sqlite3* db_ = nullptr;  // open only while the tables are being stored
  std::vector<Cursor> cursors_;
  std::unique_ptr<data::DecodedRows> decoded_;
  long reads_ = 0;
};

}  // namespace astrel
