#pragma once
// The command line of the game and of the replay tool, read by one parser
// (getopt_long underneath) from one table of options per program, so both
// take the same forms and answer alike:
//
//   --name=value and --name value   for an option that takes a value
//   --name                          for one that does not
//   --help, --version               printed on standard output, status 0
//   an unknown, ambiguous or incomplete option is named on standard error
//   with a pointer to --help, status 2
//
// Adding an option is one line of the program's table and the field it
// sets. The game's table is in src/game_options.cpp, the replay tool's in
// tools/replay/replay_options.cpp; a line reads
//
//   {"data", "DIR", "read the data set and the pictures from DIR", SetField<&GameCommandLine::DataDir>},
//   {"tick-stats", "", "write the ticks of every second on standard error",
//    SetField<&GameCommandLine::TickStats>},
//
// An empty value name makes a switch; SetField sets a bool field to true
// and stores a value into a string field. A value that needs checking gets
// a setter of its own, a plain function or a lambda without captures, which
// throws CommandLineError with the reason:
//
//   {"scale", "N", "...", [](GameCommandLine& line, const std::string& value) {
//      line.Scale = ReadScale(value);  // throws CommandLineError("not a scale")
//    }},
//
// The manual pages in packaging/ list every option of the tables, and
// tests/shell/command_line_test.cpp gives each a row that reads it in both
// forms; the tests fail for a table line without its entry in either.
#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace astrel {

// A value an option's setter refuses; the parser names the option.
class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class Settings>
struct CommandLineOption {
  std::string_view Name;       // the long name, without "--"
  std::string_view ValueName;  // "DIR", "FILE", ...; empty for a switch
  std::string_view Help;       // for --help: what the option does
  void (*Set)(Settings& settings, const std::string& value);
};

// What the parser needs to know of the program itself.
struct ProgramInfo {
  std::string_view Name;      // how the program names itself in its messages: "astrel"
  std::string_view Summary;   // the line under --help's usage
  std::string_view Operands;  // "SCRIPT" in the usage; empty when the program takes none
  std::size_t MinOperands = 0;
  std::size_t MaxOperands = 0;
};

// What reading the command line came to. When Run is false the program
// ends at once with ExitStatus: 0 after --help or --version, 2 after a
// refusal, which has been written out already.
struct CommandLineOutcome {
  bool Run = true;
  int ExitStatus = 0;
  std::vector<std::string> Operands;
};

// The option as the parser sees it, without the program's settings.
struct OptionLine {
  std::string_view Name;
  std::string_view ValueName;
  std::string_view Help;
};

// Reads argv against the options and the built-in --help and --version;
// `set` is called with the option's place in `options` and its value (empty
// for a switch), in the order of the command line. argv is reordered so
// that the operands come last, as getopt_long does. --help goes to `out`,
// refusals to `err`.
CommandLineOutcome ReadCommandLine(const ProgramInfo& program, std::span<const OptionLine> options,
                                   const std::function<void(std::size_t, const std::string&)>& set, int argc,
                                   char** argv, std::ostream& out, std::ostream& err);

// The refusal of a command line that parsed but cannot be followed (two
// options that exclude each other): the message, the pointer to --help,
// and status 2.
CommandLineOutcome RefuseCommandLine(const ProgramInfo& program, const std::string& message, std::ostream& err);

// --help's text, from the options.
std::string HelpText(const ProgramInfo& program, std::span<const OptionLine> options);
// --version's text.
std::string VersionText(const ProgramInfo& program);

template <class Settings>
std::vector<OptionLine> OptionLines(std::span<const CommandLineOption<Settings>> options) {
  std::vector<OptionLine> lines;
  for (const auto& option : options) lines.push_back({option.Name, option.ValueName, option.Help});
  return lines;
}

template <class Settings>
CommandLineOutcome ReadCommandLine(const ProgramInfo& program, std::span<const CommandLineOption<Settings>> options,
                                   Settings& settings, int argc, char** argv, std::ostream& out, std::ostream& err) {
  const std::vector<OptionLine> lines = OptionLines(options);
  return ReadCommandLine(
      program, lines, [&](std::size_t i, const std::string& value) { options[i].Set(settings, value); }, argc,
      argv, out, err);
}

// The setter of a table line that stores into one field: true for a bool
// (a switch), the value for a string. The table's type picks Settings, so a
// field of a base of the settings serves as well as one of its own.
template <auto Field, class Settings>
void SetField(Settings& settings, [[maybe_unused]] const std::string& value) {
  auto& field = settings.*Field;
  if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, bool>) {
    field = true;
  } else {
    field = value;
  }
}

}  // namespace astrel
