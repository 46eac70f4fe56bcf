#pragma once
// Every record, array and scalar of a game as JSON, keyed by the game's own
// names: the body of a save, and what the replay tool's dumps show. Texts
// pass through DumpText and ReadDumpText (save/save_text.hpp).
#include <nlohmann/json.hpp>

#include "save/save_text.hpp"

namespace astrel {

struct Game;
struct RaceRecord;
struct Planet;
struct EnvironmentRecord;
struct BuildingRecord;
struct ComponentRecord;
struct ShipSize;
struct ShipDesign;
struct ResearchProject;

// How a dump holds the free slots of its lists (save/free_slots.hpp):
// left out, as the current format has them, or every one written out, as
// saves of the first formats were.
enum class FreeSlots { LeftOut, EveryOneWritten };

nlohmann::json DumpGame(const Game& g, FreeSlots freeSlots = FreeSlots::LeftOut);
// One record as DumpGame writes it.
nlohmann::json DumpRecord(const RaceRecord& r);
nlohmann::json DumpRecord(const Planet& r);
nlohmann::json DumpRecord(const EnvironmentRecord& r);
nlohmann::json DumpRecord(const BuildingRecord& r);
nlohmann::json DumpRecord(const ComponentRecord& r);
nlohmann::json DumpRecord(const ShipSize& r);
nlohmann::json DumpRecord(const ShipDesign& r);
nlohmann::json DumpRecord(const ResearchProject& r);

// Reads a dump back into g, member by member; a dump that is not one, a
// missing member or a value outside its range throws SaveError naming the
// field ("Ships/12/Fleet: ..."). The ranges of the indices that depend on
// the game take the data set open in g and the dump's own planet count.
// g may be left half-read when it throws: read into a fresh game.
void ReadDump(const nlohmann::json& dump, Game& g, FreeSlots freeSlots = FreeSlots::LeftOut);

}  // namespace astrel
