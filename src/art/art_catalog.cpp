/*
 * Works out which pictures have to be drawn, from the tables of an SQLite data file.
 * ReadArtCatalog starts from the default catalog, and each reader then replaces its own part only
 * if its query gives something usable, so a gap in one table leaves the other parts alone. Several
 * readers leave a line in Notes when they fall back. Hulls and research icons have no defaults and
 * stay empty without data.
 */
#include "art/art_catalog.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <set>

namespace astrel::art {

namespace {

// A view of the statement's current row, which it does not own; use it only inside the callback of
// Query. Columns count from 0 in the order of the SELECT.
class Rows {
 public:
  explicit Rows(sqlite3_stmt* st) : st_(st) {}
  int Int(int i) const { return sqlite3_column_int(st_, i); }
  std::string Text(int i) const {
    const unsigned char* t = sqlite3_column_text(st_, i);
    // SQLite owns the text and may drop it at the next step, so it is copied here. A NULL field
    // becomes an empty string.
    std::string s = t ? reinterpret_cast<const char*>(t) : "";
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
    return s;
  }

 private:
  sqlite3_stmt* st_;
};

// Runs one query; false (and nothing read) when the table or a field is
// missing, so an unfinished data set only costs us its new pictures.
bool Query(sqlite3* db, const std::string& sql, const std::function<void(const Rows&)>& each) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return false;
  }
  Rows rows(st);
  while (sqlite3_step(st) == SQLITE_ROW) each(rows);
  sqlite3_finalize(st);
  // True means that the query could be prepared, not that it gave rows; callers that need rows
  // also check what they collected.
  return true;
}

void SortUnique(std::vector<int>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

void ReadEnvironments(sqlite3* db, ArtCatalog& c) {
  std::vector<EnvironmentArt> found;
  if (Query(db, "SELECT ID, Name, Graphic32, MapTile32 FROM Environments ORDER BY rowid",
            [&](const Rows& r) { found.push_back({r.Int(0), r.Text(1), r.Int(2), r.Int(3)}); }) &&
      !found.empty())
    c.Environments = found;
  else
    c.Notes.push_back("Environments: using environments 1..8");
}

void ReadPlanetSizes(sqlite3* db, ArtCatalog& c) {
  std::vector<int> sizes;
  if (Query(db, "SELECT DISTINCT Size FROM Planets", [&](const Rows& r) { sizes.push_back(r.Int(0)); })) {
    // Every size of the map, and always the four named sizes: a planet may
    // be surveyed at any of them.
    for (int s = 0; s <= 3; ++s) sizes.push_back(s);
    // With sizes 2, 5 and 150 in the table, the list is now 0, 1, 2, 3, 5, 150, and the range
    // check below drops the 150.
    SortUnique(sizes);
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [](int s) { return s < 0 || s > 99; }),
                sizes.end());
    c.PlanetSizes = sizes;
  }
}

// The query must select a column number, a name and a type, in that order. `into` is a list inside
// `c` and keeps its defaults when no row comes.
void ReadCells(sqlite3* db, const char* sql, std::vector<NamedCell>& into, ArtCatalog& c,
               const char* what) {
  std::vector<NamedCell> found;
  if (Query(db, sql, [&](const Rows& r) { found.push_back({r.Int(0), r.Text(1), r.Int(2)}); }) &&
      !found.empty())
    into = found;
  else
    c.Notes.push_back(std::string(what) + ": using columns 0..40");
}

