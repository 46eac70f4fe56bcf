-- Astrel: the game's static data set.
-- The build turns this file into Data/Astrel2.db (sqlite3 -bail). The design notes
-- behind every number are in docs/data.md. Rows are stored in the order the game
-- reads them: row n of Races, Planets, Environments and Research holds ID n.
PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

-- The race figures. Only row 1 is read; both races of a new game take it.
CREATE TABLE Races (
  ID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Growth REAL NOT NULL,        -- factor on every planet's growth
  Production INTEGER NOT NULL, -- population per production point
  Research INTEGER NOT NULL,   -- population per research point
  Intelligence INTEGER NOT NULL, -- population per intelligence point
  Population REAL NOT NULL,    -- factor on an environment's PopMax
  Pollution INTEGER NOT NULL,
  Recycle INTEGER NOT NULL,    -- pollution cleaned from every cell each turn, and added tolerance
  Gold INTEGER NOT NULL,       -- production points per gold when the stock is sold
  Repair INTEGER NOT NULL,     -- divisor of production for repairs and clearing
  Components INTEGER NOT NULL, -- processing power of every design
  Research1 INTEGER NOT NULL,  -- percent bonus: Physics
  Research2 INTEGER NOT NULL,  -- Chemistry
  Research3 INTEGER NOT NULL,  -- Biology
  Research4 INTEGER NOT NULL,  -- Construction
  Research5 INTEGER NOT NULL,  -- Sociology
  AttackBonus INTEGER NOT NULL,
  DefenseBonus INTEGER NOT NULL,
  GroundBonus INTEGER NOT NULL,
  MaxTasks INTEGER NOT NULL    -- construction tasks worked at once on every planet
);
INSERT INTO Races (ID, Name, Growth, Production, Research, Intelligence, Population, Pollution, Recycle, Gold, Repair, Components, Research1, Research2, Research3, Research4, Research5, AttackBonus, DefenseBonus, GroundBonus, MaxTasks) VALUES
  (1, 'Terrans', 1.0, 100, 110, 1000, 1.0, 0, 3, 20, 3, 5, 0, 0, 5, 5, 10, 0, 0, 10, 1);

-- The star map. PosX/PosY: top left of the planet sprite in map pixels (10 pixels = 1 light year).
-- Planet 1 is the Terran home world, planet 4 the Cretan one. Size 0 Small .. 3 Huge.
CREATE TABLE Planets (
  ID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Population INTEGER NOT NULL,
  Environment INTEGER NOT NULL, -- row of Environments
  PosX INTEGER NOT NULL,
  PosY INTEGER NOT NULL,
  Size INTEGER NOT NULL,
  Moons INTEGER NOT NULL
);
INSERT INTO Planets (ID, Name, Population, Environment, PosX, PosY, Size, Moons) VALUES
  (1, 'New Terra', 10000, 1, 60, 290, 2, 1),  -- Terran, Large, 0.0 ly from New Terra; Terran home world
  (2, 'Vesh', 0, 4, 330, 120, 1, 0),  -- Arid, Medium, 31.9 ly from New Terra; 9.9 ly from Kretos; the Cretan ship moves here in 2110
  (3, 'Aldara', 0, 2, 150, 320, 1, 2),  -- Ocean, Medium, 9.5 ly from New Terra
  (4, 'Kretos', 10000, 1, 400, 50, 2, 2),  -- Terran, Large, 41.6 ly from New Terra; Cretan home world
  (5, 'Bellis', 0, 3, 40, 190, 0, 0),  -- Jungle, Small, 10.2 ly from New Terra
  (6, 'Corvan', 0, 6, 150, 240, 3, 3),  -- Barren, Huge, 10.3 ly from New Terra
  (7, 'Dunmere', 0, 5, 230, 300, 1, 1),  -- Tundra, Medium, 17.0 ly from New Terra
  (8, 'Eridane', 0, 2, 110, 150, 2, 0),  -- Ocean, Large, 14.9 ly from New Terra
  (9, 'Faros', 0, 7, 220, 200, 0, 0),  -- Volcanic, Small, 18.4 ly from New Terra
  (10, 'Gethin', 0, 4, 290, 230, 2, 1),  -- Arid, Large, 23.8 ly from New Terra
  (11, 'Halcyon', 0, 3, 200, 110, 1, 2),  -- Jungle, Medium, 22.8 ly from New Terra
  (12, 'Iskar', 0, 8, 15, 25, 1, 0),  -- Toxic, Medium, 26.9 ly from New Terra
  (13, 'Jorun', 0, 6, 130, 60, 0, 1),  -- Barren, Small, 24.0 ly from New Terra
  (14, 'Kestrel', 0, 5, 270, 30, 3, 4),  -- Tundra, Huge, 33.4 ly from New Terra
  (15, 'Lumen', 0, 2, 340, 190, 0, 0),  -- Ocean, Small, 29.7 ly from New Terra
  (16, 'Maret', 0, 7, 420, 150, 1, 1),  -- Volcanic, Medium, 38.6 ly from New Terra
  (17, 'Nyx', 0, 8, 215, 355, 0, 0),  -- Toxic, Small, 16.8 ly from New Terra
  (18, 'Pellan', 0, 3, 260, 150, 1, 2),  -- Jungle, Medium, 24.4 ly from New Terra
  (19, 'Quell', 0, 5, 190, 20, 2, 0),  -- Tundra, Large, 30.0 ly from New Terra
  (20, 'Rhesa', 0, 6, 420, 214, 2, 1),  -- Barren, Large, 36.8 ly from New Terra
  (21, 'Sarn', 0, 4, 30, 350, 0, 0),  -- Arid, Small, 6.7 ly from New Terra
  (22, 'Tavor', 0, 8, 425, 335, 3, 2),  -- Toxic, Huge, 36.8 ly from New Terra
  (23, 'Wyld', 0, 7, 355, 345, 1, 0),  -- Volcanic, Medium, 30.0 ly from New Terra
  (24, 'Umbra', 0, 5, 345, 10, 0, 1);  -- Tundra, Small, 40.0 ly from New Terra

