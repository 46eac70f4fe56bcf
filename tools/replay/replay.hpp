#pragma once
// The headless driver: a fresh game run against a plain-text script of input,
// with a fixed clock and no pauses.
//
//   move x y | down x y [button] | up x y [button] | key code [shift] [ctrl] [alt]
//   wheel notches (positive up) | keyup | tick [n] | clock seconds | endturn | shot file.bmp | dump file.json
//   save file.json | load file.json   (as F5 and F9 do, with the message window)
//
// '#' starts a comment. A malformed line stops the script with ScriptError.
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>

namespace astrel {

struct Game;

struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), Line(line) {}
  int Line;
};

class Replay {
 public:
  // Starts the game as the window's load event does: set-up, then a redraw.
  explicit Replay(const std::string& dataDir);
  ~Replay();

  void RunLine(const std::string& line, int lineNumber);
  void Run(std::istream& script);

  Game& GameState() { return *game_; }

 private:
  std::unique_ptr<Game> game_;
  long clock_ = 0;
};

}  // namespace astrel
