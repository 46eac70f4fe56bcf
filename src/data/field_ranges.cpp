#include "data/field_ranges.hpp"

#include <cmath>
#include <cstdio>

namespace astrel::data {
namespace {

using T = TableId;

// The limits of the stored types.
constexpr double kIntegerLow = -32768;
constexpr double kAny = 32767;  // the largest Integer
constexpr double kLongHigh = 2147483647;
// An amount or factor held in a Single: a thousand of them summed, or three
// multiplied, stay finite Singles.
constexpr double kSingleHigh = 1e9;

void Add(std::vector<FieldRange>& out, T table, const std::string& field, double low, double high) {
  out.push_back({table, field, low, high});
}

void AddNumbered(std::vector<FieldRange>& out, T table, const std::string& stem, int first, int last,
                 double low, double high) {
  for (int n = first; n <= last; ++n) Add(out, table, stem + std::to_string(n), low, high);
}

// Each range refuses only what has no meaning or breaks a rule outright; a
// sum of accepted values that could turn negative stops at its type's limit
// where the rules add it up (docs/data.md names those places). IDs, and the
// fields that name a row of another table, are also checked against the
// row counts (validate.cpp).
std::vector<FieldRange> MakeRanges() {
  std::vector<FieldRange> r;
  Add(r, T::Races, "ID", 1, kAny);                       // row n holds ID n
  Add(r, T::Races, "Growth", 0, kSingleHigh);            // a growth factor: below 0 populations turn negative
  Add(r, T::Races, "Production", 1, kAny);               // people per production point: a divisor
  Add(r, T::Races, "Research", 1, kAny);                 // people per research point: a divisor
  Add(r, T::Races, "Intelligence", 1, kAny);             // people per intelligence point: a divisor
  Add(r, T::Races, "Population", 0, kSingleHigh);        // a factor on caps: below 0 caps turn negative
  Add(r, T::Races, "Pollution", kIntegerLow, kAny);      // carried with the race, read by no rule
  Add(r, T::Races, "Recycle", 0, kAny);                  // cleaned off every cell: below 0 it would pollute
  Add(r, T::Races, "Gold", 1, kAny);                     // production points per gold sold: a divisor
  Add(r, T::Races, "Repair", 1, kAny);                   // production per repair point: a divisor
  Add(r, T::Races, "Components", 0, kAny);               // processing power: a count
  AddNumbered(r, T::Races, "Research", 1, 5, -100, kAny);  // a bonus in %: below -100 a field loses points
  Add(r, T::Races, "AttackBonus", -100, kAny);           // a bonus in %: below -100 it takes more than all
  Add(r, T::Races, "DefenseBonus", -100, kAny);          // the same
  Add(r, T::Races, "GroundBonus", -100, kAny);           // the same
  Add(r, T::Races, "MaxTasks", 0, kAny);                 // tasks worked at once: a count

  Add(r, T::Planets, "ID", 1, kAny);                     // row n holds ID n
  Add(r, T::Planets, "Population", 0, kLongHigh);        // people: a count
  Add(r, T::Planets, "Environment", 1, kAny);            // a row of Environments
  Add(r, T::Planets, "PosX", 0, 465);                    // the sprite lies on the star map
  Add(r, T::Planets, "PosY", 0, 360);                    // the same
  Add(r, T::Planets, "Size", 0, 9);                      // one digit of the picture name planet<env><size>
  Add(r, T::Planets, "Moons", 0, kAny);                  // a count

  Add(r, T::Environments, "ID", 1, kAny);                // row n holds ID n
  Add(r, T::Environments, "PopMod", 0, kSingleHigh);     // a growth factor: below 0 populations turn negative
  Add(r, T::Environments, "PopMax", 0, 1e9);             // a cap: people, which fit a Long on a Large world
  Add(r, T::Environments, "Pollution", 0, kAny);         // tolerated per cell: an amount
  Add(r, T::Environments, "Graphic32", 0, 63);           // a column of Icon32.bmp (beyond its width: nothing drawn)
  Add(r, T::Environments, "MapTile32", 0, 63);           // the same

  Add(r, T::PlanCon, "PlanetId", 1, kAny);               // a row of Planets
  Add(r, T::PlanCon, "BuildingId", 1, kAny);             // a building type
  Add(r, T::PlanCon, "Production", 0, kSingleHigh);      // work already done: an amount
  Add(r, T::PlanCon, "GridX", 1, 11);                    // a cell of the 11 by 11 grid
  Add(r, T::PlanCon, "GridY", 1, 11);                    // the same

  Add(r, T::Buildings, "ID", 1, kAny);                   // IDs 1..rows, each once
  Add(r, T::Buildings, "Type", 0, kAny);                 // a sub-type: buildings of one type upgrade to each other
  Add(r, T::Buildings, "Cost", 0, kLongHigh);            // work to build: an amount
  Add(r, T::Buildings, "Maintenance", 0, kAny);          // gold a turn it costs: an amount
  Add(r, T::Buildings, "Pop", 0, kSingleHigh);           // added to the cap: below 0 caps turn negative
  Add(r, T::Buildings, "BuildSlot", 0, 121);             // cells opened, in BuildOrder's 121 rows
  Add(r, T::Buildings, "Growth", 0, kSingleHigh);        // added to the growth factor: below 0 it can turn negative
  Add(r, T::Buildings, "Gold", 0, kAny);                 // gold a turn: an amount
  Add(r, T::Buildings, "GoldPer", 0, 100);               // the income's multiplier: a treasury stays countable
  Add(r, T::Buildings, "Research", 0, kSingleHigh);      // points a turn: an output
  Add(r, T::Buildings, "ResearchPop", -kSingleHigh, kSingleHigh);  // adjusts the divisor (none left: no points)
  Add(r, T::Buildings, "Intelligence", -kSingleHigh, kSingleHigh);  // shown, never summed
  Add(r, T::Buildings, "IntelligencePop", -kSingleHigh, kSingleHigh);  // shown, never summed
  Add(r, T::Buildings, "Prod", 0, kSingleHigh);          // production a turn: an output
  Add(r, T::Buildings, "ProdPop", -kSingleHigh, kSingleHigh);  // adjusts the divisor (none left: no points)
  Add(r, T::Buildings, "Graphic", 0, 63);                // a column of Icon32.bmp
  Add(r, T::Buildings, "DefType", kIntegerLow, kAny);    // 1 holds troops, 2 missiles, others nothing
  Add(r, T::Buildings, "DefSubType", 0, 10);             // one of the ten defence stocks
  Add(r, T::Buildings, "DefSize", 0, kAny);              // a stock's capacity: a count
  Add(r, T::Buildings, "DefHits", 0, kAny);              // hit points: an amount
  Add(r, T::Buildings, "ShipLimit", 0, 5);               // the largest hull size a yard builds
  Add(r, T::Buildings, "Power", 0, kAny);                // power needed: an amount
  Add(r, T::Buildings, "PowerProd", 0, kAny);            // power made: an amount
  Add(r, T::Buildings, "Colony", 0, kAny);               // people of a new colony: a count
  Add(r, T::Buildings, "Pollution", kIntegerLow, kAny);  // added to its cell each turn; below 0 it cleans
  Add(r, T::Buildings, "MaxTasks", 0, kAny);             // tasks or ship orders added: a count

  Add(r, T::BuildOrder, "GridX", 1, 11);                 // a cell of the grid
  Add(r, T::BuildOrder, "GridY", 1, 11);                 // the same

  Add(r, T::Component, "ID", 1, kAny);                   // IDs 1..rows, each once
  Add(r, T::Component, "Type", kIntegerLow, kAny);       // a kind: it decides which slot rows take it
  Add(r, T::Component, "Graphic", 0, 63);                // a column of Components.bmp
  Add(r, T::Component, "Cost", 0, kAny);                 // a price (of a material: % of the hull's)
  // Each kind reads its values in its own way, many of them signed (a
  // material's combat speed change); the engines' speed and range and the
  // colony module's building have their own checks.
  AddNumbered(r, T::Component, "Values", 1, 10, kIntegerLow, kAny);

  for (T offsets : {T::WeaponOffsets, T::Ship1Offsets}) {
    Add(r, offsets, "XOffset", -64, 64);                 // a sprite drawn beside its ship
    Add(r, offsets, "YOffset", -64, 64);                 // the same
  }

  // Slot rows and their lines are drawn on the design screen's hull picture.
  Add(r, T::ShipTemplates, "ID", 1, kAny);               // row n is hull size n
  Add(r, T::ShipTemplates, "Type", kIntegerLow, kAny);   // the hull class: 1 is spared the combat speed warning
  Add(r, T::ShipTemplates, "Size", 1, 5);                // one of the five hull sizes
  AddNumbered(r, T::ShipTemplates, "Slots", 1, 10, 0, 20);         // cells of a row: a count a row can hold
  AddNumbered(r, T::ShipTemplates, "SlotX", 1, 10, 0, 640);        // on the 640 by 374 picture
  AddNumbered(r, T::ShipTemplates, "SlotY", 1, 10, 0, 374);        // the same
  AddNumbered(r, T::ShipTemplates, "SlotLineType", 1, 10, 0, 3);   // none, or one of the three line starts
  AddNumbered(r, T::ShipTemplates, "SlotLineX", 1, 10, 0, 640);    // on the picture
  AddNumbered(r, T::ShipTemplates, "SlotLineY", 1, 10, 0, 374);    // the same

  Add(r, T::ShipSizes, "Type", kIntegerLow, kAny);       // the hull class shown
  Add(r, T::ShipSizes, "Graphic", 0, 63);                // a column of Icon32.bmp
  Add(r, T::ShipSizes, "HitPoints", 1, kAny);            // a hull holds together: at least one
  Add(r, T::ShipSizes, "EnginesReq", 0, kAny);           // engines needed: a count
  Add(r, T::ShipSizes, "CombatSpeed", kIntegerLow, kAny);  // taken off the engines' combat speed
  Add(r, T::ShipSizes, "Cost", 0, kAny);                 // a price
  Add(r, T::ShipSizes, "AttBonus", -100, kAny);          // a bonus in %
  Add(r, T::ShipSizes, "DefBonus", -100, kAny);          // the same

  for (const char* field : {"Level Physics", "Level Chemistry", "Level Biology", "Level Construction",
                            "Level Sociology"}) {
    Add(r, T::Research, field, 0, kAny);                 // a tech level required (0: none)
  }
  Add(r, T::Research, "Building", 0, kAny);              // a building type, or 0
  Add(r, T::Research, "Component", 0, kAny);             // a component, or 0
  Add(r, T::Research, "ShipSize", 0, 5);                 // a hull size, or 0
  Add(r, T::Research, "ShipTemplate", 0, 5);             // a hull template, or 0
  Add(r, T::Research, "ShipSlot", 0, 10);                // a slot row, or 0
  Add(r, T::Research, "Icon32", 0, 63);                  // a column of Icon32.bmp
  Add(r, T::Research, "IconComp", 0, 63);                // a column of Components.bmp
  return r;
}

}  // namespace

const std::vector<FieldRange>& FieldRanges() {
  static const std::vector<FieldRange> kRanges = MakeRanges();
  return kRanges;
}

const FieldRange* RangeOf(TableId table, const std::string& field) {
  for (const FieldRange& range : FieldRanges()) {
    if (range.Table == table && range.Field == field) return &range;
  }
  return nullptr;
}

std::string ValueText(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

std::string RangeText(const FieldRange& range) { return ValueText(range.Low) + ".." + ValueText(range.High); }

}  // namespace astrel::data
