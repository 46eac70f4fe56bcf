#pragma once
// Research: points shared among the five fields, tech levels, completed
// projects and the lists of upcoming projects the research screen shows.
#include "basic/types.hpp"

namespace astrel {

struct Game;
struct Race;

// Research points a field needs to climb from level - 1 to level.
Long TechLevelCost(int level);

// How far the field (1..5) has come toward its next level: its stock in
// percent of that level's cost, rounded; 0 for a level that costs nothing.
Integer ResearchProgressPercent(const Race& race, int field);

// One turn of research for races 1..4: stocks, level gains, completed projects.
void AdvanceResearch(Game& g);

// The player's lists of upcoming projects, field by field.
void RebuildResearchLists(Game& g);

// Whether race r may build building `id` / fit component `id`: unlocked
// from the start or by a project; false for anything the tables do not hold.
bool BuildingUnlocked(const Game& g, int r, int id);
bool ComponentUnlocked(const Game& g, int r, int id);

}  // namespace astrel
