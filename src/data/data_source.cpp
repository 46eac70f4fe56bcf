#include "data/data_source.hpp"

#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "basic/numbers.hpp"
#include "data/data_file.hpp"

namespace astrel {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// An SQLite URI for a plain path: the few characters a URI gives meaning to
// are escaped.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

std::string RowLabel(bool byKey, long long place) {
  return (byKey ? "row with ID " : "row ") + std::to_string(place);
}

std::string NumberText(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}

}  // namespace

// ---- DataFile ---------------------------------------------------------------

DataFile::DataFile(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path_, ec)) Fail("the data file is missing");
  const int rc = sqlite3_open_v2(ImmutableUri(path_).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    Fail("cannot be opened (" + why + ")");
  }
  try {
    cursors_.resize(data::kTableCount);
    for (const auto& table : data::Tables()) OpenCursor(table);
  } catch (...) {
    Release();
    throw;
  }
}

DataFile::~DataFile() { Release(); }

void DataFile::Release() {
  for (auto& c : cursors_) {
    sqlite3_finalize(c.ByRowId);
    sqlite3_finalize(c.ByKey);
    c.ByRowId = c.ByKey = nullptr;
  }
  cursors_.clear();
  sqlite3_close(db_);
  db_ = nullptr;
}

void DataFile::Fail(const std::string& message) const { throw DataError(path_ + ": " + message); }

sqlite3_stmt* DataFile::Prepare(const std::string& sql) const {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
    const std::string why = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    Fail("cannot be read (" + why + ")");
  }
  return stmt;
}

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

void DataFile::OpenCursor(const data::TableSpec& table) {
  Cursor& c = cursors_[static_cast<int>(table.Id)];
  const std::vector<std::string> columns = ColumnsOf(table.Name);
  if (columns.empty()) {
    if (table.Optional) return;
    Fail("table " + table.Name + " is missing");
  }
  auto has = [&](const std::string& field) {
    for (const auto& name : columns) {
      if (name == field) return true;
    }
    return false;
  };
  std::string select;
  for (const auto& field : table.Fields) {
    if (!has(field.Name)) Fail("table " + table.Name + " has no field " + field.Name);
    select += (select.empty() ? "" : ", ") + Quoted(field.Name);
  }
  if (table.Keyed && !has("ID")) Fail("table " + table.Name + " has no field ID");
  c.Present = true;

  sqlite3_stmt* ids = Prepare("SELECT rowid FROM " + Quoted(table.Name) + " ORDER BY rowid");
  int rc;
  while ((rc = sqlite3_step(ids)) == SQLITE_ROW) c.RowIds.push_back(sqlite3_column_int64(ids, 0));
  sqlite3_finalize(ids);
  if (rc != SQLITE_DONE) Fail("table " + table.Name + " cannot be read (" + sqlite3_errmsg(db_) + ")");
  if (c.RowIds.size() > static_cast<std::size_t>(std::numeric_limits<Integer>::max())) {
    Fail("table " + table.Name + " has more rows than the game can count");
  }
  if (table.Fields.empty()) return;
  const std::string from = "SELECT " + select + " FROM " + Quoted(table.Name);
  c.ByRowId = Prepare(from + " WHERE rowid = ?1");
  if (table.Keyed) c.ByKey = Prepare(from + " WHERE ID = ?1 ORDER BY rowid LIMIT 1");
}

bool DataFile::HasTable(data::TableId table) const { return cursors_[static_cast<int>(table)].Present; }

int DataFile::RowCount(data::TableId table) const {
  return static_cast<int>(cursors_[static_cast<int>(table)].RowIds.size());
}

data::RowReader DataFile::Fetch(const data::TableSpec& table, sqlite3_stmt* stmt, bool byKey, long long place) {
  ++reads_;
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW) {
    if (rc == SQLITE_DONE) Fail("table " + table.Name + " has no " + RowLabel(byKey, place));
    Fail("table " + table.Name + " cannot be read (" + sqlite3_errmsg(db_) + ")");
  }
  return data::RowReader(*this, table, stmt, byKey, place);
}

