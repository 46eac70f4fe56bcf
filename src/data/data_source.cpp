/*
 * Loads the data set into memory once, then serves rows from there and refuses unusable values
 * with a message naming the place. The DataFile constructor reads the file, hands its bytes to an
 * in-memory SQLite connection and copies rows and keys into cursors_ before closing that
 * connection. Afterwards a fetch by position or key yields an index into a cursor's Stored rows,
 * which RowAt or KeyedRowAt wraps in a RowReader. The reader converts values by field name, or in
 * field order through the Next methods, which share next_. A refused value goes through
 * RowReader::Fail to DataFile::Fail, which throws DataError.
 */
#include "data/data_source.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <limits>

#include "basic/numbers.hpp"
#include "data/data_file.hpp"
#include "data/decoded_rows.hpp"
#include "data/regular_file.hpp"
#include "data/validate.hpp"

namespace astrel {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Far above the shipped data set, far below what would exhaust memory.
constexpr std::size_t kMaxDataFileBytes = 64u * 1024 * 1024;

bool IsSqliteFile(const std::vector<unsigned char>& bytes) {
  static constexpr char kMagic[] = "SQLite format 3";  // and its zero byte
  // An SQLite header is 100 bytes long, so anything shorter is refused before the compare. sizeof
  // counts the terminating zero, which makes the compare 16 bytes.
  return bytes.size() >= 100 && std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0;
}

// FNV-1a over the file's bytes: small, and any change to the file changes it.
std::string IdentityOf(const std::vector<unsigned char>& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  }
  // Sixteen hex digits and the terminating zero; the zero padding keeps every identity the same
  // length.
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("fnv1a64:") + digits;
}

// A bare file name has no parent path, so "Astrel2.db" gives "." and the folder check and its
// message still have a folder to name.
std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string RowLabel(bool byKey, long long place) {
  return (byKey ? "row with ID " : "row ") + std::to_string(place);
}

// Whole values below 1e15 print without decimals, so 40000.0 reads "40000" while 1.5 reads
// "1.500000". The size limit also keeps the cast within a long long.
std::string NumberText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}

}  // namespace

// ---- DataFile ---------------------------------------------------------------

DataFile::DataFile(std::string path) : path_(std::move(path)) {
  // The file is read whole, as a regular file opened without blocking, and
  // SQLite reads the tables from these bytes: nothing can change under it.
  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadRegularFile(path_, kMaxDataFileBytes, bytes, &why)) {
    // Fail throws, so the lines below run just for a file that was not found; they tell a missing
    // folder from a missing file.
    if (why != kFileNotFound) Fail(why);
    const std::string folder = FolderOf(path_);
    if (!IsFolder(folder)) Fail("there is no Data folder (looked for " + folder + ")");
    Fail("the data file is missing");
  }
  if (!IsSqliteFile(bytes)) {
    Fail(std::string("cannot be read: it is not a data file") + (bytes.empty() ? " (the file is empty)" : ""));
  }
  identity_ = IdentityOf(bytes);
  const int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite can leave db_ null when it cannot allocate the connection, and then the text has to
    // come from the return code. The reason is copied before closing because the message belongs
    // to the connection.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    CloseConnection();
    Fail("cannot be opened (" + reason + ")");
  }
  // SQLite works directly on this buffer and does not take ownership of it, so bytes must stay
  // alive and unchanged until CloseConnection.
  if (sqlite3_deserialize(db_, "main", bytes.data(), static_cast<sqlite3_int64>(bytes.size()),
                          static_cast<sqlite3_int64>(bytes.size()), SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
    const std::string reason = sqlite3_errmsg(db_);
    CloseConnection();
    Fail("cannot be opened (" + reason + ")");
  }
  // Every missing table and field is found before the opening gives up.
  std::vector<std::string> missing;
  try {
    // The list gets its full size once, before any table is opened, so the Cursor references used
    // while loading stay valid.
    cursors_.resize(data::kTableCount);
    for (const auto& table : data::Tables()) OpenCursor(table, missing);
  } catch (...) {
    // A constructor that throws never reaches the destructor, so the connection has to be closed
    // here, as on the other failing paths.
    CloseConnection();
    throw;
  }
  if (!missing.empty()) {
    CloseConnection();
    // The message is built before the list is moved into the exception, since it is made from that
    // list.
    const std::string message = FirstProblemMessage(missing, path_);
    throw DataError(message, std::move(missing));
  }
  // Every row the game can ask for is stored now; the file is not read again
  // (and the bytes SQLite read go with the connection).
  CloseConnection();
}

