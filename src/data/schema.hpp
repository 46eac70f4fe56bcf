#pragma once
// The tables of the data set and their fields, in the order the game reads
// them. Messages about a broken file name the fields from here.
#include <string>
#include <vector>

namespace astrel::data {

enum class FieldKind { Integer, Long, Single, Boolean, Text };

struct FieldSpec {
  std::string Name;
  FieldKind Kind;
};

enum class TableId {
  Races,
  Planets,
  Environments,
  PlanCon,
  Buildings,
  BuildOrder,
  Fleet,
  Ship,
  Component,
  WeaponOffsets,
  Ship1Offsets,
  ShipTemplates,
  ShipSizes,
  Research,
};
inline constexpr int kTableCount = 14;

struct TableSpec {
  TableId Id;
  std::string Name;
  bool Keyed;     // found by ID rather than by position
  bool Optional;  // kept for the file's shape, never read: may be absent
  std::vector<FieldSpec> Fields;
};

// Every table, in the order the file opens them.
const std::vector<TableSpec>& Tables();
const TableSpec& Table(TableId id);

}  // namespace astrel::data