data::RowReader DataFile::ReadPosition(data::TableId id, int k) {
  const data::TableSpec& table = data::Table(id);
  Cursor& c = cursors_[static_cast<int>(id)];
  const long long row = static_cast<long long>(k) + 1;
  if (!c.ByRowId || k < 0 || static_cast<std::size_t>(k) >= c.RowIds.size()) {
    Fail("table " + table.Name + " has no " + RowLabel(false, row));
  }
  sqlite3_reset(c.ByRowId);
  sqlite3_bind_int64(c.ByRowId, 1, c.RowIds[static_cast<std::size_t>(k)]);
  return Fetch(table, c.ByRowId, false, row);
}

data::RowReader DataFile::ReadKey(data::TableId id, int key) {
  const data::TableSpec& table = data::Table(id);
  Cursor& c = cursors_[static_cast<int>(id)];
  if (!c.ByKey) Fail("table " + table.Name + " has no " + RowLabel(true, key));
  sqlite3_reset(c.ByKey);
  sqlite3_bind_int(c.ByKey, 1, key);
  return Fetch(table, c.ByKey, true, key);
}

// ---- RowReader --------------------------------------------------------------

namespace data {

RowReader::RowReader(const DataFile& file, const TableSpec& table, sqlite3_stmt* row, bool byKey, long long place)
    : file_(file), table_(table), row_(row), byKey_(byKey), place_(place) {}

void RowReader::Fail(int column, const std::string& what) const {
  file_.Fail("table " + table_.Name + ", " + RowLabel(byKey_, place_) + ", field " + table_.Fields[column].Name + ": " + what);
}

void RowReader::Refuse(const std::string& field, const std::string& what) const { Fail(IndexOf(field), what); }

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

double RowReader::Number(int column) const {
  switch (sqlite3_column_type(row_, column)) {
    case SQLITE_INTEGER:
      return static_cast<double>(sqlite3_column_int64(row_, column));
    case SQLITE_FLOAT: {
      const double v = sqlite3_column_double(row_, column);
      if (!std::isfinite(v)) Fail(column, "holds no usable number");
      return v;
    }
    case SQLITE_NULL:
      Fail(column, "holds no value");
    default: {
      const unsigned char* text = sqlite3_column_text(row_, column);
      Fail(column, "'" + std::string(text ? reinterpret_cast<const char*>(text) : "") + "' is not a number");
    }
  }
}

namespace {

// Nearest whole number (halves to even), refused when it leaves [lo, hi].
bool FitsWhole(double v, double lo, double hi) {
  const double r = std::nearbyint(v);
  return r >= lo && r <= hi;
}

}  // namespace

Integer RowReader::IntegerOf(const std::string& field) const { return IntegerAt(IndexOf(field)); }

Long RowReader::LongOf(const std::string& field) const { return LongAt(IndexOf(field)); }

Integer RowReader::IntegerAt(int column) const {
  const double v = Number(column);
  if (!FitsWhole(v, -32768.0, 32767.0)) Fail(column, NumberText(v) + " does not fit a 16-bit Integer");
  return CInt(v);
}

Long RowReader::LongAt(int column) const {
  const double v = Number(column);
  if (!FitsWhole(v, -2147483648.0, 2147483647.0)) Fail(column, NumberText(v) + " does not fit a 32-bit Long");
  return CLng(v);
}

Integer RowReader::NextInteger() { return IntegerAt(Claim(FieldKind::Integer)); }

Long RowReader::NextLong() { return LongAt(Claim(FieldKind::Long)); }

Single RowReader::NextSingle() {
  const int column = Claim(FieldKind::Single);
  const double v = Number(column);
  if (std::fabs(v) > std::numeric_limits<float>::max()) Fail(column, NumberText(v) + " does not fit a Single");
  return static_cast<Single>(v);
}

bool RowReader::NextBoolean() { return Number(Claim(FieldKind::Boolean)) != 0.0; }

std::string_view RowReader::NextText() {
  const int column = Claim(FieldKind::Text);
  if (sqlite3_column_type(row_, column) == SQLITE_NULL) return {};
  const unsigned char* text = sqlite3_column_text(row_, column);
  if (!text) return {};
  return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(row_, column))};
}

}  // namespace data
}  // namespace astrel