-- Planet environments, from the kindest to the harshest: a colony module settles
-- every environment whose ID is at most its first value.
-- Graphic32: Icon32 column of the planet icon; MapTile32: Icon32 column of the ground tile.
CREATE TABLE Environments (
  ID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  PopMod REAL NOT NULL,   -- growth factor per turn
  PopMax REAL NOT NULL,   -- population cap of a Medium planet
  Pollution INTEGER NOT NULL, -- pollution a cell tolerates
  Graphic32 INTEGER NOT NULL,
  MapTile32 INTEGER NOT NULL
);
INSERT INTO Environments (ID, Name, PopMod, PopMax, Pollution, Graphic32, MapTile32) VALUES
  (1, 'Terran', 1.02, 20000.0, 20, 28, 36),
  (2, 'Ocean', 1.02, 16000.0, 25, 29, 37),
  (3, 'Jungle', 1.03, 12000.0, 15, 30, 38),
  (4, 'Arid', 1.015, 10000.0, 20, 31, 39),
  (5, 'Tundra', 1.01, 8000.0, 15, 32, 40),
  (6, 'Barren', 1.0, 5000.0, 30, 33, 41),
  (7, 'Volcanic', 1.0, 4000.0, 40, 34, 42),
  (8, 'Toxic', 0.98, 3000.0, 10, 35, 43);

