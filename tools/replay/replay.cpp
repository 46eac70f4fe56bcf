/*
 * Plays a text script against a Game that has no window. Run numbers the lines and passes each to
 * RunLine, which splits it into words, checks their count and values, and then calls the game's
 * own input, turn, save or drawing functions on the one Game the Replay owns. Commands act at once
 * and in order, so a shot or dump shows the state left by the lines before it.
 */
#include "replay/replay.hpp"

#include <fstream>
#include <sstream>
#include <vector>

#include "draw/bmp.hpp"
#include "save/state_dump.hpp"
#include "shell/game_loop.hpp"
#include "shell/keyboard.hpp"
#include "shell/save_commands.hpp"
#include "state/game.hpp"
#include "turn/end_of_turn.hpp"
#include "windows/message_window.hpp"

namespace astrel {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::string text = line.substr(0, line.find('#'));
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// std::stol stops quietly at the first character it cannot use, so the length it used is compared
// with the word's: "12x" uses 2 of 3 and is refused. Words without digits and numbers too big for
// a long reach the same throw.
long Number(const std::string& word, int line) {
  try {
    std::size_t used = 0;
    const long v = std::stol(word, &used);
    if (used == word.size()) return v;
  } catch (const std::exception&) {
  }
  throw ScriptError(line, "'" + word + "' is not a whole number");
}

// The bounds count the command word itself, and the message takes it off again: 3 and 4 for "down"
// read as "takes 2 to 3 arguments". w must not be empty.
void ExpectCount(const std::vector<std::string>& w, std::size_t least, std::size_t most, int line) {
  if (w.size() < least || w.size() > most)
    throw ScriptError(line, "'" + w[0] + "' takes " + std::to_string(least - 1) +
                                (most > least ? " to " + std::to_string(most - 1) : "") + " arguments");
}

// Starts at 2 to pass over the command and the key code.
bool Modifier(const std::vector<std::string>& w, const char* name) {
  for (std::size_t i = 2; i < w.size(); ++i)
    if (w[i] == name) return true;
  return false;
}

}  // namespace

Replay::Replay(const std::string& dataDir) : game_(std::make_unique<Game>()) {
  Game& g = *game_;
  g.DataDir = dataDir;
  // Set before InitialiseGame, so that set-up already reads the script's clock. The lambda holds
  // this, so the Replay must stay at its address while the game lives.
  g.Machine.SecondsSinceMidnight = [this] { return static_cast<Long>(clock_); };
  InitialiseGame(g);
  Redraw(g);
}

// Defined here because the header only declares Game, and unique_ptr needs the whole type to
// delete it.
Replay::~Replay() = default;

void Replay::RunLine(const std::string& line, int n) {
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return;
  Game& g = *game_;
  const std::string& command = w[0];
  if (command == "move") {
    ExpectCount(w, 3, 3, n);
    OnMouseMove(g, Number(w[1], n), Number(w[2], n));
  } else if (command == "down" || command == "up") {
    ExpectCount(w, 3, 4, n);
    const long button = w.size() == 4 ? Number(w[3], n) : 1;
    if (button != 1 && button != 2 && button != 4) throw ScriptError(n, "a button is 1, 2 or 4");
    if (command == "down") OnMouseDown(g, static_cast<int>(button), Number(w[1], n), Number(w[2], n));
    else OnMouseUp(g, static_cast<int>(button), Number(w[1], n), Number(w[2], n));
  } else if (command == "key") {
    ExpectCount(w, 2, 5, n);
    // Modifier only looks for names it knows, so a misspelt one has to be caught here or it would
    // be ignored.
    for (std::size_t i = 2; i < w.size(); ++i)
      if (w[i] != "shift" && w[i] != "ctrl" && w[i] != "alt")
        throw ScriptError(n, "unknown key modifier '" + w[i] + "'");
    const long code = Number(w[1], n);
    if (code < 0 || code > 255) throw ScriptError(n, "a key code is 0 to 255");
    OnKeyDown(g, static_cast<int>(code), Modifier(w, "shift"), Modifier(w, "ctrl"), Modifier(w, "alt"));
  } else if (command == "wheel") {
    ExpectCount(w, 2, 2, n);
    const long notches = Number(w[1], n);
    if (notches < -1000 || notches > 1000) throw ScriptError(n, "a wheel turn is -1000 to 1000 notches");
    OnMouseWheel(g, static_cast<int>(notches));
  } else if (command == "keyup") {
    ExpectCount(w, 1, 1, n);
    OnKeyUp(g);
  } else if (command == "tick") {
    ExpectCount(w, 1, 2, n);
    const long count = w.size() == 2 ? Number(w[1], n) : 1;
    if (count < 0 || count > 1000000) throw ScriptError(n, "a tick count is 0 to 1000000");
    for (long i = 0; i < count; ++i) OnTick(g);
  } else if (command == "clock") {
    ExpectCount(w, 2, 2, n);
    // Time stands still between clock commands; ticks do not advance it.
    clock_ = Number(w[1], n);
  } else if (command == "endturn") {
    ExpectCount(w, 1, 1, n);
    ShowOutcome(g, EndOfTurn(g));
  } else if (command == "shot") {
    ExpectCount(w, 2, 2, n);
    WriteBmp(w[1], g.Window);
  } else if (command == "save") {
    ExpectCount(w, 2, 2, n);
    SaveAndTell(g, w[1]);
  } else if (command == "load") {
    ExpectCount(w, 2, 2, n);
    LoadAndTell(g, w[1]);
  } else if (command == "dump") {
    ExpectCount(w, 2, 2, n);
    std::ofstream out(w[1]);
    // Every slot written, as it is looked into by field.
    out << DumpGame(g, FreeSlots::EveryOneWritten).dump(1) << '\n';
    if (!out) throw std::runtime_error(w[1] + ": cannot write the dump");
  } else {
    throw ScriptError(n, "unknown command '" + command + "'");
  }
}

void Replay::Run(std::istream& script) {
  std::string line;
  // Blank and comment lines are counted too, so error messages give the line's place in the
  // script, from 1.
  for (int n = 1; std::getline(script, line); ++n) RunLine(line, n);
}

}  // namespace astrel
