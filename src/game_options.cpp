/*
 * Describes the game's options as a table and reads the command line by handing that table to the
 * shell's parser. Each row carries the function that stores its value in GameCommandLine. A rule
 * that spans two options cannot live in a row, so it is checked after the parser returns.
 */
#include "game_options.hpp"

#include "shell/scale_mode.hpp"

namespace astrel {

namespace {

using Line = GameCommandLine;

// The fullscreen and windowed rows write the same field, so whichever is applied last holds.
const CommandLineOption<Line> kGameOptions[] = {
    {"data", "DIR",
     "read the data set and the pictures from DIR (else from Data beside the program, else from the installed "
     "game's data folder)",
     SetField<&Line::DataDir>},
    {"continue", "", "start from the newest autosave", SetField<&Line::ContinueNewest>},
    {"load", "FILE", "start from the save FILE", SetField<&Line::LoadPath>},
    {"fullscreen", "", "start on the whole screen (F11 or Alt+Enter switches at any moment)",
     [](Line& line, const std::string&) { line.Fullscreen = true; }},
    {"windowed", "", "start in a window", [](Line& line, const std::string&) { line.Fullscreen = false; }},
    {"scale", "MODE",
     "how the picture fills the window: fit (the default: a whole factor, or a sharp fractional one where that "
     "leaves much unused), sharp (always fill the window), or a largest whole factor 1..10",
     [](Line& line, const std::string& value) {
       // The result is stored before it is tested, so a refused mode leaves Scale empty when the
       // error is thrown.
       line.Scale = ParseScaleMode(value);
       if (!line.Scale) throw CommandLineError("'" + value + "' is not fit, sharp or a whole factor 1..10");
     }},
    {"video-driver", "NAME", "SDL's video driver: x11, wayland, kmsdrm, ... (else SDL_VIDEODRIVER or SDL's choice)",
     SetField<&Line::VideoDriver>},
    {"framebuffer", "NAME",
     "how the picture reaches the display: 0 straight (the default on X11), or through the renderer 1, opengl, "
     "opengles2 or software (else SDL_FRAMEBUFFER_ACCELERATION)",
     SetField<&Line::Framebuffer>},
    {"tick-stats", "", "write the ticks of every second on standard error", SetField<&Line::TickStats>},
    {"check-data", "DIR", "check the data set and the pictures in DIR, list every problem, and end",
     SetField<&Line::CheckDataDir>},
};

}  // namespace

// The header's extern declaration gives this const object external linkage; without it the name
// would be private to this source file.
const ProgramInfo kGameProgram = {
    .Name = "astrel",
    .Summary = "A single-player, turn-based space strategy game.",
    .Operands = "",
    .MinOperands = 0,
    .MaxOperands = 0,
};

// The span views the static table without copying it, so it stays valid while the program runs.
std::span<const CommandLineOption<GameCommandLine>> GameOptions() { return kGameOptions; }

CommandLineOutcome ReadGameCommandLine(GameCommandLine& line, int argc, char** argv, std::ostream& out,
                                       std::ostream& err) {
  CommandLineOutcome outcome = ReadCommandLine(kGameProgram, GameOptions(), line, argc, argv, out, err);
  // Tested only when the parser lets the program run, so an outcome that already ends it is passed
  // on unchanged. An empty LoadPath counts as no --load. The line is already filled in by now, so
  // callers must go by the outcome.
  if (outcome.Run && line.ContinueNewest && !line.LoadPath.empty())
    return RefuseCommandLine(kGameProgram, "--continue and --load each name the game to start from: give one", err);
  return outcome;
}

}  // namespace astrel