-- Building types. Type is the sub-type of the building window:
-- 1 Government, 2 Ecology, 3 Economy, 4 Construction, 5 Research, 6 Intelligence,
-- 7 Power, 8 Ship Yards, 9 Military, 10 Naval; 0 for the rubble, which is no building.
-- Graphic: Icon32 column. A description line "." is an empty line.
CREATE TABLE Buildings (
  ID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Type INTEGER NOT NULL,
  Cost INTEGER NOT NULL,
  Maintenance INTEGER NOT NULL,
  Pop REAL NOT NULL,
  BuildSlot INTEGER NOT NULL,
  Growth REAL NOT NULL,
  Gold REAL NOT NULL,
  GoldPer REAL NOT NULL,
  Research REAL NOT NULL,
  ResearchPop REAL NOT NULL,
  Intelligence REAL NOT NULL,
  IntelligencePop REAL NOT NULL,
  Prod REAL NOT NULL,
  ProdPop REAL NOT NULL,
  Graphic INTEGER NOT NULL,
  Description1 TEXT NOT NULL,
  Description2 TEXT NOT NULL,
  Description3 TEXT NOT NULL,
  Description4 TEXT NOT NULL,
  Description5 TEXT NOT NULL,
  CanBuild INTEGER NOT NULL,
  CanUpgrade INTEGER NOT NULL,
  UniqueAstrel INTEGER NOT NULL,
  "Unique" INTEGER NOT NULL,
  DefType INTEGER NOT NULL,
  DefSubType INTEGER NOT NULL,
  DefSize INTEGER NOT NULL,
  DefHits INTEGER NOT NULL,
  ShipLimit INTEGER NOT NULL,
  Orbital INTEGER NOT NULL,
  Power INTEGER NOT NULL,
  PowerProd INTEGER NOT NULL,
  Colony INTEGER NOT NULL,
  Pollution INTEGER NOT NULL,
  MaxTasks INTEGER NOT NULL
);
INSERT INTO Buildings (ID, Name, Type, Cost, Maintenance, Pop, BuildSlot, Growth, Gold, GoldPer, Research, ResearchPop, Intelligence, IntelligencePop, Prod, ProdPop, Graphic, Description1, Description2, Description3, Description4, Description5, CanBuild, CanUpgrade, UniqueAstrel, "Unique", DefType, DefSubType, DefSize, DefHits, ShipLimit, Orbital, Power, PowerProd, Colony, Pollution, MaxTasks) VALUES
  (1, 'Capitol', 1, 2500, 0, 1000.0, 4, 0.0, 8.0, 1.0, 30.0, 0.0, 0.0, 0.0, 20.0, 0.0, 0, 'The seat of a race''s government.', 'Its ministries run the planet''s first', 'works, lay out four extra building', 'sites and keep the treasury.', '.', 1, 0, 1, 1, 0, 0, 0, 500, 0, 0, 0, 0, 0, 3, 1),
  (2, 'Housing Complex', 2, 300, 2, 2000.0, 0, 0.01, 3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1, 'Apartment towers for two thousand', 'more citizens, whose rents pay', 'three gold a turn.', '.', '.', 1, 0, 0, 0, 0, 0, 0, 150, 0, 0, 1, 0, 0, 2, 0),
  (3, 'Factory', 4, 400, 2, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 15.0, 0.0, 2, 'Heavy industry: fifteen production', 'points a turn, at the price of', 'smoke and soot.', '.', '.', 1, 0, 0, 0, 0, 0, 0, 200, 0, 0, 2, 0, 0, 8, 0),
  (4, 'Power Plant', 7, 300, 3, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 4, 'Burns fuel to power ten points', 'worth of buildings.', '.', '.', '.', 1, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0, 10, 0, 7, 0),
  (5, 'Colony Base', 1, 800, 1, 500.0, 0, 0.01, 2.0, 1.0, 2.0, 0.0, 0.0, 0.0, 8.0, 0.0, 5, 'The prefabricated town a colony', 'module sets down: a thousand settlers,', 'a small generator and a workshop.', '.', '.', 0, 0, 0, 1, 0, 0, 0, 250, 0, 0, 0, 4, 1000, 2, 1),
  (6, 'Shipyard', 8, 600, 3, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 40.0, 0.0, 6, 'Slipways for hulls up to corvettes.', 'Builds two ships at a time with', 'forty production points each.', '.', '.', 1, 0, 0, 1, 0, 0, 0, 300, 2, 0, 3, 0, 0, 6, 2),
  (7, 'Research Lab', 5, 450, 2, 0.0, 0, 0.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 7, 'Laboratories that add twenty', 'research points a turn.', '.', '.', '.', 1, 0, 0, 0, 0, 0, 0, 150, 0, 0, 3, 0, 0, 1, 0),
  (8, 'Garrison', 9, 350, 2, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 8, 'Barracks for twenty infantry units.', 'One unit joins each turn until the', 'barracks are full.', '.', '.', 1, 0, 0, 0, 1, 1, 20, 400, 0, 0, 1, 0, 0, 1, 0),
  (9, 'Research Institute', 5, 1500, 4, 0.0, 0, 0.0, 0.0, 0.0, 40.0, -10.0, 0.0, 0.0, 0.0, 0.0, 9, 'A university of the sciences: forty', 'research points, and every ten', 'citizens fewer needed for a point.', '.', '.', 1, 1, 0, 1, 0, 0, 0, 250, 0, 0, 5, 0, 0, 2, 0),
  (10, 'Recycling Centre', 2, 400, 2, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 10, 'Scrubs six points of pollution', 'from every cell of the planet', 'each turn.', '.', '.', 1, 0, 0, 0, 0, 0, 0, 150, 0, 0, 2, 0, 0, -6, 0),
  (11, 'Trade Exchange', 3, 500, 1, 0.0, 0, 0.0, 8.0, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 13, 'A market for the planet''s goods:', 'eight gold a turn, and half as much', 'again on all the planet''s gold.', '.', '.', 1, 0, 0, 1, 0, 0, 0, 150, 0, 0, 1, 0, 0, 1, 0),
  (12, 'Intelligence Bureau', 6, 450, 2, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 14, 'Agents and analysts who watch', 'the neighbours.', '.', '.', '.', 1, 0, 0, 1, 0, 0, 0, 150, 0, 0, 1, 0, 0, 0, 0),
  (13, 'Rubble', 0, 0, 0, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 15, 'Wreckage that blocks the site.', 'Clear it to build here again.', '.', '.', '.', 0, 0, 0, 0, 0, 0, 0, 150, 0, 0, 0, 0, 0, 0, 0),
  (14, 'Defence Platform', 10, 700, 3, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 16, 'An orbital battery holding ten', 'missiles against raiders.', '.', '.', '.', 1, 0, 0, 0, 2, 2, 10, 500, 0, 1, 2, 0, 0, 0, 0),
  (15, 'Fusion Reactor', 7, 1200, 4, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 17, 'Clean fusion power for twenty-five', 'points worth of buildings.', 'Replaces a power plant in place.', '.', '.', 1, 1, 0, 0, 0, 0, 0, 300, 0, 0, 0, 25, 0, 3, 0),
  (16, 'Arcology', 2, 1400, 4, 6000.0, 0, 0.02, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 18, 'A city in one tower: six thousand', 'citizens, gardens that speed growth,', 'and five gold in rents.', '.', '.', 1, 1, 0, 0, 0, 0, 0, 300, 0, 0, 3, 0, 0, 2, 0),
  (17, 'Precursor Ruins', 5, 0, 0, 0.0, 2, 0.0, 0.0, 0.0, 15.0, 0.0, 0.0, 0.0, 0.0, 0.0, 19, 'The remains of an older people.', 'Scholars study them for fifteen', 'research points a turn, and their', 'foundations give two extra sites.', '.', 0, 0, 0, 1, 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0),
  (18, 'Orbital Shipyard', 8, 2000, 6, 0.0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 90.0, 0.0, 21, 'Docks in orbit for hulls up to', 'cruisers: four ships at a time with', 'ninety production points each.', '.', '.', 1, 1, 0, 1, 0, 0, 0, 600, 4, 1, 6, 0, 0, 4, 4),
  (19, 'Stock Exchange', 3, 1600, 3, 0.0, 0, 0.0, 20.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 22, 'The empire''s financial centre:', 'twenty gold a turn and the planet''s', 'gold doubled. One per empire.', '.', '.', 1, 1, 1, 1, 0, 0, 0, 200, 0, 0, 2, 0, 0, 0, 0);