DataFile::~DataFile() { CloseConnection(); }

// Closing a null connection does nothing in SQLite, and db_ is cleared here, so the destructor can
// call this again after the constructor already has. sqlite3_close refuses while statements are
// unfinalized, which is why the loading methods finalize before they call Fail.
void DataFile::CloseConnection() {
  sqlite3_close(db_);
  db_ = nullptr;
}

// Never returns. Callers count on that: IndexOf, for one, has no return statement after its call.
void DataFile::Fail(const std::string& message) const { throw DataError(path_ + ": " + message); }

sqlite3_stmt* DataFile::Prepare(const std::string& sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
    const std::string why = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    Fail("cannot be read (" + why + ")");
  }
  return stmt;
}

// A table that does not exist yields no rows here, so an empty result is how OpenCursor recognises
// a missing table. The name is bound as a parameter and needs no quoting.
std::vector<std::string> DataFile::ColumnsOf(const std::string& table) const {
  std::vector<std::string> columns;
  sqlite3_stmt* stmt = Prepare("SELECT name FROM pragma_table_info(?1)");
  sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  }
  sqlite3_finalize(stmt);
  return columns;
}

// Faults are added to missing instead of thrown, so one opening can report several tables. A
// cursor becomes Present only when its table and needed fields are there; an absent optional table
// leaves it unset without a complaint.
void DataFile::OpenCursor(const data::TableSpec& table, std::vector<std::string>& missing) {
  Cursor& c = cursors_[static_cast<int>(table.Id)];
  const std::vector<std::string> columns = ColumnsOf(table.Name);
  if (columns.empty()) {
    if (!table.Optional) missing.push_back(path_ + ": table " + table.Name + " is missing");
    return;
  }
  auto has = [&](const std::string& field) {
    for (const auto& name : columns) {
      if (name == field) return true;
    }
    return false;
  };
  std::string select;
  bool complete = true;
  for (const auto& field : table.Fields) {
    if (!has(field.Name)) {
      missing.push_back(path_ + ": table " + table.Name + " has no field " + field.Name);
      complete = false;
    }
    select += (select.empty() ? "" : ", ") + Quoted(field.Name);
  }
  // The key column is looked for only when the listed fields are complete, so an ID that is itself
  // a listed field is not reported twice.
  if (table.Keyed && !has("ID") && complete) {
    missing.push_back(path_ + ": table " + table.Name + " has no field ID");
    complete = false;
  }
  if (!complete) return;
  c.Present = true;
  c.Readable = !table.Fields.empty();
  // A table with no listed fields still selects rowid, so its rows are counted although none are
  // stored and Readable stays false.
  StoreRows(table, select.empty() ? "rowid" : select, c);
  if (c.Readable && table.Keyed) StoreKeys(table, c);
}

