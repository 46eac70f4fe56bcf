/*
 * Writes one save at a time on a thread of its own. Start copies the state on the calling thread,
 * so the game may change while the copy becomes text and is written. Collect joins the thread and
 * hands over the outcome, after which Start may be called again.
 */
#include "shell/save_writer.hpp"

#include <exception>
#include <iostream>
#include <utility>

#include "save/autosave.hpp"
#include "save/data_set_identity.hpp"
#include "save/exchange_state.hpp"
#include "save/save_error.hpp"
#include "save/save_file.hpp"
#include "save/save_folder.hpp"
#include "save/save_game.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

struct Snapshot {
  std::unique_ptr<Game> State;
  std::string DataSet;
};

void Write(const Snapshot& snapshot, SaveWriter::Outcome& outcome) noexcept {
  const bool autosave = outcome.What == SaveWriter::Kind::Autosave;
  const std::string file = autosave ? AutosavePath(outcome.Path, 1).string() : outcome.Path;
  try {
    const std::string text = SaveToText(*snapshot.State, snapshot.DataSet);
    if (autosave) WriteAutosaveText(text, outcome.Path);
    else WriteSaveTextFile(file, text);
  } catch (const std::exception& e) {
    outcome.Error = e.what();
    // An empty Error means success to the reader, so a failure without a message needs a text.
    if (outcome.Error.empty()) outcome.Error = "the save could not be written";
  } catch (...) {
    outcome.Error = "the save could not be written";
  }
}

}  // namespace

SaveWriter::~SaveWriter() {
  // Destroying a std::thread that is still joinable would end the program, so the last save is
  // waited for here.
  const std::optional<Outcome> last = Collect(true);
  if (last && !last->Error.empty()) std::cerr << "astrel: " << last->Error << '\n';
}

void SaveWriter::Start(const Game& g, Kind what, const std::filesystem::path& path) {
  if (running_) throw SaveError(path.string() + ": another save is still being written");
  auto snapshot = std::make_shared<Snapshot>();
  snapshot->DataSet = DataSetIdentity(g);
  snapshot->State = std::make_unique<Game>();
  CopySavedState(g, *snapshot->State);
  outcome_ = Outcome{what, path.string(), ""};
  done_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this, snapshot] {
    Write(*snapshot, outcome_);
    // Release pairs with the acquire in Collect: whoever sees true also sees the finished
    // outcome_.
    done_.store(true, std::memory_order_release);
  });
  running_ = true;
}

std::optional<SaveWriter::Outcome> SaveWriter::Collect(bool wait) {
  if (!running_) return std::nullopt;
  if (!wait && !done_.load(std::memory_order_acquire)) return std::nullopt;
  // From here the thread no longer touches outcome_, so it can be moved out.
  thread_.join();
  running_ = false;
  return std::move(outcome_);
}

}  // namespace astrel