-- The buildings standing when a game starts: the two home worlds, ruins and rubble.
-- Production is the work already done (none). Cells are grid columns and rows 1..11.
CREATE TABLE PlanCon (
  ID INTEGER PRIMARY KEY,
  PlanetId INTEGER NOT NULL,
  BuildingId INTEGER NOT NULL,
  Production REAL NOT NULL,
  GridX INTEGER NOT NULL,
  GridY INTEGER NOT NULL
);
INSERT INTO PlanCon (ID, PlanetId, BuildingId, Production, GridX, GridY) VALUES
  (1, 1, 1, 0.0, 6, 6),  -- New Terra: Capitol
  (2, 1, 2, 0.0, 5, 6),  -- New Terra: Housing Complex
  (3, 1, 4, 0.0, 6, 5),  -- New Terra: Power Plant
  (4, 1, 6, 0.0, 7, 6),  -- New Terra: Shipyard
  (5, 1, 8, 0.0, 5, 5),  -- New Terra: Garrison
  (6, 4, 1, 0.0, 6, 6),  -- Kretos: Capitol
  (7, 4, 2, 0.0, 5, 6),  -- Kretos: Housing Complex
  (8, 4, 4, 0.0, 6, 5),  -- Kretos: Power Plant
  (9, 4, 6, 0.0, 7, 6),  -- Kretos: Shipyard
  (10, 4, 8, 0.0, 5, 5),  -- Kretos: Garrison
  (11, 6, 17, 0.0, 8, 5),  -- Corvan: Precursor Ruins
  (12, 11, 17, 0.0, 4, 6),  -- Halcyon: Precursor Ruins
  (13, 14, 17, 0.0, 6, 8),  -- Kestrel: Precursor Ruins
  (14, 9, 13, 0.0, 7, 7),  -- Faros: Rubble
  (15, 17, 13, 0.0, 7, 7),  -- Nyx: Rubble
  (16, 19, 13, 0.0, 4, 4);  -- Quell: Rubble

-- The order in which grid cells open: the centre first, then ring by ring outward,
-- the middle of each ring's sides before its corners. Extra building space and the
-- buildings of a new colony take the first cells of this order.
CREATE TABLE BuildOrder (
  ID INTEGER PRIMARY KEY,
  GridX INTEGER NOT NULL,
  GridY INTEGER NOT NULL
);
INSERT INTO BuildOrder (ID, GridX, GridY) VALUES
  (1, 6, 6),
  (2, 6, 5),
  (3, 5, 6),
  (4, 7, 6),
  (5, 6, 7),
  (6, 5, 5),
  (7, 7, 5),
  (8, 5, 7),
  (9, 7, 7),
  (10, 6, 4),
  (11, 4, 6),
  (12, 8, 6),
  (13, 6, 8),
  (14, 5, 4),
  (15, 7, 4),
  (16, 4, 5),
  (17, 8, 5),
  (18, 4, 7),
  (19, 8, 7),
  (20, 5, 8),
  (21, 7, 8),
  (22, 4, 4),
  (23, 8, 4),
  (24, 4, 8),
  (25, 8, 8),
  (26, 6, 3),
  (27, 3, 6),
  (28, 9, 6),
  (29, 6, 9),
  (30, 5, 3),
  (31, 7, 3),
  (32, 3, 5),
  (33, 9, 5),
  (34, 3, 7),
  (35, 9, 7),
  (36, 5, 9),
  (37, 7, 9),
  (38, 4, 3),
  (39, 8, 3),
  (40, 3, 4),
  (41, 9, 4),
  (42, 3, 8),
  (43, 9, 8),
  (44, 4, 9),
  (45, 8, 9),
  (46, 3, 3),
  (47, 9, 3),
  (48, 3, 9),
  (49, 9, 9),
  (50, 6, 2),
  (51, 2, 6),
  (52, 10, 6),
  (53, 6, 10),
  (54, 5, 2),
  (55, 7, 2),
  (56, 2, 5),
  (57, 10, 5),
  (58, 2, 7),
  (59, 10, 7),
  (60, 5, 10),
  (61, 7, 10),
  (62, 4, 2),
  (63, 8, 2),
  (64, 2, 4),
  (65, 10, 4),
  (66, 2, 8),
  (67, 10, 8),
  (68, 4, 10),
  (69, 8, 10),
  (70, 3, 2),
  (71, 9, 2),
  (72, 2, 3),
  (73, 10, 3),
  (74, 2, 9),
  (75, 10, 9),
  (76, 3, 10),
  (77, 9, 10),
  (78, 2, 2),
  (79, 10, 2),
  (80, 2, 10),
  (81, 10, 10),
  (82, 6, 1),
  (83, 1, 6),
  (84, 11, 6),
  (85, 6, 11),
  (86, 5, 1),
  (87, 7, 1),
  (88, 1, 5),
  (89, 11, 5),
  (90, 1, 7),
  (91, 11, 7),
  (92, 5, 11),
  (93, 7, 11),
  (94, 4, 1),
  (95, 8, 1),
  (96, 1, 4),
  (97, 11, 4),
  (98, 1, 8),
  (99, 11, 8),
  (100, 4, 11),
  (101, 8, 11),
  (102, 3, 1),
  (103, 9, 1),
  (104, 1, 3),
  (105, 11, 3),
  (106, 1, 9),
  (107, 11, 9),
  (108, 3, 11),
  (109, 9, 11),
  (110, 2, 1),
  (111, 10, 1),
  (112, 1, 2),
  (113, 11, 2),
  (114, 1, 10),
  (115, 11, 10),
  (116, 2, 11),
  (117, 10, 11),
  (118, 1, 1),
  (119, 11, 1),
  (120, 1, 11),
  (121, 11, 11);

