/*
 * Checks a whole data file table by table and stops at the first fault, which Fail or Refuse
 * reports. ValidateDataFile takes tables that others refer to before those that refer to them: the
 * environment count bounds the planets, and the building and component IDs gathered by KeyedIds
 * are looked up for later rows. ForEachRow reads each row in full before its check runs. The broad
 * range check over the schema's fields comes last, so the more specific messages win.
 */
#include "data/validate.hpp"

#include <set>
#include <string>
#include <vector>

#include "data/data_source.hpp"
#include "data/field_ranges.hpp"
#include "data/picture_names.hpp"
#include "state/capacities.hpp"
#include "state/records.hpp"

namespace astrel {

using data::RowReader;
using data::TableId;

namespace {

constexpr int kRacesNeeded = 1;
constexpr int kPlanetsNeeded = 4;        // the home worlds are planets 1 and 4
constexpr int kBuildingsNeeded = 14;     // the new game names building types 1..14
constexpr int kComponentsNeeded = 11;    // and components 1..11
constexpr int kOffsetRows = 8;
constexpr int kCellsPerRowLimit = 20;    // cells a slot row can hold

const std::string& Name(TableId t) { return data::Table(t).Name; }

// Sets a lower limit only; extra rows are accepted.
void NeedRows(DataFile& f, TableId t, int needed) {
  const int have = f.RowCount(t);
  if (have < needed) {
    f.Fail("table " + Name(t) + " has " + std::to_string(have) + " rows; the game needs at least " +
           std::to_string(needed));
  }
}

// ReadAll runs before check, so the row's values are read even when check does nothing. check gets
// the row number counted from 1, as messages and IDs use it; for an empty table it is not called.
template <typename Fn>
void ForEachRow(DataFile& f, TableId t, Fn&& check) {
  const int rows = f.RowCount(t);
  for (int k = 0; k < rows; ++k) {
    RowReader r = f.ReadPosition(t, k);
    r.ReadAll();
    check(r, k + 1);
  }
}

void InRange(const RowReader& r, const std::string& field, int lo, int hi, const std::string& what) {
  const int v = r.IntegerOf(field);
  if (v < lo || v > hi) {
    r.Refuse(field, std::to_string(v) + " lies outside " + what + " " + std::to_string(lo) + ".." + std::to_string(hi));
  }
}

// Races, planets and environments are looked up at position ID - 1, so an ID that differs from its
// row would fetch another record.
void IdIsRowNumber(const RowReader& r, int row) {
  const int id = r.IntegerOf("ID");
  if (id != row) r.Refuse("ID", "row " + std::to_string(row) + " must hold ID " + std::to_string(row) + ", not " + std::to_string(id));
}

// Keyed tables: IDs 1..rows, each once, so that availability tables sized by
// the row count cover every ID.
std::set<int> KeyedIds(DataFile& f, TableId t) {
  std::set<int> ids;
  const int rows = f.RowCount(t);
  ForEachRow(f, t, [&](const RowReader& r, int) {
    const int id = r.IntegerOf("ID");
    if (id < 1 || id > rows) r.Refuse("ID", std::to_string(id) + " lies outside the IDs 1.." + std::to_string(rows));
    // Distinct IDs within 1..rows must use up the whole range: three rows can only hold 1, 2 and 3
    // in some order.
    if (!ids.insert(id).second) r.Refuse("ID", std::to_string(id) + " is given twice");
  });
  return ids;
}

// ids comes from an earlier KeyedIds call. zeroAllowed lets 0 mean that the row names nothing;
// without it 0 is refused, as KeyedIds accepts no ID below 1.
void NamesKnown(const RowReader& r, const std::string& field, const std::set<int>& ids, const std::string& what,
                bool zeroAllowed) {
  const int v = r.IntegerOf(field);
  if (zeroAllowed && v == 0) return;
  if (!ids.count(v)) r.Refuse(field, std::to_string(v) + " names no " + what);
}

void CheckRaces(DataFile& f) {
  NeedRows(f, TableId::Races, kRacesNeeded);
  ForEachRow(f, TableId::Races, [](const RowReader& r, int row) {
    IdIsRowNumber(r, row);
    // Population per point of output and production per gold divide.
    for (const char* divisor : {"Production", "Research", "Intelligence", "Gold", "Repair"}) {
      if (r.IntegerOf(divisor) < 1) r.Refuse(divisor, std::to_string(r.IntegerOf(divisor)) + " must be at least 1");
    }
  });
}

// Every number of every row within its range.
void CheckRanges(DataFile& f) {
  for (const auto& table : data::Tables()) {
    if (!f.HasTable(table.Id) || table.Fields.empty()) continue;
    // The table's ranges are looked up once, not again for every row.
    std::vector<const data::FieldRange*> ranges;
    // Kept in step with table.Fields, so ranges[k] belongs to Fields[k]; a null entry marks a
    // field with no range.
    for (const auto& field : table.Fields) ranges.push_back(data::RangeOf(table.Id, field.Name));
    ForEachRow(f, table.Id, [&](const RowReader& r, int) {
      for (std::size_t k = 0; k < table.Fields.size(); ++k) {
        const auto& field = table.Fields[k];
        const data::FieldRange* range = ranges[k];
        if (!range) continue;
        const double v = r.ValueOf(field.Name);
        // A Single is compared at its own precision: 0.1 read is 0.1f.
        const bool single = field.Kind == data::FieldKind::Single;
        // The bounds are rounded to float too: 0.7f is about 0.69999999, which would fall below a
        // Low of 0.7 held as a double.
        const double low = single ? static_cast<float>(range->Low) : range->Low;
        const double high = single ? static_cast<float>(range->High) : range->High;
        if (v < low || v > high) {
          // The message quotes the number as the file holds it.
          r.Refuse(field.Name,
                   data::ValueText(r.StoredNumberOf(field.Name)) + " lies outside " + data::RangeText(*range));
        }
      }
    });
  }
}

// A picture named by the data set is a plain file name in the Data folder.
void PictureNamesArePlain(DataFile& f, TableId t, const std::string& field) {
  ForEachRow(f, t, [&](const RowReader& r, int) {
    const std::string why = data::PictureNameFault(r.TextOf(field));
    if (!why.empty()) r.Refuse(field, why);
  });
}

}  // namespace

void ValidateDataFile(DataFile& f) {
  CheckRaces(f);

  NeedRows(f, TableId::Environments, 1);
  // IDs equal row numbers in this table, so the row count is also the highest environment a planet
  // may name.
  const int environments = f.RowCount(TableId::Environments);
  ForEachRow(f, TableId::Environments, [](const RowReader& r, int row) { IdIsRowNumber(r, row); });

  NeedRows(f, TableId::Planets, kPlanetsNeeded);
  const int planets = f.RowCount(TableId::Planets);
  ForEachRow(f, TableId::Planets, [&](const RowReader& r, int row) {
    IdIsRowNumber(r, row);
    InRange(r, "Environment", 1, environments, "the environments");
  });

  NeedRows(f, TableId::Buildings, kBuildingsNeeded);
  // Gathered before PlanCon, Component and Research, whose rows name buildings.
  const std::set<int> buildings = KeyedIds(f, TableId::Buildings);
  ForEachRow(f, TableId::Buildings, [](const RowReader& r, int) {
    // A DefType of 1 needs a sub-type from 1 up; other rows may also hold 0.
    if (r.IntegerOf("DefType") == 1) {
      InRange(r, "DefSubType", 1, kDefenceSubTypes, "the defence sub-types");
    } else {
      InRange(r, "DefSubType", 0, kDefenceSubTypes, "the defence sub-types");
    }
    InRange(r, "ShipLimit", 0, kShipSizeCount, "the hull sizes");
  });

  // PlanCon is bounded from above, not below: it may be empty, and exactly kMaxBuildingSlots rows
  // still pass.
  if (f.RowCount(TableId::PlanCon) > kMaxBuildingSlots) {
    f.Fail("table PlanCon has more rows than the " + std::to_string(kMaxBuildingSlots) + " building slots");
  }
  ForEachRow(f, TableId::PlanCon, [&](const RowReader& r, int) {
    InRange(r, "PlanetId", 1, planets, "the planets");
    NamesKnown(r, "BuildingId", buildings, "building type", false);
    InRange(r, "GridX", 1, kGridSize, "the grid cells");
    InRange(r, "GridY", 1, kGridSize, "the grid cells");
  });

  NeedRows(f, TableId::BuildOrder, kBuildOrderCells);
  ForEachRow(f, TableId::BuildOrder, [](const RowReader& r, int) {
    InRange(r, "GridX", 1, kGridSize, "the grid cells");
    InRange(r, "GridY", 1, kGridSize, "the grid cells");
  });

  NeedRows(f, TableId::Component, kComponentsNeeded);
  const std::set<int> components = KeyedIds(f, TableId::Component);
  ForEachRow(f, TableId::Component, [&](const RowReader& r, int) {
    constexpr int kColonyType = 4;  // Values2 of a colony module is the building it founds
    if (r.IntegerOf("Type") == kColonyType) NamesKnown(r, "Values2", buildings, "building type", false);
  });

  NeedRows(f, TableId::WeaponOffsets, kOffsetRows);
  NeedRows(f, TableId::Ship1Offsets, kOffsetRows);
  // Empty checks still make ForEachRow read each row, so a value that does not convert is caught.
  ForEachRow(f, TableId::WeaponOffsets, [](const RowReader&, int) {});
  ForEachRow(f, TableId::Ship1Offsets, [](const RowReader&, int) {});

  // LoadShipTemplate picks the row by hull size, at position size - 1, so each size needs a row.
  NeedRows(f, TableId::ShipTemplates, kShipSizeCount);
  ForEachRow(f, TableId::ShipTemplates, [](const RowReader& r, int) {
    InRange(r, "Size", 1, kShipSizeCount, "the hull sizes");
    for (int k = 1; k <= kSlotRows; ++k) {
      InRange(r, "Slots" + std::to_string(k), 0, kCellsPerRowLimit, "the cells of a slot row");
    }
  });

  ForEachRow(f, TableId::ShipSizes, [](const RowReader&, int) {});
  // Hull sizes are found by key, so a row count would not prove that sizes 1 to kShipSizeCount are
  // all there; each is asked for instead.
  for (int n = 1; n <= kShipSizeCount; ++n) {
    f.ReadKey(TableId::ShipSizes, n).ReadAll();  // a missing hull size fails here
  }

  NeedRows(f, TableId::Research, kProjectCount);
  ForEachRow(f, TableId::Research, [&](const RowReader& r, int) {
    // A project may name no building or no component, so 0 passes in both fields.
    NamesKnown(r, "Building", buildings, "building type", true);
    NamesKnown(r, "Component", components, "component", true);
  });
  // The two tables spell the field differently, and each name must match the schema.
  PictureNamesArePlain(f, TableId::ShipTemplates, "BackGround");
  PictureNamesArePlain(f, TableId::ShipSizes, "Background");
  CheckRanges(f);
  f.ResetReads();
}

}  // namespace astrel
