// Stand-ins that keep the game linking until the data set's lookups land;
// the real definitions replace these weak ones.
#include "data/data_file.hpp"
#include "data/loaders.hpp"

namespace astrel {

#define ASTREL_PENDING __attribute__((weak))
ASTREL_PENDING void OpenDataFile(Game&, const std::string&) { throw DataError("the data set is not built in yet"); }
ASTREL_PENDING void CloseDataFile(Game&) {}
ASTREL_PENDING void LoadRace(Game&, int) {}
ASTREL_PENDING void LoadPlanet(Game&, int) {}
ASTREL_PENDING void LoadEnvironment(Game&, int) {}
ASTREL_PENDING void LoadPlanCon(Game&, int) {}
ASTREL_PENDING void LoadBuilding(Game&, int) {}
ASTREL_PENDING void LoadBuildOrder(Game&, int) {}
ASTREL_PENDING void LoadComponent(Game&, int) {}
ASTREL_PENDING void LoadWeaponOffset(Game&, int) {}
ASTREL_PENDING void LoadShip1Offset(Game&, int) {}
ASTREL_PENDING void LoadShipTemplate(Game&, int, int) {}
ASTREL_PENDING void LoadShipSize(Game&, int) {}
ASTREL_PENDING void LoadResearch(Game&, int) {}
#undef ASTREL_PENDING

}  // namespace astrel