void ReadHulls(sqlite3* db, ArtCatalog& c) {
  std::string sql = "SELECT BackGround, Size";
  for (int k = 1; k <= 10; ++k)
    sql += ", Slots" + std::to_string(k) + ", SlotX" + std::to_string(k) + ", SlotY" + std::to_string(k);
  sql += " FROM ShipTemplates ORDER BY rowid";
  std::vector<HullArt> hulls;
  // Looks at the list as it grows, so the first row naming a picture wins and later ones are
  // skipped.
  auto known = [&](const std::string& name) {
    return std::any_of(hulls.begin(), hulls.end(), [&](const HullArt& h) { return h.Picture == name; });
  };
  Query(db, sql, [&](const Rows& r) {
    HullArt h;
    h.Picture = r.Text(0);
    h.Size = r.Int(1);
    // Each slot row takes three fields after the first two: k = 1 reads fields 2 to 4, k = 10
    // reads 29 to 31. Rows is filled from index 1.
    for (int k = 1; k <= 10; ++k)
      h.Rows[k] = {r.Int(2 + 3 * (k - 1)), r.Int(3 + 3 * (k - 1)), r.Int(4 + 3 * (k - 1))};
    h.HasRows = true;
    if (!h.Picture.empty() && !known(h.Picture)) hulls.push_back(h);
  });
  // Sizes may name pictures of their own; they borrow the slot rows of a
  // template of the same size.
  Query(db, "SELECT Background, ID FROM ShipSizes ORDER BY rowid", [&](const Rows& r) {
    const std::string name = r.Text(0);
    if (name.empty() || known(name)) return;
    HullArt h;
    h.Picture = name;
    h.Size = r.Int(1);
    for (const HullArt& t : hulls)
      if (t.Size == h.Size && t.HasRows) {
        std::copy(std::begin(t.Rows), std::end(t.Rows), std::begin(h.Rows));
        h.HasRows = true;
        break;
      }
    // Added even if no template had this size; HasRows then tells that there are no slot rows to
    // use.
    hulls.push_back(h);
  });
  if (hulls.empty()) c.Notes.push_back("ShipTemplates: no hull pictures named");
  c.Hulls = hulls;
}

void ReadResearchIcons(sqlite3* db, ArtCatalog& c) {
  Query(db, "SELECT Icon32, IconComp FROM Research", [&](const Rows& r) {
    // Zero, negative and NULL icons (NULL reads as 0) are left out. The two lists are sorted
    // separately, so their entries do not pair up.
    if (r.Int(0) > 0) c.ResearchIcon32.push_back(r.Int(0));
    if (r.Int(1) > 0) c.ResearchIconComp.push_back(r.Int(1));
  });
  SortUnique(c.ResearchIcon32);
  SortUnique(c.ResearchIconComp);
}

}  // namespace

bool IsReservedIcon32Column(int column) {
  return column == 3 || column == 11 || column == 12 || column == 20;
}

ArtCatalog DefaultArtCatalog() {
  ArtCatalog c;
  // Environment 1 gets columns 21 and 29, environment 8 gets 28 and 36. Together they fill 21 to
  // 36, the range that the loop below keeps free of buildings.
  for (int e = 1; e <= 8; ++e) c.Environments.push_back({e, "", 20 + e, 28 + e});
  c.PlanetSizes = {0, 1, 2, 3};
  for (int col = 0; col <= 40; ++col) {
    if (IsReservedIcon32Column(col) || (col > 20 && col <= 36)) continue;
    // Columns 37 to 40 stand for hull types 1 to 4.
    if (col >= 37) c.HullIcons.push_back({col, "", col - 36});
    else c.Buildings.push_back({col, "", 0});
  }
  for (int col = 0; col <= 40; ++col) c.Components.push_back({col, "", col % 13});
  return c;
}

ArtCatalog ReadArtCatalog(const std::string& dbPath) {
  ArtCatalog c = DefaultArtCatalog();
  sqlite3* db = nullptr;
  // With immutable=1 SQLite takes the file as unchanging and skips locking; the option is read
  // only because SQLITE_OPEN_URI is set.
  const std::string uri = "file:" + dbPath + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    // A failed open can still hand back a handle, which has to be closed too.
    sqlite3_close(db);
    c.Notes.push_back("no data file at " + dbPath + ": drawing the default ranges");
    return c;
  }
  ReadEnvironments(db, c);
  ReadPlanetSizes(db, c);
  ReadCells(db, "SELECT Graphic, Name, Type FROM Buildings ORDER BY rowid", c.Buildings, c, "Buildings");
  ReadCells(db, "SELECT Graphic, Name, ID FROM ShipSizes ORDER BY rowid", c.HullIcons, c, "ShipSizes");
  ReadCells(db, "SELECT Graphic, Name, Type FROM Component ORDER BY rowid", c.Components, c, "Component");
  ReadResearchIcons(db, c);
  ReadHulls(db, c);
  // Query has finalized its statements by now; an open one would make this close fail.
  sqlite3_close(db);
  return c;
}

}  // namespace astrel::art
