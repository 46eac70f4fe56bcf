/*
 * Names the component type held in ComponentRow and decides which slot rows of a design and which
 * sub-type groups match it. These component functions all read that one shared row, so the wanted
 * component must be loaded there before they are called; a slot row's name depends on the row
 * number alone. Unknown numbers give a fallback name or a refusal.
 */
#include "basic/str.hpp"
#include "rules/designs.hpp"
#include "state/game.hpp"

namespace astrel {

std::string ComponentTypeName(Game& g) {
  switch (g.ComponentRow.Type) {
    case 0: return "Hull Material";
    case 1: return "Beam Weapon";
    case 2: return "Projectile Weapon";
    case 3: return "Missile Weapon";
    case 4: return "Colony";
    case 5: return "Armour";
    case 6: return "Shield";
    case 7: return "Computer";
    case 8: return "Engine Special";
    case 9: return "Engine";
    case 10: return "Weapon Special";
    case 11: return "Launch Bay";
    case 12: return "Transport";
    default: return "Unknown";
  }
}

std::string SlotRowName(Game&, int row) {
  switch (row) {
    case 0: return "Unknown" + Str(0);
    case 1: return "Engines";
    case 2: return "Weapons";
    case 3: return "Specials";
    case 4: return "Systems";
    case 5: return "Colony";
    case 6: return "Bays";
    case 7: return "Weapons";
    case 8: return "Armour";
    case 9: return "Point Defence";
    case 10: return "Heavy Weapons";
    default: return "";
  }
}

// Row 8 takes shields (6) as well as armour (5). Row 9 takes types 1 and 2 but refuses missiles
// (3), which rows 2, 7 and 10 accept.
bool SlotRowAccepts(Game& g, int row) {
  const int type = g.ComponentRow.Type;
  const bool anyWeapon = type == 1 || type == 2 || type == 3 || type == 10;
  switch (row) {
    case 1: return type == 8 || type == 9;
    case 2:
    case 7:
    case 10: return anyWeapon;
    case 4: return type == 7;
    case 5: return type == 4;
    case 6: return type == 11 || type == 12;
    case 8: return type == 5 || type == 6;
    case 9: return type == 1 || type == 2;
    default: return false;  // the specials row takes nothing yet
  }
}

// The groups overlap, so one component can match several: type 9 belongs to sub-types 0, 11 and
// 12.
bool ComponentInSubType(Game& g, int subType) {
  const int type = g.ComponentRow.Type;
  switch (subType) {
    case 0: return true;
    case 1: return type == 0;
    case 2: return type == 1 || type == 2 || type == 3 || type == 10;
    case 3: return type == 1;
    case 4: return type == 2;
    case 5: return type == 3;
    case 6: return type == 10;
    case 7: return type == 4;
    case 8: return type == 5;
    case 9: return type == 6;
    case 10: return type == 7;
    case 11: return type == 8 || type == 9;
    case 12: return type == 9;
    case 13: return type == 8;
    case 14: return type == 12;
    case 15: return type == 11;
    default: return false;
  }
}

}  // namespace astrel
