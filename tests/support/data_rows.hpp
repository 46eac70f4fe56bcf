#pragma once
// Statements that change the shipped data set a row or a field at a time, for
// the `change` of DataFolder: set a field, copy a row, insert and delete rows.
// Table and field names are quoted, so names with blanks need nothing more.
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace astrel::testing {

// A number as SQL, with all the digits a double holds.
inline std::string SqlNumber(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

// A text as SQL, its quotes doubled.
inline std::string SqlText(const std::string& text) {
  std::string sql = "'";
  for (char c : text) sql += c == '\'' ? std::string("''") : std::string(1, c);
  return sql + "'";
}

inline std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Which rows a statement changes: every row, the row with an ID, or row n
// (from 1) in the table's stored order, whatever its ID.
inline std::string EveryRow() { return ""; }
inline std::string RowWithId(int id) { return "ID = " + std::to_string(id); }
inline std::string RowNumber(const std::string& table, int n) {
  return "rowid = (SELECT rowid FROM " + Quoted(table) + " ORDER BY rowid LIMIT 1 OFFSET " + std::to_string(n - 1) +
         ")";
}

inline std::string Where(const std::string& rows) { return rows.empty() ? "" : " WHERE " + rows; }

// Field name and the SQL of its new value.
using FieldValues = std::vector<std::pair<std::string, std::string>>;

inline std::string SetFields(const std::string& table, const FieldValues& fields, const std::string& rows) {
  std::string sql = "UPDATE " + Quoted(table) + " SET ";
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) sql += ", ";
    sql += Quoted(fields[k].first) + " = " + fields[k].second;
  }
  return sql + Where(rows) + ";\n";
}

inline std::string SetField(const std::string& table, const std::string& field, const std::string& value,
                            const std::string& rows) {
  return SetFields(table, {{field, value}}, rows);
}

inline std::string DeleteRows(const std::string& table, const std::string& rows) {
  return "DELETE FROM " + Quoted(table) + Where(rows) + ";\n";
}

// A new row `to`, the row with ID `from` but for ID and the fields given.
inline std::string CopyRow(const std::string& table, int from, int to, const FieldValues& changes = {}) {
  FieldValues fields = {{"ID", std::to_string(to)}};
  fields.insert(fields.end(), changes.begin(), changes.end());
  return "CREATE TEMP TABLE RowCopy AS SELECT * FROM " + Quoted(table) + Where(RowWithId(from)) + ";\n" +
         SetFields("RowCopy", fields, EveryRow()) + "INSERT INTO " + Quoted(table) +
         " SELECT * FROM RowCopy;\nDROP TABLE RowCopy;\n";
}

// Rows given as the SQL of their values, "(1, 'Name', ...)", for the columns
// listed as "ID, Name, ...".
inline std::string InsertRows(const std::string& table, const std::string& columns,
                              const std::vector<std::string>& rows) {
  std::string sql = "INSERT INTO " + Quoted(table) + " (" + columns + ") VALUES\n";
  for (std::size_t k = 0; k < rows.size(); ++k) sql += (k > 0 ? ",\n" : "") + rows[k];
  return sql + ";\n";
}

// The columns of a Buildings row in stored order, for tests that add building types.
inline constexpr const char* kBuildingColumns =
    "ID, Name, Type, Cost, Maintenance, Pop, BuildSlot, Growth, Gold, GoldPer, Research, ResearchPop, "
    "Intelligence, IntelligencePop, Prod, ProdPop, Graphic, Description1, Description2, Description3, "
    "Description4, Description5, CanBuild, CanUpgrade, UniqueAstrel, \"Unique\", DefType, DefSubType, DefSize, "
    "DefHits, ShipLimit, Orbital, Power, PowerProd, Colony, Pollution, MaxTasks";

inline std::string BuildingRows(const std::vector<std::string>& rows) {
  return InsertRows("Buildings", kBuildingColumns, rows);
}

// Planet p's grid built over from nothing: every cell holds a finished
// building of the type `typeAt(x, y)` gives.
inline std::string GridOfBuildings(int planet, int gridSize, const std::function<int(int, int)>& typeAt) {
  std::vector<std::string> rows;
  for (int x = 1; x <= gridSize; ++x) {
    for (int y = 1; y <= gridSize; ++y) {
      rows.push_back("(" + std::to_string(planet) + ", " + std::to_string(typeAt(x, y)) + ", 0, " + std::to_string(x) +
                     ", " + std::to_string(y) + ")");
    }
  }
  return DeleteRows("PlanCon", "PlanetId = " + std::to_string(planet)) +
         InsertRows("PlanCon", "PlanetId, BuildingId, Production, GridX, GridY", rows);
}

}  // namespace astrel::testing
