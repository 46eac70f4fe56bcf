#include <array>
#include <cstdlib>

#include "basic/numbers.hpp"
#include "basic/str.hpp"
#include "rules/design_cells.hpp"
#include "rules/designs.hpp"
#include "state/race_index.hpp"

namespace astrel {

using namespace design_detail;

namespace {

inline constexpr int kTypeColony = 4;
inline constexpr int kTypeComputer = 7;
inline constexpr int kTypeEngineSpecial = 8;
inline constexpr int kTypeEngine = 9;
inline constexpr int kArmourRow = 8;
inline constexpr int kSystemsRow = 4;
inline constexpr int kColonyRow = 5;
inline constexpr int kEngineRow = 1;

// What the figures need of one filled cell, read from the data set once.
struct CellPart {
  int Row = 0;
  Integer Type = 0;
  std::array<Integer, 6> Values{};  // 1..5
  Integer Cost = 0;
};

// Parts has room for every cell of every row, and CountedCells never exceeds kSlotCells, so
// ReadCells cannot run past its end.
struct CellParts {
  std::array<CellPart, kSlotRows * kSlotCells> Parts{};
  int Count = 0;
};

// Every filled cell that counts, rows 1..10 in order, cells in order.
void ReadCells(Game& g, const ShipDesign& d, CellParts& out) {
  out.Count = 0;
  for (int row = 1; row <= kSlotRows; ++row) {
    for (int j = 0; j < CountedCells(d, row); ++j) {
      if (d.SlotComponents[row][j] == 0) continue;
      if (!LoadKnownComponent(g, d.SlotComponents[row][j])) continue;
      // The values are copied because the next load overwrites the shared ComponentRow.
      CellPart& part = out.Parts[out.Count++];
      part.Row = row;
      part.Type = g.ComponentRow.Type;
      for (int v = 1; v <= 5; ++v) part.Values[v] = g.ComponentRow.Values[v];
      part.Cost = g.ComponentRow.Cost;
    }
  }
}

// An out-of-range size yields a static blank record, so callers can hold the reference without a
// null check.
const ShipSize& SizeRecord(Game& g, int size) {
  static const ShipSize kNoSize{};
  if (size < 0 || size > kShipSizeCount) return kNoSize;
  return g.ShipSizes[size];
}

Integer Add16(int a, int b) { return WrapInteger(static_cast<long long>(a) + b); }
// A price or a strength that must not turn negative on a big design.
Integer AddCapped(int a, int b) { return SaturatedInteger(static_cast<long long>(a) + b); }

// Constructing it clears entries 1 to 10, so messages of the previous design do not linger; an
// eleventh message is dropped.
class Messages {
 public:
  explicit Messages(Game& g) : g_(g) {
    for (int i = 1; i <= 10; ++i) g_.ValidationMessages[i].clear();
  }
  void Add(const std::string& text) {
    if (next_ <= 10) g_.ValidationMessages[next_++] = text;
  }