-- Kept for the shape of the data file; a game builds its fleets and ships itself.
CREATE TABLE Fleet (
  ID INTEGER PRIMARY KEY,
  Name TEXT
);
CREATE TABLE Ship (
  ID INTEGER PRIMARY KEY,
  Name TEXT
);

-- Ship components. Type: 0 Hull Material, 1 Beam, 2 Projectile, 3 Missile, 4 Colony,
-- 5 Armour, 6 Shield, 7 Computer, 8 Engine Special, 9 Engine, 10 Weapon Special,
-- 11 Launch Bay, 12 Transport. Graphic: Components.bmp column. Values1..10 by type (docs/data.md).
CREATE TABLE Component (
  ID INTEGER PRIMARY KEY,
  Name TEXT NOT NULL,
  Plural TEXT NOT NULL,
  Type INTEGER NOT NULL,
  Graphic INTEGER NOT NULL,
  Cost INTEGER NOT NULL,
  Values1 INTEGER NOT NULL,
  Values2 INTEGER NOT NULL,
  Values3 INTEGER NOT NULL,
  Values4 INTEGER NOT NULL,
  Values5 INTEGER NOT NULL,
  Values6 INTEGER NOT NULL,
  Values7 INTEGER NOT NULL,
  Values8 INTEGER NOT NULL,
  Values9 INTEGER NOT NULL,
  Values10 INTEGER NOT NULL,
  Desc1 TEXT NOT NULL,
  Desc2 TEXT NOT NULL,
  Desc3 TEXT NOT NULL,
  Desc4 TEXT NOT NULL,
  Desc5 TEXT NOT NULL
);
INSERT INTO Component (ID, Name, Plural, Type, Graphic, Cost, Values1, Values2, Values3, Values4, Values5, Values6, Values7, Values8, Values9, Values10, Desc1, Desc2, Desc3, Desc4, Desc5) VALUES
  (1, 'Steel Hull', 'Steel Hulls', 0, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Plain steel plate: the hull at its', 'listed hit points and cost.', '.', '.', '.'),  -- Steel Hull
  (2, 'Composite Hull', 'Composite Hulls', 0, 2, 150, 150, 15, 0, 0, 0, 0, 0, 0, 0, 0, 'Layered ceramics and alloy: half', 'again the hit points, fifteen percent', 'harder to hit, at half again the cost.', '.', '.'),  -- Composite Hull
  (3, 'Laser Cannon', 'Laser Cannons', 1, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A beam weapon for small hulls.', '.', '.', '.', '.'),  -- Laser Cannon
  (4, 'Colony Pod', 'Colony Pods', 4, 4, 10, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 'Settlers and a prefabricated colony', 'base. Founds a colony on Terran,', 'Ocean, Jungle, Arid and Tundra worlds.', '.', '.'),  -- Colony Pod
  (5, 'Armour Plating', 'Armour Platings', 5, 5, 8, 20, 2, 0, 0, 0, 0, 0, 0, 0, 0, 'Extra plates over the hull.', '.', '.', '.', '.'),  -- Armour Plating
  (6, 'Deflector Screen', 'Deflector Screens', 6, 6, 10, 10, 2, 1, 0, 0, 0, 0, 0, 0, 0, 'A field that turns aside light fire.', '.', '.', '.', '.'),  -- Deflector Screen
  (7, 'Mass Driver', 'Mass Drivers', 2, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'A magnetic gun that hurls slugs.', '.', '.', '.', '.'),  -- Mass Driver
  (8, 'Homing Missile', 'Homing Missiles', 3, 8, 12, 0, 2, 6, 1, 8, 3, 60, 4, 6, 0, 'A rack of four missiles that seek', 'their target: 2d6+1 damage at', 'range 8, reloading in three rounds.', '.', '.'),  -- Homing Missile
  (9, 'Targeting Computer', 'Targeting Computers', 7, 9, 10, 2, 5, 10, 0, 0, 0, 0, 0, 0, 0, 'Runs two more components and', 'steadies the ship''s aim.', '.', '.', '.'),  -- Targeting Computer
  (10, 'Extended Fuel Tanks', 'Extended Fuel Tanks', 8, 10, 5, 0, 0, 120, 0, 5, 0, 0, 0, 0, 0, 'Extra fuel for the engines: one', 'fifth more range, and a little', 'agility.', '.', '.'),  -- Extended Fuel Tanks
  (11, 'Ion Thruster', 'Ion Thrusters', 9, 11, 5, 1, 2, 10, 1, 0, 0, 0, 0, 0, 0, 'A steady engine: speed 2,', 'range 10 light years.', '.', '.', '.'),  -- Ion Thruster
  (12, 'Fusion Drive', 'Fusion Drives', 9, 12, 12, 2, 4, 16, 2, 0, 0, 0, 0, 0, 0, 'A powerful engine counting as two:', 'speed 4, range 16 light years.', '.', '.', '.'),  -- Fusion Drive
  (13, 'Launch Bay', 'Launch Bays', 11, 13, 20, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Hangars for four fighters.', '.', '.', '.', '.'),  -- Launch Bay
  (14, 'Colonist Transport', 'Colonist Transports', 12, 14, 15, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Carries five hundred settlers.', '.', '.', '.', '.'),  -- Colonist Transport
  (15, 'Advanced Colony Pod', 'Advanced Colony Pods', 4, 15, 20, 8, 5, 0, 0, 0, 0, 0, 0, 0, 0, 'Sealed habitats that found a colony', 'on any world, toxic ones included.', '.', '.', '.'),  -- Advanced Colony Pod
  (16, 'Fire Control Unit', 'Fire Control Units', 10, 16, 10, 2, 1, 2, 1, 10, 0, 0, 0, 0, 0, 'Gun director: faster firing, more', 'range, damage and accuracy for', 'the guns of its row.', '.', '.');  -- Fire Control Unit

-- Combat sprite offsets per heading 0..7 (north, then clockwise by 45 degrees).
-- WeaponOffsets: where a weapon sprite sits from the ship's centre; Ship1Offsets:
-- top left of the 32 by 32 hull frame from the ship's centre.
CREATE TABLE WeaponOffsets (
  ID INTEGER PRIMARY KEY,
  XOffset INTEGER NOT NULL,
  YOffset INTEGER NOT NULL
);
INSERT INTO WeaponOffsets (ID, XOffset, YOffset) VALUES
  (1, -2, -14),
  (2, 6, -10),
  (3, 10, -2),
  (4, 6, 6),
  (5, -2, 10),
  (6, -10, 6),
  (7, -14, -2),
  (8, -10, -10);

CREATE TABLE Ship1Offsets (
  ID INTEGER PRIMARY KEY,
  XOffset INTEGER NOT NULL,
  YOffset INTEGER NOT NULL
);
INSERT INTO Ship1Offsets (ID, XOffset, YOffset) VALUES
  (1, -16, -16),
  (2, -16, -16),
  (3, -16, -16),
  (4, -16, -16),
  (5, -16, -16),
  (6, -16, -16),
  (7, -16, -16),
  (8, -16, -16);

-- Hull templates, one per hull size. BackGround names the hull picture Data/<name>.bmp.
-- Slot row k: Slots = cells, SlotX/SlotY = top left of the first cell on the picture,
-- SlotLineType 1/2/3 = connector from the block's bottom left / bottom right / top left
-- corner to (SlotLineX, SlotLineY) on the hull. Rows: 1 Engines, 2 Weapons, 3 Specials,
-- 4 Systems, 5 Colony, 6 Bays, 7 Weapons, 8 Armour, 9 Point Defence, 10 Heavy Weapons.
CREATE TABLE ShipTemplates (
  ID INTEGER PRIMARY KEY,
  Active INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Type INTEGER NOT NULL,
  BackGround TEXT NOT NULL,
  Size INTEGER NOT NULL,
  Slots1 INTEGER NOT NULL,
  SlotX1 INTEGER NOT NULL,
  SlotY1 INTEGER NOT NULL,
  SlotLineType1 INTEGER NOT NULL,
  SlotLineX1 INTEGER NOT NULL,
  SlotLineY1 INTEGER NOT NULL,
  Slots2 INTEGER NOT NULL,
  SlotX2 INTEGER NOT NULL,
  SlotY2 INTEGER NOT NULL,
  SlotLineType2 INTEGER NOT NULL,
  SlotLineX2 INTEGER NOT NULL,
  SlotLineY2 INTEGER NOT NULL,
  Slots3 INTEGER NOT NULL,
  SlotX3 INTEGER NOT NULL,
  SlotY3 INTEGER NOT NULL,
  SlotLineType3 INTEGER NOT NULL,
  SlotLineX3 INTEGER NOT NULL,
  SlotLineY3 INTEGER NOT NULL,
  Slots4 INTEGER NOT NULL,
  SlotX4 INTEGER NOT NULL,
  SlotY4 INTEGER NOT NULL,
  SlotLineType4 INTEGER NOT NULL,
  SlotLineX4 INTEGER NOT NULL,
  SlotLineY4 INTEGER NOT NULL,
  Slots5 INTEGER NOT NULL,
  SlotX5 INTEGER NOT NULL,
  SlotY5 INTEGER NOT NULL,
  SlotLineType5 INTEGER NOT NULL,
  SlotLineX5 INTEGER NOT NULL,
  SlotLineY5 INTEGER NOT NULL,
  Slots6 INTEGER NOT NULL,
  SlotX6 INTEGER NOT NULL,
  SlotY6 INTEGER NOT NULL,
  SlotLineType6 INTEGER NOT NULL,
  SlotLineX6 INTEGER NOT NULL,
  SlotLineY6 INTEGER NOT NULL,
  Slots7 INTEGER NOT NULL,
  SlotX7 INTEGER NOT NULL,
  SlotY7 INTEGER NOT NULL,
  SlotLineType7 INTEGER NOT NULL,
  SlotLineX7 INTEGER NOT NULL,
  SlotLineY7 INTEGER NOT NULL,
  Slots8 INTEGER NOT NULL,
  SlotX8 INTEGER NOT NULL,
  SlotY8 INTEGER NOT NULL,
  SlotLineType8 INTEGER NOT NULL,
  SlotLineX8 INTEGER NOT NULL,
  SlotLineY8 INTEGER NOT NULL,
  Slots9 INTEGER NOT NULL,
  SlotX9 INTEGER NOT NULL,
  SlotY9 INTEGER NOT NULL,
  SlotLineType9 INTEGER NOT NULL,
  SlotLineX9 INTEGER NOT NULL,
  SlotLineY9 INTEGER NOT NULL,
  Slots10 INTEGER NOT NULL,
  SlotX10 INTEGER NOT NULL,
  SlotY10 INTEGER NOT NULL,
  SlotLineType10 INTEGER NOT NULL,
  SlotLineX10 INTEGER NOT NULL,
  SlotLineY10 INTEGER NOT NULL
);
INSERT INTO ShipTemplates (ID, Active, Name, Type, BackGround, Size, Slots1, SlotX1, SlotY1, SlotLineType1, SlotLineX1, SlotLineY1, Slots2, SlotX2, SlotY2, SlotLineType2, SlotLineX2, SlotLineY2, Slots3, SlotX3, SlotY3, SlotLineType3, SlotLineX3, SlotLineY3, Slots4, SlotX4, SlotY4, SlotLineType4, SlotLineX4, SlotLineY4, Slots5, SlotX5, SlotY5, SlotLineType5, SlotLineX5, SlotLineY5, Slots6, SlotX6, SlotY6, SlotLineType6, SlotLineX6, SlotLineY6, Slots7, SlotX7, SlotY7, SlotLineType7, SlotLineX7, SlotLineY7, Slots8, SlotX8, SlotY8, SlotLineType8, SlotLineX8, SlotLineY8, Slots9, SlotX9, SlotY9, SlotLineType9, SlotLineX9, SlotLineY9, Slots10, SlotX10, SlotY10, SlotLineType10, SlotLineX10, SlotLineY10) VALUES
  (1, 1, 'Gunboat', 1, 'hull1', 1, 3, 40, 40, 2, 150, 160, 1, 300, 40, 1, 280, 160, 0, 0, 0, 0, 0, 0, 1, 200, 250, 3, 210, 180, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 300, 250, 3, 255, 178, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),  -- Gunboat
  (2, 1, 'Corvette', 2, 'hull2', 2, 3, 30, 40, 2, 150, 152, 2, 300, 40, 1, 290, 155, 0, 0, 0, 0, 0, 0, 1, 200, 40, 1, 215, 145, 1, 170, 250, 3, 200, 188, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 290, 250, 3, 270, 185, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),  -- Corvette
  (3, 1, 'Frigate', 3, 'hull3', 3, 4, 20, 30, 2, 125, 150, 4, 280, 30, 1, 300, 140, 0, 0, 0, 0, 0, 0, 2, 180, 30, 1, 205, 125, 2, 60, 225, 3, 130, 195, 0, 0, 0, 0, 0, 0, 2, 180, 240, 3, 205, 208, 4, 280, 240, 3, 300, 200, 2, 320, 110, 1, 322, 160, 0, 0, 0, 0, 0, 0),  -- Frigate
  (4, 1, 'Cruiser', 4, 'hull4', 4, 6, 10, 25, 2, 100, 150, 6, 280, 25, 1, 300, 120, 0, 0, 0, 0, 0, 0, 2, 165, 25, 1, 190, 112, 2, 75, 262, 3, 110, 215, 2, 10, 170, 2, 75, 185, 4, 145, 262, 3, 180, 225, 6, 280, 240, 3, 290, 215, 4, 280, 130, 1, 330, 165, 2, 165, 78, 1, 200, 120),  -- Cruiser
  (5, 1, 'Battleship', 5, 'hull5', 5, 8, 10, 20, 2, 90, 150, 8, 282, 20, 1, 300, 115, 0, 0, 0, 0, 0, 0, 4, 147, 20, 1, 170, 115, 3, 10, 200, 2, 70, 205, 4, 10, 140, 2, 75, 160, 6, 147, 230, 3, 190, 220, 8, 282, 230, 3, 300, 215, 4, 282, 140, 3, 310, 160, 4, 147, 72, 1, 190, 120);  -- Battleship

-- Hull sizes. Graphic: Icon32 column of the hull icon; Background: hull picture name.
CREATE TABLE ShipSizes (
  ID INTEGER PRIMARY KEY,
  Active INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Type INTEGER NOT NULL,
  Graphic INTEGER NOT NULL,
  Background TEXT NOT NULL,
  HitPoints INTEGER NOT NULL,
  EnginesReq INTEGER NOT NULL,
  CombatSpeed INTEGER NOT NULL,
  Cost INTEGER NOT NULL,
  AttBonus INTEGER NOT NULL,
  DefBonus INTEGER NOT NULL
);
INSERT INTO ShipSizes (ID, Active, Name, Type, Graphic, Background, HitPoints, EnginesReq, CombatSpeed, Cost, AttBonus, DefBonus) VALUES
  (1, 1, 'Gunboat', 1, 23, 'hull1', 100, 2, 1, 30, 0, 20),
  (2, 1, 'Corvette', 2, 24, 'hull2', 180, 2, 1, 35, 0, 15),
  (3, 1, 'Frigate', 3, 25, 'hull3', 350, 3, 2, 80, 5, 10),
  (4, 1, 'Cruiser', 4, 26, 'hull4', 600, 4, 2, 150, 10, 5),
  (5, 1, 'Battleship', 5, 27, 'hull5', 1000, 6, 3, 260, 15, 0);

-- Research projects: the levels required in the five fields (0 = none), and what
-- a completed project unlocks. Icon32: Icon32 column; IconComp: Components.bmp column.
CREATE TABLE Research (
  ID INTEGER PRIMARY KEY,
  Available INTEGER NOT NULL,
  Discovered INTEGER NOT NULL,
  Name TEXT NOT NULL,
  Description1 TEXT NOT NULL,
  Description2 TEXT NOT NULL,
  Description3 TEXT NOT NULL,
  Description4 TEXT NOT NULL,
  Description5 TEXT NOT NULL,
  "Level Physics" INTEGER NOT NULL,
  "Level Chemistry" INTEGER NOT NULL,
  "Level Biology" INTEGER NOT NULL,
  "Level Construction" INTEGER NOT NULL,
  "Level Sociology" INTEGER NOT NULL,
  Building INTEGER NOT NULL,
  Component INTEGER NOT NULL,
  ShipSize INTEGER NOT NULL,
  ShipTemplate INTEGER NOT NULL,
  ShipSlot INTEGER NOT NULL,
  Icon32 INTEGER NOT NULL,
  IconComp INTEGER NOT NULL
);
INSERT INTO Research (ID, Available, Discovered, Name, Description1, Description2, Description3, Description4, Description5, "Level Physics", "Level Chemistry", "Level Biology", "Level Construction", "Level Sociology", Building, Component, ShipSize, ShipTemplate, ShipSlot, Icon32, IconComp) VALUES
  (1, 1, 0, 'Advanced Laboratories', 'A university for the sciences, and', 'the precise optics of a gun director.', 'Unlocks the Research Institute and', 'the Fire Control Unit.', '.', 2, 0, 0, 0, 2, 9, 16, 0, 0, 0, 9, 0),
  (2, 1, 0, 'Composite Alloys', 'Layered ceramic and alloy plate for', 'tougher hulls.', 'Unlocks the Composite Hull.', '.', '.', 0, 2, 0, 2, 0, 0, 2, 0, 0, 0, 0, 2),
  (3, 1, 0, 'Kinetic Weapons', 'Magnetic accelerators small enough', 'for a warship.', 'Unlocks the Mass Driver.', '.', '.', 2, 2, 0, 0, 0, 0, 7, 0, 0, 0, 0, 7),
  (4, 1, 0, 'Fusion Power', 'Controlled fusion, for the grid and', 'for the drives of faster ships.', 'Unlocks the Fusion Reactor and the', 'Fusion Drive.', '.', 3, 2, 0, 0, 0, 15, 12, 0, 0, 0, 17, 0),
  (5, 1, 0, 'Genetic Adaptation', 'Settlers bred and sealed for hostile', 'worlds.', 'Unlocks the Advanced Colony Pod.', '.', '.', 0, 0, 2, 0, 2, 0, 15, 0, 0, 0, 0, 15),
  (6, 1, 0, 'Arcology Design', 'Self-contained cities in one tower,', 'and transports for their people.', 'Unlocks the Arcology and the', 'Colonist Transport.', '.', 0, 0, 3, 3, 0, 16, 14, 0, 0, 0, 18, 0),
  (7, 1, 0, 'Orbital Engineering', 'Construction in free fall: docks', 'for big hulls and hangar decks.', 'Unlocks the Orbital Shipyard and', 'the Launch Bay.', '.', 2, 0, 0, 3, 0, 18, 13, 0, 0, 0, 21, 0),
  (8, 1, 0, 'Guided Missiles', 'Warheads that find their own way.', 'Unlocks the Homing Missile.', '.', '.', '.', 2, 3, 0, 0, 0, 0, 8, 0, 0, 0, 0, 8),
  (9, 1, 0, 'Interstellar Finance', 'Markets that span the empire.', 'Unlocks the Stock Exchange.', '.', '.', '.', 0, 0, 2, 0, 3, 19, 0, 0, 0, 0, 22, 0);

COMMIT;
