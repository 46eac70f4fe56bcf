#include "shell/undo_commands.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "save/field_digest.hpp"
#include "save/state_dump.hpp"
#include "shell/save_commands.hpp"
#include "state/game.hpp"
#include "state/window_state.hpp"

namespace astrel {
namespace {

// What the player's orders change: the records of the game, not the
// screens' state, the pointer or the rows the data lookups hold.
constexpr std::string_view kGameRecords[] = {
    "Planets",          "PlanetBuildings",    "Races",          "Fleets",      "Ships",
    "ShipDesigns",      "ShipTemplates",      "ResearchProjects", "JournalEntries", "ShipyardQueue",
    "BuildingAvailable", "ComponentAvailable", "SlotTypeAvailable", "Turn",
};

// The digest of those records, taken straight from the game's fields.
struct RecordsDigester : save::FieldDigest {
  template <typename T>
  void operator()(const char* name, save::Range, const T& field) {
    if (std::find(std::begin(kGameRecords), std::end(kGameRecords), name) == std::end(kGameRecords)) return;
    if constexpr (requires { field.size(); field[0]; }) {
      // Ship 0 holds the figures last worked out for a screen, no ship of the game.
      if (std::string_view(name) == "Ships") {
        for (std::size_t s = 1; s < field.size(); ++s) Value(field[s]);
        return;
      }
    }
    Value(field);
  }
};

std::uint64_t RecordsDigest(const Game& g) {
  RecordsDigester d;
  save::GameFields(d, g);
  return d.Hash;
}

std::vector<std::uint8_t> Pack(const nlohmann::json& dump) { return nlohmann::json::to_msgpack(dump); }

// The game in the place of the running one, as a load does.
bool PutBack(Game& g, const UndoStep& step) {
  try {
    TakeSavedGame(g, step.What, [&](Game& fresh) { ReadDump(nlohmann::json::from_msgpack(step.State), fresh); });
    return true;
  } catch (const std::exception& e) {
    ShowMessage(g, "Cannot take back " + step.What, e.what());
    return false;
  }
}

// Takes the last step of `from`, keeps the game as it stands in `to`, and
// tells what was done.
void Step(Game& g, std::vector<UndoStep>& from, std::vector<UndoStep>& to, const std::string& done,
          const std::string& nothing) {
  g.Undo.Coming.reset();
  if (from.empty()) {
    ShowMessage(g, nothing, "");
    return;
  }
  UndoStep step = std::move(from.back());
  from.pop_back();
  UndoStep now{step.What, Pack(DumpGame(g))};
  if (!PutBack(g, step)) {
    // The game goes on as it was, and the step stays where it was.
    from.push_back(std::move(step));
    return;
  }
  to.push_back(std::move(now));
  ShowMessage(g, done + step.What, "");
}

}  // namespace

void TakeUndoPicture(Game& g, const char* what) {
  // A change of several clicks (a drag) keeps the picture from its start.
  if (g.Undo.Coming) return;
  g.Undo.Coming = UndoStep{what, Pack(DumpGame(g))};
  g.Undo.ComingRecords = RecordsDigest(g);
}

void SettleChange(Game& g) {
  if (!g.Undo.Coming) return;
  UndoStep step = std::move(*g.Undo.Coming);
  g.Undo.Coming.reset();
  if (RecordsDigest(g) == g.Undo.ComingRecords) return;
  std::vector<UndoStep>& back = g.Undo.Back;
  back.push_back(std::move(step));
  if (back.size() > kUndoSteps) back.erase(back.begin());
  g.Undo.Forward.clear();
}

void UndoLastChange(Game& g) { Step(g, g.Undo.Back, g.Undo.Forward, "Undone: ", "Nothing to undo"); }

void RedoChange(Game& g) { Step(g, g.Undo.Forward, g.Undo.Back, "Redone: ", "Nothing to redo"); }

}  // namespace astrel