 private:
  Game& g_;
  int next_ = 1;
};

}  // namespace

void ComputeDesignFigures(Game& g, int race, int slot) {
  ShipDesign* design = DesignAt(g, race, slot);
  if (design == nullptr) return;
  Ship& s = g.Ships[0];
  const Integer key = WrapInteger(slot + 12 * race - 12);
  if (s.FiguresKey == key) return;
  ShipDesign& d = *design;
  const Race& owner = g.Races[race];

  const DesignSight sight = g.Hooks.DesignOnShow != nullptr ? g.Hooks.DesignOnShow(g) : DesignSight{};
  // An enemy hull seen on the design screen has no design of ours behind it:
  // only the hull's own figures are known.
  const bool enemyHull = sight.Slot < 0 && sight.Race > 1 && race == sight.Race && slot == -sight.Slot &&
                         -sight.Slot <= kShipSizeCount;
  // The player learns no more of an enemy design than its hull gives away, but
  // only on the enemy-designs tab and only for the row pointed at there: the
  // turn, run from any screen in any mode, works out every ship in full.
  const bool enemyOnShow = sight.EnemyTab && race != kPlayerRace && race == sight.Race && slot == std::abs(sight.Slot);
  int size = 0, hullType = 0, hitPercent = 0;
  Integer combat = 0, materialDefence = 0;
  if (enemyHull) {
    const ShipDesign& hull = g.ShipTemplates[race][-sight.Slot];
    s.FiguresKey = WrapInteger(-12 * race + 12 + sight.Slot);
    s.Name = owner.Name.Trimmed() + " " + hull.Name.Trimmed();
    size = hull.Size;
    hullType = hull.Type;
    hitPercent = 100;
    s.Cost = s.Speed = s.Range = s.CombatSpeed = 0;
  } else {
    s.FiguresKey = key;
    s.Name = d.Name.Trimmed();
    size = d.Size;
    hullType = d.Type;
    ComponentRecord material{};
    if (LoadKnownComponent(g, d.Material)) material = g.ComponentRow;
    s.Cost = SaturatedCInt(SizeRecord(g, size).Cost * (material.Cost / 100.0));
    hitPercent = material.Values[1];
    combat = material.Values[3];
    materialDefence = material.Values[2];
  }
  const ShipSize& hull = SizeRecord(g, size);

  s.Design = static_cast<Integer>(slot);
  s.Size = static_cast<Integer>(size);
  s.HullType = static_cast<Integer>(hullType);
  s.SeenTurn[1] = 1;
  s.Hits = SaturatedCInt(hull.HitPoints * (hitPercent / 100.0));
  s.MaxHits = s.Hits;
  s.Owner = static_cast<Integer>(race);
  s.AttackBonus = Add16(owner.AttackBonus, hull.AttBonus);
  s.DefenceBonus = Add16(owner.DefenceBonus, hull.DefBonus);

  if (enemyOnShow) return;

  d.Valid = false;
  Messages messages(g);
  bool ok = true;
  CellParts cells;
  ReadCells(g, d, cells);

  Integer units = 0, top = 0, speed = 0, range = 0, bonus = 0;
  for (int i = 0; i < cells.Count; ++i) {
    const CellPart& c = cells.Parts[i];
    if (c.Row != kEngineRow || c.Type != kTypeEngine) continue;
    units = Add16(units, c.Values[1]);
    combat = Add16(combat, c.Values[4]);
    if (c.Values[4] > top) top = c.Values[4];
    if (c.Values[2] < speed || speed == 0) speed = c.Values[2];
    if (c.Values[3] < range || range == 0) range = c.Values[3];
  }
  // Engines can only push a hull so hard in combat.
  combat = Add16(combat, -hull.CombatSpeed);
  if (combat > 2 * top) combat = Add16(2 * top, 0);
  for (int i = 0; i < cells.Count; ++i) {
    const CellPart& c = cells.Parts[i];
    if (c.Row != kEngineRow || c.Type != kTypeEngineSpecial) continue;
    speed = Add16(speed, c.Values[1]);
    range = Add16(range, c.Values[2]);
    if (c.Values[3] != 0) bonus = CInt((c.Values[3] - 100) / 100.0 * range + bonus);
    combat = Add16(combat, c.Values[4]);
    materialDefence = Add16(materialDefence, c.Values[5]);
  }
  s.Speed = speed;
  s.Range = Add16(range, bonus);
  s.CombatSpeed = combat;
  s.DefenceBonus = Add16(s.DefenceBonus, materialDefence);

  if (units < hull.EnginesReq) {
    messages.Add("This design requires at least" + Str(Add16(hull.EnginesReq, -units)) + " more engines");
    ok = false;
  }
  if (hullType != 1 && s.CombatSpeed < 1) messages.Add("This design will not move during combat");
  messages.Add("This design has no sensors.");

  if (CountedCells(d, kColonyRow) > 0) {
    bool colony = false;
    for (int i = 0; i < cells.Count; ++i) {
      if (cells.Parts[i].Row == kColonyRow && cells.Parts[i].Type == kTypeColony) colony = true;
    }
    if (!colony) {
      messages.Add("This design has to have at least one colony module.");
      ok = false;
    }
  }

  // Armour is passive; everything else needs processing power to run.
  Integer used = 0;
  Integer allowed = owner.Components;
  for (int i = 0; i < cells.Count; ++i) {
    const CellPart& c = cells.Parts[i];
    s.Cost = AddCapped(s.Cost, c.Cost);
    if (c.Row != kArmourRow) used = Add16(used, 1);
    if (c.Row == kSystemsRow && c.Type == kTypeComputer) allowed = Add16(allowed, c.Values[1]);
  }
  s.CompsUsed = used;
  s.CompsAllowed = allowed;
  if (allowed < used) {
    messages.Add("This design needs more processing power to run.");
    ok = false;
  }
  if (ok) d.Valid = true;

  // Building the first of a kind costs a multiple of the series price.
  if (d.Prototype) s.Cost = SaturatedCInt(s.Cost * static_cast<double>(owner.PrototypeCostFactor));
}

// Clearing the key forces the work to be done again, since the same race and slot would otherwise
// count as already computed.
void RefreshDesignFigures(Game& g, int race, int slot) {
  g.Ships[0].FiguresKey = 0;
  ComputeDesignFigures(g, race, slot);
}

int BuildComponentSummary(Game& g, int race, int ship) {
  if (ship > 0 && ship <= kMaxShips) return BuildDesignSummary(g, race, g.Ships[ship].Design);
  ClearComponentSummary(g);
  return race;
}

void ClearComponentSummary(Game& g) {
  auto& summary = g.ComponentSummary;
  for (int e = 1; e <= kSummaryEntries; ++e) {
    summary[e] = {};
    g.ComponentSummaryNames[e].clear();
  }
  summary[0][2] = 0;
}

int BuildDesignSummary(Game& g, int race, int slot) {
  ClearComponentSummary(g);
  auto& summary = g.ComponentSummary;
  const ShipDesign* design = DesignAt(g, race, slot);
  if (design == nullptr) return race;

  // Each cell is read once; the list then groups the parts by kind in kind
  // order, the hull material never listed. Cells past the hull's rows show too.
  struct Cell {
    Integer Id = 0, Type = 0;
    std::string Name, Plural;
  };
  std::vector<Cell> cells;
  for (int row = 1; row <= kSlotRows; ++row) {
    if (design->Slots[row] <= 0) continue;
    for (int j = 0; j < kSlotCells; ++j) {
      const Integer id = design->SlotComponents[row][j];
      if (id == 0 || !LoadKnownComponent(g, id)) continue;
      cells.push_back({id, g.ComponentRow.Type, g.ComponentRow.Name.Trimmed(), g.ComponentRow.Plural.Trimmed()});
    }
  }
  int entries = 0;
  for (int type = 1; type <= 12; ++type) {
    for (const Cell& cell : cells) {
      if (cell.Type != type) continue;
      int found = 0;
      for (int e = 1; e <= entries && found == 0; ++e) {
        if (summary[e][1] == cell.Id) found = e;
      }
      if (found > 0) {
        summary[found][2] = Add16(summary[found][2], 1);
        g.ComponentSummaryNames[found] = cell.Plural;
      } else if (entries < kSummaryEntries) {
        ++entries;
        summary[entries][1] = cell.Id;
        summary[entries][2] = 1;
        g.ComponentSummaryNames[entries] = cell.Name;
      }
    }
  }
  summary[0][2] = static_cast<Integer>(entries);
  return race;
}

}  // namespace astrel
