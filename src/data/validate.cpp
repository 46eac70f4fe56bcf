#include "data/validate.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/data_file.hpp"
#include "data/data_source.hpp"
#include "data/field_ranges.hpp"
#include "data/picture_names.hpp"
#include "state/capacities.hpp"
#include "state/records.hpp"

namespace astrel {

using data::RowReader;
using data::TableId;

namespace {

// Every fault found, each once, in the order found. A check that fails
// throws DataError; Try keeps its message and goes on with the next one.
class Problems {
 public:
  template <typename Fn>
  void Try(Fn&& check) {
    try {
      check();
    } catch (const DataError& e) {
      // One fault per field of a row: the first check of it that fails.
      if (seen_.insert(PlaceOf(e.what())).second) list_.emplace_back(e.what());
    }
  }
  // The problems by table, row and field, as the data set lists them; the
  // order found where those are the same.
  std::vector<std::string> Take() {
    std::vector<std::pair<Place, std::string>> keyed;
    for (std::string& problem : list_) keyed.emplace_back(SortPlace(problem), std::move(problem));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    for (auto& [place, problem] : keyed) sorted.push_back(std::move(problem));
    return sorted;
  }

 private:
  // "...: table T, row R, field F" of a message about a field, else the whole message.
  static std::string PlaceOf(const std::string& message) {
    const std::size_t field = message.find(", field ");
    if (field == std::string::npos) return message;
    const std::size_t end = message.find(": ", field);
    return end == std::string::npos ? message : message.substr(0, end);
  }

  // Table (in the data set's order), row and field of a message.
  using Place = std::tuple<int, long, int>;
  static Place SortPlace(const std::string& message) {
    const std::size_t at = message.find(": table ");
    if (at == std::string::npos) return {data::kTableCount, 0, 0};
    const std::string rest = message.substr(at + 8);
    for (const auto& table : data::Tables()) {
      const std::string& name = table.Name;
      if (rest.compare(0, name.size(), name) != 0 || rest.size() == name.size() ||
          (rest[name.size()] != ',' && rest[name.size()] != ' ')) {
        continue;
      }
      long row = 0;
      if (rest.compare(name.size(), 6, ", row ") == 0) row = std::strtol(rest.c_str() + name.size() + 6, nullptr, 10);
      int column = 0;
      for (std::size_t k = 0; k < table.Fields.size(); ++k) {
        if (rest.find(", field " + table.Fields[k].Name + ":") != std::string::npos) column = static_cast<int>(k) + 1;
      }
      return {static_cast<int>(table.Id), row, column};
    }
    return {data::kTableCount, 0, 0};
  }

