// The row lookups: each reads its row's fields in the table's order into the
// current-row record (or an element of a Game array). The cached ones return
// without touching the file when the record already holds the ID asked for.
// Environments, buildings and components are decoded once per row and then
// copied, since the turn looks them up over and over.
#include "data/loaders.hpp"

#include "basic/str.hpp"
#include "data/data_file.hpp"
#include "data/data_source.hpp"
#include "data/decoded_rows.hpp"
#include "state/game.hpp"
#include "state/race_index.hpp"

namespace astrel {

using data::RowReader;
using data::TableId;

namespace {

// The lookups below reach the file through here, so a missing file surfaces as a DataError with
// its path and not as a null dereference. Loaders that test the current record's ID do so before
// this call, so a hit needs no open file.
DataFile& OpenFile(Game& g) {
  if (!g.Data) throw DataError(g.DataDir + "/Astrel2.db: the data file is not open");
  return *g.Data;
}

// k counts from 0. Callers whose numbers start at 1 subtract 1 first: race 3 is asked for as k =
// 2.
RowReader AtPosition(Game& g, TableId table, int k) { return OpenFile(g).ReadPosition(table, k); }
RowReader WithKey(Game& g, TableId table, int id) { return OpenFile(g).ReadKey(table, id); }

// Trailing blanks are cut from the stored text before it is assigned, so the field's own width
// applies to the trimmed text.
template <std::size_t N>
void ReadTrimmed(RowReader& r, FixedText<N>& field) {
  field = RTrim(r.NextText());
}

}  // namespace

// The row is taken by its place, not searched for by ID: the table must hold ID n in its nth row,
// or the record ends up with a different ID from the one asked for and the test at the top misses
// on the next call. Each Next call takes the following column, so the order of these statements is
// the mapping from columns to fields; moving one shifts values into the wrong fields.
void LoadRace(Game& g, int id) {
  RaceRecord& row = g.RaceRow;
  if (row.ID == id) return;
  RowReader r = AtPosition(g, TableId::Races, id - 1);
  row.ID = r.NextInteger();
  row.Name = r.NextText();
  row.Growth = r.NextSingle();
  row.Production = r.NextInteger();
  row.Research = r.NextInteger();
  row.Intelligence = r.NextInteger();
  row.Population = r.NextSingle();
  row.Pollution = r.NextInteger();
  row.Recycle = r.NextInteger();
  row.Gold = r.NextInteger();
  row.Repair = r.NextInteger();
  row.Components = r.NextInteger();
  for (int k = 1; k <= kResearchFields; ++k) row.ResearchBonus[k] = r.NextInteger();
  row.AttackBonus = r.NextInteger();
  row.DefenseBonus = r.NextInteger();
  row.GroundBonus = r.NextInteger();
  row.MaxTasks = r.NextInteger();
}

void LoadPlanet(Game& g, int id) {
  Planet& row = g.PlanetRow;
  if (row.ID == id) return;
  RowReader r = AtPosition(g, TableId::Planets, id - 1);
  row.ID = r.NextInteger();
  row.Name = r.NextText();
  // The table gives one value each for population, environment and size. It goes into element 0,
  // and the other elements of these arrays keep what they held.
  row.Population[0] = r.NextLong();
  row.Environment[0] = r.NextInteger();
  row.PosX = r.NextInteger();
  row.PosY = r.NextInteger();
  row.Size[0] = r.NextInteger();
  row.Moons = r.NextInteger();
}

namespace {

// The record of a fetched row: decoded into `row` the first time (so a fault
// in the row is met exactly where it was before), copied from then on.
template <typename Record, typename Reader, typename Decode>
void CopyDecoded(DataFile& f, std::vector<std::optional<Record>>& decoded, TableId table, int position,
                 Reader reader, Record& row, Decode decode) {
  // The list is sized once, on the first fetch from the table, with one empty slot per stored row.
  // Since it does not grow afterwards, the stored position can index it directly.
  if (decoded.empty()) decoded.resize(static_cast<std::size_t>(f.RowCount(table)));
  std::optional<Record>& kept = decoded[static_cast<std::size_t>(position)];
  // A hit replaces the whole record, including elements that the decode function never fills.
  // Callers that care about those save them first and put them back.
  if (kept) {
    row = *kept;
    return;
  }
  RowReader r = reader(f, table, position);
  decode(r, row);
  // The slot is filled only after decode has returned. If a field throws, it stays empty, so a
  // half-read record is never handed out as a copy.
  kept = row;
}

// The result is reused for later fetches of the row, so a decode function like this one may depend
// only on the row, not on the state of the game.
void ReadEnvironment(RowReader& r, EnvironmentRecord& row) {
  row.ID = r.NextInteger();
  row.Name = r.NextText();
  row.PopMod = r.NextSingle();
  row.PopMax = r.NextSingle();
  row.Pollution = r.NextInteger();
  row.Graphic32 = r.NextInteger();
  row.MapTile32 = r.NextInteger();
}

RowReader ByPosition(const DataFile& f, TableId table, int position) { return f.RowAt(table, position); }

}  // namespace

void LoadEnvironment(Game& g, int id) {
  EnvironmentRecord& row = g.EnvironmentRow;
  if (row.ID == id) return;
  DataFile& f = OpenFile(g);
  // The fetch is made even when the row is already decoded, so the read count and the failure for
  // a bad position stay the same whether or not a copy exists.
  const int position = f.FetchPosition(TableId::Environments, id - 1);
  CopyDecoded(f, f.Decoded().Environments, TableId::Environments, position, ByPosition, row, ReadEnvironment);
}

// n is a row number, and no current-record test is made: every call fetches and converts the row
// again.
void LoadPlanCon(Game& g, int n) {
  RowReader r = AtPosition(g, TableId::PlanCon, n - 1);
  PlanetBuilding& row = g.PlanConRow;
  row.InUse = true;
  row.PlanetId = r.NextInteger();
  row.BuildingId = r.NextInteger();
  // Progress is filled from the third column, which the range table calls Production.
  row.Progress = r.NextSingle();
  row.GridX = r.NextInteger();
  row.GridY = r.NextInteger();
}

namespace {

void ReadBuilding(RowReader& r, BuildingRecord& row) {
  row.ID = r.NextInteger();
  row.Name = r.NextText();
  row.Type = r.NextInteger();
  row.Cost = r.NextLong();
  row.Maintenance = r.NextInteger();
  row.Pop = r.NextSingle();
  row.BuildSlot = r.NextInteger();
  row.Growth = r.NextSingle();
  row.Gold = r.NextSingle();
  row.GoldPer = r.NextSingle();
  row.Research = r.NextSingle();
  row.ResearchPop = r.NextSingle();
  row.Intelligence = r.NextSingle();
  row.IntelligencePop = r.NextSingle();
  row.Prod = r.NextSingle();
  row.ProdPop = r.NextSingle();
  row.Graphic = r.NextInteger();
  for (int k = 1; k <= 5; ++k) row.Description[k] = r.NextText();
  row.CanBuild = r.NextBoolean();
  row.CanUpgrade = r.NextBoolean();
  row.UniqueAstrel = r.NextBoolean();
  row.Unique = r.NextBoolean();
  row.DefType = r.NextInteger();
  row.DefSubType = r.NextInteger();
  row.DefSize = r.NextInteger();
  row.DefHits = r.NextInteger();
  row.ShipLimit = r.NextInteger();
  row.Orbital = r.NextBoolean();
  row.Power = r.NextInteger();
  row.PowerProd = r.NextInteger();
  row.Colony = r.NextInteger();
  row.Pollution = r.NextInteger();
  row.MaxTasks = r.NextInteger();
}

}  // namespace

void LoadBuilding(Game& g, int id) {
  BuildingRecord& row = g.BuildingRow;
  if (row.ID == id) return;
  DataFile& f = OpenFile(g);
  // Buildings are found by ID, so their rows may stand in any order and the IDs may have gaps.
  const int position = f.FetchKey(TableId::Buildings, id);
  // A kept copy carries whatever element 0 held when the row was first decoded. If that was "a"
  // and the current record now holds "b", the copy brings back "a"; restoring the saved value
  // leaves "b", as a field-by-field read would.
  const Text100 unread = row.Description[0];  // the table has no line 0
  // The position alone does not tell which ID was asked for, so the lambda carries it along to let
  // messages name the row by its ID.
  auto keyed = [id](const DataFile& file, TableId table, int at) { return file.KeyedRowAt(table, at, id); };
  CopyDecoded(f, f.Decoded().Buildings, TableId::Buildings, position, keyed, row, ReadBuilding);
  row.Description[0] = unread;
}

void LoadBuildOrder(Game& g, int n) {
  RowReader r = AtPosition(g, TableId::BuildOrder, n - 1);
  // Both coordinates are read into locals before the array is touched, so a failure on the second
  // leaves the cell's old pair whole.
  const Integer x = r.NextInteger();
  const Integer y = r.NextInteger();
  if (n < 0 || n > kBuildOrderCells) return;  // the row was sound, the caller's index is not
  g.BuildOrder[n][1] = x;
  g.BuildOrder[n][2] = y;
}

namespace {

void ReadComponent(RowReader& r, ComponentRecord& row) {
  row.ID = r.NextInteger();
  row.Name = r.NextText();
  row.Plural = r.NextText();
  row.Type = r.NextInteger();
  row.Graphic = r.NextInteger();
  row.Cost = r.NextInteger();
  for (int k = 1; k <= 10; ++k) row.Values[k] = r.NextInteger();
  // Unlike the name and plural above, and unlike a building's description, these lines lose their
  // trailing blanks.
  for (int k = 1; k <= 5; ++k) ReadTrimmed(r, row.Desc[k]);
}

}  // namespace

void LoadComponent(Game& g, int id) {
  ComponentRecord& row = g.ComponentRow;
  if (row.ID == id) return;
  DataFile& f = OpenFile(g);
  const int position = f.FetchKey(TableId::Component, id);
  // The table has no value 0 and no line 0.
  const Integer unreadValue = row.Values[0];
  const Text100 unreadLine = row.Desc[0];
  auto keyed = [id](const DataFile& file, TableId table, int at) { return file.KeyedRowAt(table, at, id); };
  CopyDecoded(f, f.Decoded().Components, TableId::Component, position, keyed, row, ReadComponent);
  row.Values[0] = unreadValue;
  row.Desc[0] = unreadLine;
}

namespace {

// n is passed on unchanged, so 0 means the first row here. Both offset tables share OffsetRow, and
// nothing in it is set to tell which one filled it: use the values before loading another offset.
void ReadOffset(Game& g, TableId table, int n) {
  RowReader r = AtPosition(g, table, n);
  g.OffsetRow.XOffset = r.NextInteger();
  g.OffsetRow.YOffset = r.NextInteger();
}

}  // namespace

void LoadWeaponOffset(Game& g, int n) { ReadOffset(g, TableId::WeaponOffsets, n); }
void LoadShip1Offset(Game& g, int n) { ReadOffset(g, TableId::Ship1Offsets, n); }

void LoadShipTemplate(Game& g, int race, int size) {
  RowReader r = AtPosition(g, TableId::ShipTemplates, size - 1);
  // Only size picks the row; race just picks where the result goes. Work starts from the existing
  // entry so that elements the table lacks, such as index 0, survive, and the entry is replaced
  // only after the whole row has been read. With indexes out of range the row is still read and
  // checked, then dropped.
  ShipDesign read = (IsRaceIndex(race) && size >= 0 && size <= kShipSizeCount)
                        ? g.ShipTemplates[race][size]
                        : ShipDesign{};
  read.ID = r.NextInteger();
  read.Active = r.NextBoolean();
  read.Name = r.NextText();
  read.Type = r.NextInteger();
  ReadTrimmed(r, read.BackGround);
  read.Size = r.NextInteger();
  // The six columns of a slot lie together, so the loop runs slot by slot and must not be split
  // into one loop per array.
  for (int k = 1; k <= kSlotRows; ++k) {
    read.Slots[k] = r.NextInteger();
    read.SlotX[k] = r.NextInteger();
    read.SlotY[k] = r.NextInteger();
    read.SlotLineType[k] = r.NextInteger();
    read.SlotLineX[k] = r.NextInteger();
    read.SlotLineY[k] = r.NextInteger();
  }
  if (IsRaceIndex(race) && size >= 0 && size <= kShipSizeCount) g.ShipTemplates[race][size] = read;
}

void LoadShipSize(Game& g, int n) {
  // n is matched against the table's key, so the order of the rows does not matter.
  RowReader r = WithKey(g, TableId::ShipSizes, n);
  ShipSize read = (n >= 0 && n <= kShipSizeCount) ? g.ShipSizes[n] : ShipSize{};
  read.Active[1] = r.NextBoolean();
  // The file has one flag for all races; it is spread over races 2 to kMaxRaces, and element 0 is
  // left alone.
  for (int race = 2; race <= kMaxRaces; ++race) read.Active[race] = read.Active[1];
  read.Name = r.NextText();
  read.Type = r.NextInteger();
  read.Graphic = r.NextInteger();
  ReadTrimmed(r, read.Background);
  read.HitPoints = r.NextInteger();
  read.EnginesReq = r.NextInteger();
  read.CombatSpeed = r.NextInteger();
  read.Cost = r.NextInteger();
  read.AttBonus = r.NextInteger();
  read.DefBonus = r.NextInteger();
  if (n >= 0 && n <= kShipSizeCount) g.ShipSizes[n] = read;
}

void LoadResearch(Game& g, int n) {
  RowReader r = AtPosition(g, TableId::Research, n - 1);
  ResearchProject read = (n >= 0 && n <= kProjectCount) ? g.ResearchProjects[n] : ResearchProject{};
  read.Available[1] = r.NextBoolean();
  for (int race = 2; race <= kMaxRaces; ++race) read.Available[race] = read.Available[1];
  read.Discovered[1] = r.NextBoolean();
  // Loading a project overwrites what each race has available or discovered with the file's
  // starting flags, so a call during a game discards that progress.
  for (int race = 2; race <= kMaxRaces; ++race) read.Discovered[race] = read.Discovered[1];
  // No column stands behind this field; it is cleared on each load.
  read.Listed = false;
  read.Name = r.NextText();
  for (int k = 1; k <= 5; ++k) read.Description[k] = r.NextText();
  for (int k = 1; k <= kResearchFields; ++k) read.Level[k] = r.NextInteger();
  // The range table lets this and the component be 0, while building and component IDs start at 1,
  // so 0 refers to no row.
  read.Building = r.NextInteger();
  read.Component = r.NextInteger();
  read.ShipSize = r.NextInteger();
  read.ShipTemplate = r.NextInteger();
  read.ShipSlot = r.NextInteger();
  read.Icon32 = r.NextInteger();
  read.IconComp = r.NextInteger();
  if (n >= 0 && n <= kProjectCount) g.ResearchProjects[n] = read;
}

}  // namespace astrel
