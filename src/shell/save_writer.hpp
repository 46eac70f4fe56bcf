#pragma once
// Saves written off the frame loop. The game's saved state is copied at
// once (a snapshot, with the identity of the data set it is played with);
// a thread of its own turns the copy into the save's text, writes it beside
// its name, flushes it and puts it in place, while the game plays on. The
// thread touches nothing but its snapshot. One write at a time: a new one
// waits until the one before has ended, so two never mix in a file.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace astrel {

struct Game;

class SaveWriter {
 public:
  enum class Kind { Autosave, File };

  // How a write ended: an empty Error when the save is in place.
  struct Outcome {
    Kind What = Kind::File;
    std::string Path;  // the file, or the folder of the autosaves
    std::string Error;
  };

  SaveWriter() = default;
  // Waits for the write under way; a failure left untold goes to standard
  // error, since there is no window left to show it.
  ~SaveWriter();
  SaveWriter(const SaveWriter&) = delete;
  SaveWriter& operator=(const SaveWriter&) = delete;

  // Copies g's saved state and starts writing it. There must be no write
  // under way (Collect it first). Throws SaveError when the copy cannot
  // be taken, and then writes nothing.
  void Start(const Game& g, Kind what, const std::filesystem::path& path);
  // The outcome of the write that was started last, once it has ended
  // (waiting for it when `wait`); nothing when none is under way.
  std::optional<Outcome> Collect(bool wait);
  bool Busy() const { return running_; }

 private:
  std::thread thread_;
  std::atomic<bool> done_{false};
  Outcome outcome_;  // the thread's own until done_
  bool running_ = false;
};

}  // namespace astrel