// Every row in rowid order, each value as SQLite gives it: the number, and
// the text SQLite makes of it for a field read as text or a value that is
// no number (the message quotes it).
void DataFile::StoreRows(const data::TableSpec& table, const std::string& select, Cursor& c) {
  sqlite3_stmt* rows = Prepare("SELECT " + select + " FROM " + Quoted(table.Name) + " ORDER BY rowid");
  const std::size_t fields = table.Fields.size();
  int rc;
  while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
    // Checked before the increment: row 32767 is still accepted and one more row stops the
    // loading.
    if (c.Rows == std::numeric_limits<Integer>::max()) {
      sqlite3_finalize(rows);
      Fail("table " + table.Name + " has more rows than the game can count");
    }
    ++c.Rows;
    if (!c.Readable) continue;
    data::StoredRow& row = c.Stored.emplace_back(fields);
    for (std::size_t i = 0; i < fields; ++i) {
      const int column = static_cast<int>(i);
      data::StoredValue& v = row[i];
      // The type is asked for before any text is fetched, because sqlite3_column_text may convert
      // the value and the reported type is then undefined.
      v.Type = sqlite3_column_type(rows, column);
      if (v.Type == SQLITE_INTEGER) v.Whole = sqlite3_column_int64(rows, column);
      if (v.Type == SQLITE_FLOAT) v.Real = sqlite3_column_double(rows, column);
      const bool textNeeded = table.Fields[i].Kind == data::FieldKind::Text || v.Type == SQLITE_TEXT || v.Type == SQLITE_BLOB;
      if (textNeeded && v.Type != SQLITE_NULL) {
        const unsigned char* text = sqlite3_column_text(rows, column);
        // The byte count is taken after the text call, so it measures the converted text, and a
        // zero byte inside the value does not cut it short.
        if (text) v.Text.assign(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(rows, column)));
      }
    }
  }
  if (rc != SQLITE_DONE) {
    const std::string why = sqlite3_errmsg(db_);
    sqlite3_finalize(rows);
    Fail("table " + table.Name + " cannot be read (" + why + ")");
  }
  sqlite3_finalize(rows);
}

// The rows a key search finds: a row answers key k exactly when its ID equals
// k as SQLite compares a stored ID with a bare whole number (the unary plus
// strips the cast's affinity, as a bound number has none). The first such row
// in stored order is the one found.
void DataFile::StoreKeys(const data::TableSpec& table, Cursor& c) {
  // The second column is 1 when the ID is a whole number: 2.0 answers key 2, but 2.5 casts to 2,
  // differs from it and gets no key. A null ID compares as null, reads as 0 and is skipped too.
  sqlite3_stmt* keys = Prepare("SELECT +CAST(ID AS INTEGER), ID = +CAST(ID AS INTEGER) FROM " + Quoted(table.Name) +
                               " ORDER BY rowid");
  int position = 0, rc;
  while ((rc = sqlite3_step(keys)) == SQLITE_ROW) {
    if (sqlite3_column_int(keys, 1) == 1) c.Keys.push_back({sqlite3_column_int64(keys, 0), position});
    // Rows without a usable key are counted as well, because the position must match the row's
    // index in Stored.
    ++position;
  }
  if (rc != SQLITE_DONE || position != c.Rows) {
    const std::string why = rc != SQLITE_DONE ? sqlite3_errmsg(db_) : "the rows changed while being read";
    sqlite3_finalize(keys);
    Fail("table " + table.Name + " cannot be read (" + why + ")");
  }
  sqlite3_finalize(keys);
  // The sort must be stable: rows with equal IDs keep their stored order, so the unique step below
  // retains the earliest. IDs 5, 2, 5 at positions 0, 1, 2 end as key 2 at position 1 and key 5 at
  // position 0.
  std::stable_sort(c.Keys.begin(), c.Keys.end(), [](const Key& a, const Key& b) { return a.Id < b.Id; });
  // Of rows sharing an ID only the first is ever found.
  c.Keys.erase(std::unique(c.Keys.begin(), c.Keys.end(), [](const Key& a, const Key& b) { return a.Id == b.Id; }),
               c.Keys.end());
}

bool DataFile::HasTable(data::TableId table) const { return cursors_[static_cast<int>(table)].Present; }

int DataFile::RowCount(data::TableId table) const { return cursors_[static_cast<int>(table)].Rows; }

// k counts from zero while the message counts from one, so asking an empty table for k = 0 reports
// "row 1". The result is an index for RowAt.
int DataFile::FetchPosition(data::TableId id, int k) {
  const Cursor& c = cursors_[static_cast<int>(id)];
  if (!c.Readable || k < 0 || static_cast<std::size_t>(k) >= c.Stored.size()) {
    Fail("table " + data::Table(id).Name + " has no " + RowLabel(false, static_cast<long long>(k) + 1));
  }
  ++reads_;
  return k;
}

