#include "data/field_ranges.hpp"

#include <cmath>
#include <cstdio>

namespace astrel::data {
namespace {

using T = TableId;

// The largest Integer: fields whose real bound is a row count are checked
// against it separately.
constexpr double kAny = 32767;

void Add(std::vector<FieldRange>& out, T table, const std::string& field, double low, double high) {
  out.push_back({table, field, low, high});
}

void AddNumbered(std::vector<FieldRange>& out, T table, const std::string& stem, int first, int last,
                 double low, double high) {
  for (int n = first; n <= last; ++n) Add(out, table, stem + std::to_string(n), low, high);
}

std::vector<FieldRange> MakeRanges() {
  std::vector<FieldRange> r;
  // Races. The divisors keep a planet's research and intelligence (16-bit)
  // within range at the largest population the caps allow; the factors keep
  // growth positive, so a population never falls below zero.
  Add(r, T::Races, "ID", 1, kAny);
  Add(r, T::Races, "Growth", 0.5, 2);
  Add(r, T::Races, "Production", 10, 10000);
  Add(r, T::Races, "Research", 100, 10000);
  Add(r, T::Races, "Intelligence", 100, 10000);
  Add(r, T::Races, "Population", 0.5, 2);
  Add(r, T::Races, "Pollution", 0, 100);
  Add(r, T::Races, "Recycle", 1, 100);
  Add(r, T::Races, "Gold", 1, 1000);
  Add(r, T::Races, "Repair", 1, 100);
  Add(r, T::Races, "Components", 0, 100);
  AddNumbered(r, T::Races, "Research", 1, 5, 0, 100);
  Add(r, T::Races, "AttackBonus", 0, 100);
  Add(r, T::Races, "DefenseBonus", 0, 100);
  Add(r, T::Races, "GroundBonus", 0, 100);
  Add(r, T::Races, "MaxTasks", 1, 10);

  // Planets: on the map area, with a population the caps can hold.
  Add(r, T::Planets, "ID", 1, kAny);
  Add(r, T::Planets, "Population", 0, 1000000);
  Add(r, T::Planets, "Environment", 1, kAny);
  Add(r, T::Planets, "PosX", 0, 465);
  Add(r, T::Planets, "PosY", 0, 360);
  Add(r, T::Planets, "Size", 0, 9);
  Add(r, T::Planets, "Moons", 0, 9);

  // Environments: the smallest cap, halved twice (a small planet of a race
  // of half population), stays above what the worst pollution takes off it.
  Add(r, T::Environments, "ID", 1, kAny);
  Add(r, T::Environments, "PopMod", 0.5, 1.5);
  Add(r, T::Environments, "PopMax", 1000, 100000);
  Add(r, T::Environments, "Pollution", 0, 1000);
  Add(r, T::Environments, "Graphic32", 0, 63);
  Add(r, T::Environments, "MapTile32", 0, 63);

  Add(r, T::PlanCon, "PlanetId", 1, kAny);
  Add(r, T::PlanCon, "BuildingId", 1, kAny);
  Add(r, T::PlanCon, "Production", 0, 1000000);
  Add(r, T::PlanCon, "GridX", 1, 11);
  Add(r, T::PlanCon, "GridY", 1, 11);

  // Buildings: sums over a full grid of 121 cells stay within 16 bits
  // (power), and no building lowers a cap or a growth factor.
  Add(r, T::Buildings, "ID", 1, kAny);
  Add(r, T::Buildings, "Type", 0, 100);
  Add(r, T::Buildings, "Cost", 0, 1000000);
  Add(r, T::Buildings, "Maintenance", 0, 1000);
  Add(r, T::Buildings, "Pop", 0, 10000);
  Add(r, T::Buildings, "BuildSlot", 0, 121);
  Add(r, T::Buildings, "Growth", 0, 0.1);
  Add(r, T::Buildings, "Gold", 0, 1000);
  Add(r, T::Buildings, "GoldPer", 0, 10);
  Add(r, T::Buildings, "Research", 0, 100);
  Add(r, T::Buildings, "ResearchPop", -20, 20);
  Add(r, T::Buildings, "Intelligence", 0, 100);
  Add(r, T::Buildings, "IntelligencePop", -20, 20);
  Add(r, T::Buildings, "Prod", 0, 1000);
  Add(r, T::Buildings, "ProdPop", -20, 20);
  Add(r, T::Buildings, "Graphic", 0, 63);
  Add(r, T::Buildings, "DefType", 0, 2);
  Add(r, T::Buildings, "DefSubType", 0, 10);
  Add(r, T::Buildings, "DefSize", 0, 1000);
  Add(r, T::Buildings, "DefHits", 0, 30000);
  Add(r, T::Buildings, "ShipLimit", 0, 5);
  Add(r, T::Buildings, "Power", 0, 100);
  Add(r, T::Buildings, "PowerProd", 0, 200);
  Add(r, T::Buildings, "Colony", 0, 30000);
  Add(r, T::Buildings, "Pollution", -100, 8);
  Add(r, T::Buildings, "MaxTasks", 0, 10);

  Add(r, T::BuildOrder, "GridX", 1, 11);
  Add(r, T::BuildOrder, "GridY", 1, 11);

  // Components: a design sums at most a few dozen cells of them in 16 bits.
  Add(r, T::Component, "ID", 1, kAny);
  Add(r, T::Component, "Type", 0, 20);
  Add(r, T::Component, "Graphic", 0, 63);
  Add(r, T::Component, "Cost", 0, 10000);
  AddNumbered(r, T::Component, "Values", 1, 10, 0, 1000);

  for (T offsets : {T::WeaponOffsets, T::Ship1Offsets}) {
    Add(r, offsets, "XOffset", -64, 64);
    Add(r, offsets, "YOffset", -64, 64);
  }

  // Templates: slot rows and their lines lie on the design screen.
  Add(r, T::ShipTemplates, "ID", 1, kAny);
  Add(r, T::ShipTemplates, "Type", 0, 10);
  Add(r, T::ShipTemplates, "Size", 1, 5);
  AddNumbered(r, T::ShipTemplates, "Slots", 1, 10, 0, 20);
  AddNumbered(r, T::ShipTemplates, "SlotX", 1, 10, 0, 640);
  AddNumbered(r, T::ShipTemplates, "SlotY", 1, 10, 0, 374);
  AddNumbered(r, T::ShipTemplates, "SlotLineType", 1, 10, 0, 3);
  AddNumbered(r, T::ShipTemplates, "SlotLineX", 1, 10, 0, 640);
  AddNumbered(r, T::ShipTemplates, "SlotLineY", 1, 10, 0, 374);

  Add(r, T::ShipSizes, "Type", 0, 10);
  Add(r, T::ShipSizes, "Graphic", 0, 63);
  Add(r, T::ShipSizes, "HitPoints", 1, 10000);
  Add(r, T::ShipSizes, "EnginesReq", 0, 10);
  Add(r, T::ShipSizes, "CombatSpeed", 0, 10);
  Add(r, T::ShipSizes, "Cost", 0, 10000);
  Add(r, T::ShipSizes, "AttBonus", 0, 100);
  Add(r, T::ShipSizes, "DefBonus", 0, 100);

  for (const char* field : {"Level Physics", "Level Chemistry", "Level Biology", "Level Construction",
                            "Level Sociology"}) {
    Add(r, T::Research, field, 0, 20);
  }
  Add(r, T::Research, "Building", 0, kAny);
  Add(r, T::Research, "Component", 0, kAny);
  Add(r, T::Research, "ShipSize", 0, 5);
  Add(r, T::Research, "ShipTemplate", 0, 5);
  Add(r, T::Research, "ShipSlot", 0, 10);
  Add(r, T::Research, "Icon32", 0, 63);
  Add(r, T::Research, "IconComp", 0, 63);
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