  std::set<std::string> seen_;
  std::vector<std::string> list_;
};

constexpr int kRacesNeeded = 1;
constexpr int kPlanetsNeeded = 4;        // the home worlds are planets 1 and 4
constexpr int kBuildingsNeeded = 14;     // the new game names building types 1..14
constexpr int kComponentsNeeded = 11;    // and components 1..11
constexpr int kOffsetRows = 8;
constexpr int kCellsPerRowLimit = 20;    // cells a slot row can hold

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

const std::string& Name(TableId t) { return data::Table(t).Name; }

void NeedRows(Problems& out, DataFile& f, TableId t, int needed) {
  out.Try([&] {
    const int have = f.RowCount(t);
    if (have < needed) {
      f.Fail("table " + Name(t) + " has " + std::to_string(have) + " rows; the game needs at least " +
             std::to_string(needed));
    }
  });
}

// Every value of the row converts (each field is tried on its own), then
// `check` looks at the row; each of the checks it makes goes through `out`.
template <typename Fn>
void ForEachRow(Problems& out, DataFile& f, TableId t, Fn&& check) {
  const int rows = f.RowCount(t);
  const auto& fields = data::Table(t).Fields;
  for (int k = 0; k < rows; ++k) {
    RowReader r = f.ReadPosition(t, k);
    for (const auto& field : fields) {
      if (field.Kind == data::FieldKind::Text) continue;
      out.Try([&] {
        try {
          r.ValueOf(field.Name);
        } catch (const DataError& e) {
          // What the field takes, beside what it holds.
          const data::FieldRange* range = data::RangeOf(t, field.Name);
          if (range == nullptr) throw;
          throw DataError(std::string(e.what()) + " (allowed: " + data::RangeText(*range) + ")");
        }
      });
    }
    check(r, k + 1);
  }
}

void InRange(Problems& out, const RowReader& r, const std::string& field, int lo, int hi, const std::string& what) {
  out.Try([&] {
    const int v = r.IntegerOf(field);
    if (v < lo || v > hi) {
      r.Refuse(field, std::to_string(v) + " lies outside " + what + " " + std::to_string(lo) + ".." + std::to_string(hi));
    }
  });
}

void IdIsRowNumber(Problems& out, const RowReader& r, int row) {
  out.Try([&] {
    const int id = r.IntegerOf("ID");
    if (id != row) r.Refuse("ID", "row " + std::to_string(row) + " must hold ID " + std::to_string(row) + ", not " + std::to_string(id));
  });
}

// Keyed tables: IDs 1..rows, each once, so that availability tables sized by
// the row count cover every ID.
std::set<int> KeyedIds(Problems& out, DataFile& f, TableId t) {
  std::set<int> ids;
  const int rows = f.RowCount(t);
  ForEachRow(out, f, t, [&](const RowReader& r, int) {
    out.Try([&] {
      const int id = r.IntegerOf("ID");
      if (id < 1 || id > rows) r.Refuse("ID", std::to_string(id) + " lies outside the IDs 1.." + std::to_string(rows));
      if (!ids.insert(id).second) r.Refuse("ID", std::to_string(id) + " is given twice");
    });
  });
  return ids;
}

// The IDs a field may name, as a message shows them: "1..19".
std::string IdsText(const std::set<int>& ids) {
  if (ids.empty()) return "none";
  return std::to_string(*ids.begin()) + ".." + std::to_string(*ids.rbegin());
}

void NamesKnown(Problems& out, const RowReader& r, const std::string& field, const std::set<int>& ids,
                const std::string& what, bool zeroAllowed) {
  out.Try([&] {
    const int v = r.IntegerOf(field);
    if (zeroAllowed && v == 0) return;
    if (!ids.count(v)) {
      r.Refuse(field, std::to_string(v) + " names no " + what + " (" + (zeroAllowed ? "0 or " : "") + IdsText(ids) + ")");
    }
  });
}

void NotNegative(Problems& out, const RowReader& r, const std::string& field, const std::string& what) {
  out.Try([&] {
    const int v = r.IntegerOf(field);
    if (v < 0) r.Refuse(field, std::to_string(v) + " lies outside " + what + " 0..32767");
  });
}

// Every number of every row within its range.
void CheckRanges(Problems& out, DataFile& f) {
  for (const auto& table : data::Tables()) {
    if (!f.HasTable(table.Id) || table.Fields.empty()) continue;
    // The table's ranges are looked up once, not again for every row.
    std::vector<const data::FieldRange*> ranges;
    for (const auto& field : table.Fields) ranges.push_back(data::RangeOf(table.Id, field.Name));
    const int rows = f.RowCount(table.Id);
    for (int k = 0; k < rows; ++k) {
      const RowReader r = f.ReadPosition(table.Id, k);
      for (std::size_t i = 0; i < table.Fields.size(); ++i) {
        const data::FieldRange* range = ranges[i];
        if (!range) continue;
        const auto& field = table.Fields[i];
        out.Try([&] {
          const double v = r.ValueOf(field.Name);
          // A Single is compared at its own precision: 0.1 read is 0.1f.
          const bool single = field.Kind == data::FieldKind::Single;
          const double low = single ? static_cast<float>(range->Low) : range->Low;
          const double high = single ? static_cast<float>(range->High) : range->High;
          if (v < low || v > high) {
            // The message quotes the number as the file holds it.
            r.Refuse(field.Name,
                     data::ValueText(r.StoredNumberOf(field.Name)) + " lies outside " + data::RangeText(*range));
          }
        });
      }
    }
  }
}

// A picture named by the data set is a plain file name in the Data folder.
void PictureNamesArePlain(Problems& out, DataFile& f, TableId t, const std::string& field) {
  const int rows = f.RowCount(t);
  for (int k = 0; k < rows; ++k) {
    const RowReader r = f.ReadPosition(t, k);
    out.Try([&] {
      const std::string why = data::PictureNameFault(r.TextOf(field));
      if (!why.empty()) r.Refuse(field, why);
    });
  }
}

}  // namespace

std::vector<std::string> DataFileProblems(DataFile& f) {
  Problems out;
  NeedRows(out, f, TableId::Races, kRacesNeeded);
  ForEachRow(out, f, TableId::Races, [&](const RowReader& r, int row) { IdIsRowNumber(out, r, row); });

  NeedRows(out, f, TableId::Environments, 1);
  const int environments = f.RowCount(TableId::Environments);
  ForEachRow(out, f, TableId::Environments, [&](const RowReader& r, int row) { IdIsRowNumber(out, r, row); });

  NeedRows(out, f, TableId::Planets, kPlanetsNeeded);
  const int planets = f.RowCount(TableId::Planets);
  ForEachRow(out, f, TableId::Planets, [&](const RowReader& r, int row) {
    IdIsRowNumber(out, r, row);
    InRange(out, r, "Environment", 1, environments, "the environments");
  });

  NeedRows(out, f, TableId::Buildings, kBuildingsNeeded);
  const std::set<int> buildings = KeyedIds(out, f, TableId::Buildings);
  ForEachRow(out, f, TableId::Buildings, [&](const RowReader& r, int) {
    out.Try([&] {
      if (r.IntegerOf("DefType") == 1) {
        InRange(out, r, "DefSubType", 1, kDefenceSubTypes, "the defence sub-types");
      } else {
        InRange(out, r, "DefSubType", 0, kDefenceSubTypes, "the defence sub-types");
      }
    });
    InRange(out, r, "ShipLimit", 0, kShipSizeCount, "the hull sizes");
  });

  out.Try([&] {
    if (f.RowCount(TableId::PlanCon) > kMaxBuildingSlots) {
      f.Fail("table PlanCon has more rows than the " + std::to_string(kMaxBuildingSlots) + " building slots");
    }
  });
  ForEachRow(out, f, TableId::PlanCon, [&](const RowReader& r, int) {
    InRange(out, r, "PlanetId", 1, planets, "the planets");
    NamesKnown(out, r, "BuildingId", buildings, "building type", false);
    InRange(out, r, "GridX", 1, kGridSize, "the grid cells");
    InRange(out, r, "GridY", 1, kGridSize, "the grid cells");
  });

  NeedRows(out, f, TableId::BuildOrder, kBuildOrderCells);
  ForEachRow(out, f, TableId::BuildOrder, [&](const RowReader& r, int) {
    InRange(out, r, "GridX", 1, kGridSize, "the grid cells");
    InRange(out, r, "GridY", 1, kGridSize, "the grid cells");
  });

  NeedRows(out, f, TableId::Component, kComponentsNeeded);
  const std::set<int> components = KeyedIds(out, f, TableId::Component);
  ForEachRow(out, f, TableId::Component, [&](const RowReader& r, int) {
    constexpr int kColonyType = 4;  // Values2 of a colony module is the building it founds
    constexpr int kEngineType = 9;  // Values2 and Values3 of an engine are its speed and range
    out.Try([&] {
      const int type = r.IntegerOf("Type");
      if (type == kColonyType) NamesKnown(out, r, "Values2", buildings, "building type", false);
      // A fleet of negative speed or range would fly away from where it is sent.
      if (type == kEngineType) {
        NotNegative(out, r, "Values2", "an engine's speeds");
        NotNegative(out, r, "Values3", "an engine's ranges");
      }
    });
  });

  NeedRows(out, f, TableId::WeaponOffsets, kOffsetRows);
  NeedRows(out, f, TableId::Ship1Offsets, kOffsetRows);
  ForEachRow(out, f, TableId::WeaponOffsets, [](const RowReader&, int) {});
  ForEachRow(out, f, TableId::Ship1Offsets, [](const RowReader&, int) {});

  NeedRows(out, f, TableId::ShipTemplates, kShipSizeCount);
  ForEachRow(out, f, TableId::ShipTemplates, [&](const RowReader& r, int) {
    InRange(out, r, "Size", 1, kShipSizeCount, "the hull sizes");
    for (int k = 1; k <= kSlotRows; ++k) {
      InRange(out, r, "Slots" + std::to_string(k), 0, kCellsPerRowLimit, "the cells of a slot row");
    }
  });

  ForEachRow(out, f, TableId::ShipSizes, [](const RowReader&, int) {});
  for (int n = 1; n <= kShipSizeCount; ++n) {
    out.Try([&] { f.ReadKey(TableId::ShipSizes, n); });  // a missing hull size fails here
  }

  NeedRows(out, f, TableId::Research, kProjectCount);
  ForEachRow(out, f, TableId::Research, [&](const RowReader& r, int) {
    NamesKnown(out, r, "Building", buildings, "building type", true);
    NamesKnown(out, r, "Component", components, "component", true);
  });
  PictureNamesArePlain(out, f, TableId::ShipTemplates, "BackGround");
  PictureNamesArePlain(out, f, TableId::ShipSizes, "Background");
  CheckRanges(out, f);
  f.ResetReads();
  return out.Take();
}

std::string FirstProblemMessage(const std::vector<std::string>& problems, const std::string& dataFilePath) {
  if (problems.empty()) return "";
  std::string message = problems.front();
  if (problems.size() > 1) {
    const std::string more = std::to_string(problems.size() - 1);
    // One line: the message box and standard error show it alike.
    message += " (and " + more + (problems.size() == 2 ? " more problem" : " more problems") +
               ": astrel --check-data " + FolderOf(dataFilePath) + " lists them all)";
  }
  return message;
}

void ValidateDataFile(DataFile& f) {
  std::vector<std::string> problems = DataFileProblems(f);
  if (problems.empty()) return;
  const std::string message = FirstProblemMessage(problems, f.Path());
  throw DataError(message, std::move(problems));
}

}  // namespace astrel
