#pragma once
// What the data set asks to be drawn: which Icon32, Components and Icon64
// cells hold which kind of picture, the hull pictures by name with their
// slot rows. Read from the data file, so new
// rows get pictures without touching the generator.
#include <string>
#include <vector>

namespace astrel::art {

struct NamedCell {
  int Column = 0;      // column on its sheet
  std::string Name;    // row name, for the look ("Farm", "Laser", ...)
  int Type = 0;        // the row's Type (building type, component type)
};

struct EnvironmentArt {
  int Id = 0;
  std::string Name;
  int Graphic32 = -1;  // Icon32 column of its picture
  int MapTile32 = -1;  // Icon32 column of its ground tile
};

struct HullSlotRow {
  int Slots = 0, X = 0, Y = 0;
};

struct HullArt {
  std::string Picture;          // file name without ".bmp"
  int Size = 1;                 // hull size (1 smallest)
  HullSlotRow Rows[11];         // element k = slot row k (1..10)
  bool HasRows = false;         // false: no template gave its slot rows
};

struct ArtCatalog {
  std::vector<EnvironmentArt> Environments;
  std::vector<int> PlanetSizes;        // 0 Small .. 3 Huge
  std::vector<NamedCell> Buildings;    // Icon32 columns
  std::vector<NamedCell> HullIcons;    // Icon32 columns of the hull sizes
  std::vector<NamedCell> Components;   // Components columns
  std::vector<int> ResearchIcon32;     // extra Icon32 columns named by research projects
  std::vector<int> ResearchIconComp;   // extra Components columns
  std::vector<HullArt> Hulls;
  std::vector<std::string> Notes;      // what could not be read, for the build log
};

// The catalogue of the data file at `dbPath`; tables or fields that are
// missing leave generous defaults (environments 1..8, sizes 0..3, picture
// columns 0..40), so the pictures exist before the data set is finished.
// (The combat offsets of the data set place sprites around a ship; they
// name no cells, so they are not read here.)
ArtCatalog ReadArtCatalog(const std::string& dbPath);

// The defaults alone, as used when there is no data file.
ArtCatalog DefaultArtCatalog();

// Icon32 columns the game itself names (selection frame, fleet, new
// design, no-drop sign); data rows must not use them.
bool IsReservedIcon32Column(int column);

}  // namespace astrel::art
