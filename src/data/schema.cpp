/*
 * Builds the description of the data set's tables that validation and lookups by TableId rely on.
 * MakeTables lists one TableSpec after another, using Numbered, Join and TemplateSlotRows for runs
 * of similar fields. Tables builds the list once and keeps it, and Table uses the enum value as an
 * index, so the push_back order must follow TableId exactly. Other code asks for fields by name as
 * text, so their spelling counts.
 */
#include "data/schema.hpp"

namespace astrel::data {

namespace {

using K = FieldKind;

// Both ends are included: stem "Research" with 1 and 5 gives Research1 to Research5. A last below
// first gives no fields.
std::vector<FieldSpec> Numbered(const std::string& stem, int first, int last, FieldKind kind) {
  std::vector<FieldSpec> fields;
  for (int n = first; n <= last; ++n) fields.push_back({stem + std::to_string(n), kind});
  return fields;
}

// Keeps the parts in the order given, which lets a numbered run sit in the middle of a table's
// other fields.
std::vector<FieldSpec> Join(std::initializer_list<std::vector<FieldSpec>> parts) {
  std::vector<FieldSpec> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The row number is the outer loop, so the six fields of slot row 1 come before those of row 2:
// Slots1, SlotX1 to SlotLineY1, then Slots2. Ten rows of six give 60 fields. Calling Numbered per
// stem would group them by stem and change the order.
std::vector<FieldSpec> TemplateSlotRows() {
  std::vector<FieldSpec> fields;
  for (int k = 1; k <= 10; ++k) {
    for (const char* stem : {"Slots", "SlotX", "SlotY", "SlotLineType", "SlotLineX", "SlotLineY"}) {
      fields.push_back({stem + std::to_string(k), K::Integer});
    }
  }
  return fields;
}

// The two flags after each table name are Keyed and Optional, in that order.
std::vector<TableSpec> MakeTables() {
  std::vector<TableSpec> t;
  t.push_back({TableId::Races, "Races", false, false,
               Join({{{"ID", K::Integer}, {"Name", K::Text}, {"Growth", K::Single},
                      {"Production", K::Integer}, {"Research", K::Integer}, {"Intelligence", K::Integer},
                      {"Population", K::Single}, {"Pollution", K::Integer}, {"Recycle", K::Integer},
                      {"Gold", K::Integer}, {"Repair", K::Integer}, {"Components", K::Integer}},
                     Numbered("Research", 1, 5, K::Integer),
                     {{"AttackBonus", K::Integer}, {"DefenseBonus", K::Integer},
                      {"GroundBonus", K::Integer}, {"MaxTasks", K::Integer}}})});
  t.push_back({TableId::Planets, "Planets", false, false,
               {{"ID", K::Integer}, {"Name", K::Text}, {"Population", K::Long},
                {"Environment", K::Integer}, {"PosX", K::Integer}, {"PosY", K::Integer},
                {"Size", K::Integer}, {"Moons", K::Integer}}});
  t.push_back({TableId::Environments, "Environments", false, false,
               {{"ID", K::Integer}, {"Name", K::Text}, {"PopMod", K::Single}, {"PopMax", K::Single},
                {"Pollution", K::Integer}, {"Graphic32", K::Integer}, {"MapTile32", K::Integer}}});
  t.push_back({TableId::PlanCon, "PlanCon", false, false,
               {{"PlanetId", K::Integer}, {"BuildingId", K::Integer}, {"Production", K::Single},
                {"GridX", K::Integer}, {"GridY", K::Integer}}});
  // Keyed: rows may stand in any order, as long as the IDs cover 1 to the row count without
  // repeats.
  t.push_back({TableId::Buildings, "Buildings", true, false,
               Join({{{"ID", K::Integer}, {"Name", K::Text}, {"Type", K::Integer}, {"Cost", K::Long},
                      {"Maintenance", K::Integer}, {"Pop", K::Single}, {"BuildSlot", K::Integer},
                      {"Growth", K::Single}, {"Gold", K::Single}, {"GoldPer", K::Single},
                      {"Research", K::Single}, {"ResearchPop", K::Single}, {"Intelligence", K::Single},
                      {"IntelligencePop", K::Single}, {"Prod", K::Single}, {"ProdPop", K::Single},
                      {"Graphic", K::Integer}},
                     Numbered("Description", 1, 5, K::Text),
                     {{"CanBuild", K::Boolean}, {"CanUpgrade", K::Boolean}, {"UniqueAstrel", K::Boolean},
                      {"Unique", K::Boolean}, {"DefType", K::Integer}, {"DefSubType", K::Integer},
                      {"DefSize", K::Integer}, {"DefHits", K::Integer}, {"ShipLimit", K::Integer},
                      {"Orbital", K::Boolean}, {"Power", K::Integer}, {"PowerProd", K::Integer},
                      {"Colony", K::Integer}, {"Pollution", K::Integer}, {"MaxTasks", K::Integer}}})});
  t.push_back({TableId::BuildOrder, "BuildOrder", false, false, {{"GridX", K::Integer}, {"GridY", K::Integer}}});
  // Fleet and Ship are optional and list no fields, so the range check passes over them. They
  // still need entries here to keep the later tables at their index.
  t.push_back({TableId::Fleet, "Fleet", false, true, {}});
  t.push_back({TableId::Ship, "Ship", false, true, {}});
  t.push_back({TableId::Component, "Component", true, false,
               Join({{{"ID", K::Integer}, {"Name", K::Text}, {"Plural", K::Text}, {"Type", K::Integer},
                      {"Graphic", K::Integer}, {"Cost", K::Integer}},
                     Numbered("Values", 1, 10, K::Integer), Numbered("Desc", 1, 5, K::Text)})});
  t.push_back({TableId::WeaponOffsets, "WeaponOffsets", false, false,
               {{"XOffset", K::Integer}, {"YOffset", K::Integer}}});
  t.push_back({TableId::Ship1Offsets, "Ship1Offsets", false, false,
               {{"XOffset", K::Integer}, {"YOffset", K::Integer}}});
  // BackGround has a capital G here but not in ShipSizes; callers ask for each by its own
  // spelling.
  t.push_back({TableId::ShipTemplates, "ShipTemplates", false, false,
               Join({{{"ID", K::Integer}, {"Active", K::Boolean}, {"Name", K::Text}, {"Type", K::Integer},
                      {"BackGround", K::Text}, {"Size", K::Integer}},
                     TemplateSlotRows()})});
  // Keyed although no ID field is listed, so the hull number serves as the key given to ReadKey
  // and cannot be checked through a field as in Buildings.
  t.push_back({TableId::ShipSizes, "ShipSizes", true, false,
               {{"Active", K::Boolean}, {"Name", K::Text}, {"Type", K::Integer}, {"Graphic", K::Integer},
                {"Background", K::Text}, {"HitPoints", K::Integer}, {"EnginesReq", K::Integer},
                {"CombatSpeed", K::Integer}, {"Cost", K::Integer}, {"AttBonus", K::Integer},
                {"DefBonus", K::Integer}}});
  t.push_back({TableId::Research, "Research", false, false,
               Join({{{"Available", K::Boolean}, {"Discovered", K::Boolean}, {"Name", K::Text}},
                     Numbered("Description", 1, 5, K::Text),
                     {{"Level Physics", K::Integer}, {"Level Chemistry", K::Integer},
                      {"Level Biology", K::Integer}, {"Level Construction", K::Integer},
                      {"Level Sociology", K::Integer}, {"Building", K::Integer}, {"Component", K::Integer},
                      {"ShipSize", K::Integer}, {"ShipTemplate", K::Integer}, {"ShipSlot", K::Integer},
                      {"Icon32", K::Integer}, {"IconComp", K::Integer}}})});
  return t;
}

}  // namespace

const std::vector<TableSpec>& Tables() {
  // Built on the first call and kept until the program ends, so references to the list or its
  // entries stay good.
  static const std::vector<TableSpec> kTables = MakeTables();
  return kTables;
}

// The cast is the whole lookup: TableId::Buildings has the value 4 and picks the fifth entry.
const TableSpec& Table(TableId id) { return Tables()[static_cast<int>(id)]; }

}  // namespace astrel::data
