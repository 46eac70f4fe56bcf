#pragma once
// Every clickable thing on the canvas is a hot area with a small id; 0 is
// nothing. The ids 9, 13, 14, 15, 21 and 43 are not used.
namespace astrel {

enum HotArea : int {
  kHotNone = 0,

  // Menu bar (any screen, any window).
  kHotStarMapButton = 1,
  kHotPlanetButton = 2,
  kHotFleetButton = 3,
  kHotResearchButton = 4,
  kHotDesignButton = 5,
  kHotReportsButton = 6,
  kHotCombatButton = 7,
  kHotIdleButton = 8,  // found, but does nothing
  kHotEndOfTurn = 10,
  kHotHelpButton = 92,  // the "?" on the menu bar

  // Star map.
  kHotMapPlanet = 11,         // one planet; HotIndex = the planet
  kHotMapFleet = 17,          // one fleet; HotIndex = the fleet
  kHotMapSeveral = 18,        // several objects; HotIndex = the last fleet found
  kHotMapPrevious = 19,       // previous selection button
  kHotMapNext = 20,           // next selection button
  kHotMapConstruction = 48,   // construction line of the planet panel

  // Planet screen.
  kHotPlanetGrid = 12,          // grid cell HotIndex 1..121 (0 = off the grid)
  kHotPlanetWork = 16,          // HotIndex 1 work panel, 2 demolish
  kHotPlanetColonise = 64,      // colonise the planet shown
  kHotPlanetRename = 54,        // planet name
  kHotPlanetPrevious = 70,
  kHotPlanetNext = 71,
  kHotChoiceRow = 74,           // list row HotIndex
  kHotPlaceOrder = 76,
  kHotClearChoices = 77,
  kHotClearRubble = 78,
  kHotQueueUp = 79,             // queue row HotIndex moves up
  kHotQueueDown = 80,           // queue row HotIndex moves down
  kHotChoiceScrollDown = 81,
  kHotChoiceScrollUp = 82,
  kHotBuildingSubTypeButton = 85,
  kHotStopWork = 89,            // the work under way on the selected cell stops

  // Fleet screen.
  kHotFleetListDown = 25,
  kHotFleetListUp = 26,
  kHotFleetPrevious = 27,
  kHotFleetNext = 28,
  kHotFleetListPlanet = 29,     // a planet row of the fleet list
  kHotFleetListFleet = 30,      // a fleet row of the fleet list
  kHotShipRow = 31,             // a row of the ship list; starts a drag
  kHotShipListDown = 32,
  kHotShipListUp = 33,
  kHotNewFleet = 53,
  kHotFleetRename = 56,
  kHotShipRename = 57,
  kHotNewDesignOrder = 62,      // HotIndex = design slot
  kHotColonyButton = 65,
  kHotYardListDown = 83,
  kHotYardListUp = 84,
  kHotYardOrderUp = 87,         // HotIndex = the shipyard order moved up its yard's queue
  kHotYardOrderDown = 88,
  kHotYardOrderCancel = 90,     // shipyard order HotIndex is cancelled       // HotIndex = the shipyard order moved down

  // Design screen.
  kHotSummaryDown = 34,
  kHotSummaryUp = 35,
  kHotDesignTab0 = 36,
  kHotDesignTab1 = 37,
  kHotDesignTab2 = 38,
  kHotDesignListDown = 39,
  kHotDesignListUp = 40,
  kHotDesignRow = 41,
  kHotComponentSubTypeButton = 44,
  kHotPaletteCell = 49,         // starts a component drag
  kHotSlotCell = 50,            // a slot cell of the design; HotIndex = slot row
  kHotMaterialBox = 51,
  kHotDesignRename = 55,
  kHotShipSizeButton = 58,
  kHotMessageUp = 72,
  kHotMessageDown = 73,

  // Research screen.
  kHotResearchLock = 66,        // HotIndex = field
  kHotResearchSlider = 67,      // slider handle of field HotIndex
  kHotResearchLess = 68,
  kHotResearchMore = 69,

  // Reports screen.
  kHotReportTab = 75,           // HotIndex = tab 0..3
  kHotEventsDown = 89,          // the events tab's arrows
  kHotEventsUp = 90,

  // Pop-up windows.
  kHotPickRow = 22,             // pick window: a row, or outside the rows
  kHotPickScrollDown = 23,
  kHotPickScrollUp = 24,
  kHotDesignOption = 42,        // design options, HotIndex 1 copy, 2 obsolete, 3 delete
  kHotSubTypeRow = 45,          // component sub-type HotIndex
  kHotSubTypeScrollDown = 46,
  kHotSubTypeScrollUp = 47,
  kHotMessage = 52,             // message window, anywhere
  kHotHelpPage = 91,            // the help page, anywhere
  kHotShipSizeScrollDown = 59,
  kHotShipSizeScrollUp = 60,
  kHotShipSizeRow = 61,         // ship size HotIndex
  kHotColoniseChoice = 63,      // HotIndex 1 colonise, 2 orbit, 0 neither
  kHotBuildingSubTypeRow = 86,  // building sub-type HotIndex 0..10
};

}  // namespace astrel