int DataFile::FetchKey(data::TableId id, int key) {
  const data::TableSpec& table = data::Table(id);
  const Cursor& c = cursors_[static_cast<int>(id)];
  if (!c.Readable || !table.Keyed) Fail("table " + table.Name + " has no " + RowLabel(true, key));
  ++reads_;
  const auto found = std::lower_bound(c.Keys.begin(), c.Keys.end(), static_cast<std::int64_t>(key),
                                      [](const Key& k, std::int64_t id) { return k.Id < id; });
  // lower_bound stops at the first ID not below the key, so the match must be confirmed: with IDs
  // 2, 5, 9, key 6 lands on 9 and is refused.
  if (found == c.Keys.end() || found->Id != key) Fail("table " + table.Name + " has no " + RowLabel(true, key));
  return found->Position;
}

data::RowReader DataFile::RowAt(data::TableId id, int position) const {
  const Cursor& c = cursors_[static_cast<int>(id)];
  return data::RowReader(*this, data::Table(id), c.Stored.at(static_cast<std::size_t>(position)), false,
                         static_cast<long long>(position) + 1);
}

data::RowReader DataFile::ReadPosition(data::TableId id, int k) { return RowAt(id, FetchPosition(id, k)); }

// Differs from RowAt in the label alone: a fault reads "row with ID 12" instead of giving the
// row's place in the table.
data::RowReader DataFile::KeyedRowAt(data::TableId id, int position, int key) const {
  const Cursor& c = cursors_[static_cast<int>(id)];
  return data::RowReader(*this, data::Table(id), c.Stored.at(static_cast<std::size_t>(position)), true, key);
}

data::RowReader DataFile::ReadKey(data::TableId id, int key) { return KeyedRowAt(id, FetchKey(id, key), key); }

// Created on first use and then kept, so later calls return the same object.
data::DecodedRows& DataFile::Decoded() {
  if (!decoded_) decoded_ = std::make_unique<data::DecodedRows>();
  return *decoded_;
}

// ---- RowReader --------------------------------------------------------------

