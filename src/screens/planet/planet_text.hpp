#pragma once
// How the planet screen writes its numbers and lines.
#include <string>
#include <string_view>

#include "basic/types.hpp"

namespace astrel {

struct Game;

// A number as a text of its own, with no blank in front ("12", "-3").
std::string NumberText(long long value);
std::string NumberText(float value);
// A number printed straight out: a blank (or the minus sign) in front and
// a blank after (" 12 ").
std::string PrintedNumber(long long value);
std::string PrintedNumber(float value);

// How far a task has come: " 50 % 2Turns", " 80 % 1Turn".
std::string ProgressText(int percent, int turns);

// Prints the text at x on the current line and moves to the next line.
void PrintLineAt(Game& g, int x, std::string_view text);
// The label, then the value at the next print zone; then the next line.
void PrintZoned(Game& g, std::string_view label, std::string_view value);
// The five description lines of the loaded building row at x, one per line;
// a line that is only "." stands for an empty line.
void PrintDescription(Game& g, int x);

}  // namespace astrel
