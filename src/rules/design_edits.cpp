#include "rules/designs.hpp"
#include "state/game.hpp"

namespace astrel {

void DropComponent(Game&, int, int) {}
void PickUpComponent(Game&, int) {}
void PackSlotRows(Game&, int, int) {}
void PackAllDesigns(Game&) {}
int CreateDesign(Game&, bool, int) { return 0; }
void SetDesignSize(Game&, int) {}
void MakeDesignObsolete(Game&) {}
void DeleteDesign(Game&) {}
void CompactDesignList(Game&) {}

}  // namespace astrel