namespace data {

RowReader::RowReader(const DataFile& file, const TableSpec& table, const StoredRow& row, bool byKey, long long place)
    : file_(file), table_(table), row_(row), byKey_(byKey), place_(place) {}

void RowReader::Fail(int column, const std::string& what) const {
  file_.Fail("table " + table_.Name + ", " + RowLabel(byKey_, place_) + ", field " + table_.Fields[column].Name + ": " + what);
}

// Lets a caller reject a value by a rule of its own, with the same table, row and field in the
// message.
void RowReader::Refuse(const std::string& field, const std::string& what) const { Fail(IndexOf(field), what); }

// Runs each field's conversion for its checks and drops the results, so a bad value throws here.
// next_ starts and ends at 0, leaving the reader ready for a normal pass.
void RowReader::ReadAll() {
  next_ = 0;
  for (const auto& field : table_.Fields) {
    switch (field.Kind) {
      case FieldKind::Integer: NextInteger(); break;
      case FieldKind::Long: NextLong(); break;
      case FieldKind::Single: NextSingle(); break;
      case FieldKind::Boolean: NextBoolean(); break;
      case FieldKind::Text: NextText(); break;
    }
  }
  next_ = 0;
}

// The Next methods must be called in the order and with the kinds of the table's field list; a
// wrong kind or one call too many throws instead of reading another field's value.
int RowReader::Claim(FieldKind kind) {
  const int column = next_++;
  if (column >= static_cast<int>(table_.Fields.size()) || table_.Fields[column].Kind != kind) {
    file_.Fail("table " + table_.Name + " is read past or against its field list");
  }
  return column;
}

int RowReader::IndexOf(const std::string& field) const {
  for (std::size_t i = 0; i < table_.Fields.size(); ++i) {
    if (table_.Fields[i].Name == field) return static_cast<int>(i);
  }
  file_.Fail("table " + table_.Name + " has no field " + field);
}

// Text is not parsed, so a stored '12' is refused like any other text. Fail throws, so no case
// runs on into the next.
double RowReader::Number(int column) const {
  const StoredValue& value = row_[static_cast<std::size_t>(column)];
  switch (value.Type) {
    case SQLITE_INTEGER:
      return static_cast<double>(value.Whole);
    case SQLITE_FLOAT:
      if (!std::isfinite(value.Real)) Fail(column, "holds no usable number");
      return value.Real;
    case SQLITE_NULL:
      Fail(column, "holds no value");
    default: {
      // Quoted up to a first zero byte, as a C string shows it.
      std::string quoted(1, '\'');
      quoted.append(value.Text.c_str());
      quoted.append("' is not a number");
      Fail(column, quoted);
    }
  }
}

namespace {

// Nearest whole number (halves to even), refused when it leaves [lo, hi].
bool FitsWhole(double v, double lo, double hi) {
  // Rounding comes before the range check: for an Integer 32767.4 becomes 32767 and fits, while
  // 32767.5 becomes 32768 and is refused.
  const double r = std::nearbyint(v);
  return r >= lo && r <= hi;
}

}  // namespace

Integer RowReader::IntegerOf(const std::string& field) const { return IntegerAt(IndexOf(field)); }

Long RowReader::LongOf(const std::string& field) const { return LongAt(IndexOf(field)); }

Integer RowReader::IntegerAt(int column) const {
  const double v = Number(column);
  if (!FitsWhole(v, -32768.0, 32767.0)) Fail(column, NumberText(v) + " does not fit a 16-bit Integer");
  // CInt rounds the same way as the check, so its wrap-around cannot occur here.
  return CInt(v);
}

Long RowReader::LongAt(int column) const {
  const double v = Number(column);
  if (!FitsWhole(v, -2147483648.0, 2147483647.0)) Fail(column, NumberText(v) + " does not fit a 32-bit Long");
  return CLng(v);
}

Integer RowReader::NextInteger() { return IntegerAt(Claim(FieldKind::Integer)); }

Long RowReader::NextLong() { return LongAt(Claim(FieldKind::Long)); }

Single RowReader::SingleAt(int column) const {
  const double v = Number(column);
  // Only magnitude is checked; a value such as 0.1 is accepted and rounded to the nearest float.
  if (std::fabs(v) > std::numeric_limits<float>::max()) Fail(column, NumberText(v) + " does not fit a Single");
  return static_cast<Single>(v);
}

Single RowReader::NextSingle() { return SingleAt(Claim(FieldKind::Single)); }

// Gives the value after conversion to the field's kind, whereas StoredNumberOf gives it unrounded:
// 2.5 in an Integer field is 2 here and 2.5 there. A Boolean comes out as 1 or 0, not -1.
double RowReader::ValueOf(const std::string& field) const {
  const int column = IndexOf(field);
  switch (table_.Fields[column].Kind) {
    case FieldKind::Integer: return IntegerAt(column);
    case FieldKind::Long: return LongAt(column);
    case FieldKind::Single: return SingleAt(column);
    case FieldKind::Boolean: return Number(column) != 0.0 ? 1 : 0;
    case FieldKind::Text: break;
  }
  Fail(column, "holds text, not a number");
}

double RowReader::StoredNumberOf(const std::string& field) const { return Number(IndexOf(field)); }

// The view points into the stored row, so it must not outlive that row. The field's kind is not
// checked: a number in a numeric field has no stored text and gives an empty view.
std::string_view RowReader::TextOf(const std::string& field) const {
  return row_[static_cast<std::size_t>(IndexOf(field))].Text;
}

// Any number other than zero is true, -1 included; a null or text value throws in Number.
bool RowReader::NextBoolean() { return Number(Claim(FieldKind::Boolean)) != 0.0; }

// A null in a text field is not refused; it reads as empty text.
std::string_view RowReader::NextText() {
  const StoredValue& value = row_[static_cast<std::size_t>(Claim(FieldKind::Text))];
  return value.Text;
}

}  // namespace data
}  // namespace astrel
