/*
 * Reads a program's command line with getopt_long and words its help, version and error texts.
 * BuildTable lays out the options so that one index i serves the names, the getopt entries and the
 * help lines, and getopt's code for it is kFirstCode + i. ReadCommandLine turns codes back into
 * indexes, hands options to `set` as they are met, and checks the number of operands at the end.
 * An option that is refused late therefore leaves the earlier ones already set.
 */
#include "shell/command_line.hpp"

#include <getopt.h>

#include <sstream>

namespace astrel {

namespace {

// getopt_long's code for options[i]; far from any letter, so that the
// letter of an unknown short option can never pass for one of ours.
constexpr int kFirstCode = 1000;
constexpr std::string_view kHelp = "help";
constexpr std::string_view kVersion = "version";
constexpr std::size_t kHelpColumn = 24;
constexpr std::size_t kLineWidth = 79;

// Names, Options and Lines run in step; Options has one more entry, the end mark getopt_long
// needs.
struct Table {
  std::vector<std::string> Names;  // getopt_long keeps pointers to these
  std::vector<option> Options;     // ends with the all-zero entry
  std::vector<OptionLine> Lines;   // the program's options, then --help and --version
};

Table BuildTable(std::span<const OptionLine> programOptions) {
  Table table;
  table.Lines.assign(programOptions.begin(), programOptions.end());
  table.Lines.push_back({kHelp, "", "show this help and end"});
  table.Lines.push_back({kVersion, "", "show the version and the licence and end"});
  // Names is complete before the next loop takes c_str() pointers from it, because a growing
  // vector would move its strings and leave those pointers dangling. Moving a finished Table keeps
  // them valid; copying one would leave the copy pointing into the original.
  for (const OptionLine& line : table.Lines) table.Names.emplace_back(line.Name);
  for (std::size_t i = 0; i < table.Lines.size(); ++i)
    table.Options.push_back({table.Names[i].c_str(), table.Lines[i].ValueName.empty() ? no_argument : required_argument,
                             nullptr, kFirstCode + static_cast<int>(i)});
  table.Options.push_back({nullptr, 0, nullptr, 0});
  return table;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// "--name" of an argument "--name=value".
std::string_view OptionPart(std::string_view argument) { return argument.substr(0, argument.find('=')); }

// Why getopt_long refused the argument: no option has that name, or it
// begins more than one.
std::string UnknownOption(const Table& table, std::string_view argument) {
  // Without a '=' find returns npos and the whole argument is kept.
  const std::string_view given = OptionPart(argument);
  // A bare "--" is left out, since its empty prefix would match every option.
  if (given.size() > 2 && given.substr(0, 2) == "--") {
    const std::string_view prefix = given.substr(2);
    std::string candidates;
    int matches = 0;
    for (const OptionLine& line : table.Lines) {
      // With options verify and version, "--ver" matches both and the message lists "--verify,
      // --version", in table order. One match or none ends in the plain message below.
      if (line.Name.substr(0, prefix.size()) != prefix) continue;
      candidates += (matches++ == 0 ? "" : ", ") + std::string("--") + std::string(line.Name);
    }
    if (matches > 1) return "option " + Quoted(given) + " is ambiguous: it could be " + candidates;
  }
  return "unknown option " + Quoted(given);
}

// For an option out with the value name FILE this gives: option '--out' needs a value: --out=FILE.
std::string NeedsValue(const OptionLine& line) {
  const std::string name = "--" + std::string(line.Name);
  return "option " + Quoted(name) + " needs a value: " + name + "=" + std::string(line.ValueName);
}

std::string Usage(const ProgramInfo& program) {
  std::string usage = "Usage: " + std::string(program.Name) + " [OPTION]...";
  if (!program.Operands.empty()) usage += " " + std::string(program.Operands);
  return usage;
}

// Appends `text` broken into lines that start at `column` and end before kLineWidth.
void AppendWrapped(std::string& out, std::string_view text, std::size_t column) {
  // Counting starts at `column` because the caller has already filled the line that far.
  std::size_t width = column;
  bool first = true;
  std::istringstream words{std::string(text)};
  for (std::string word; words >> word;) {
    // At width 70 a word of 8 letters makes 79 and still fits, while one of 9 starts a new line. A
    // word too long for any line is not broken; `first` lets it stand alone and run over.
    if (!first && width + 1 + word.size() > kLineWidth) {
      out += "\n" + std::string(column, ' ');
      width = column;
      first = true;
    }
    if (!first) {
      out += ' ';
      ++width;
    }
    out += word;
    width += word.size();
    first = false;
  }
  out += '\n';
}

}  // namespace

std::string HelpText(const ProgramInfo& program, std::span<const OptionLine> options) {
  const Table table = BuildTable(options);
  std::string text = Usage(program) + "\n" + std::string(program.Summary) + "\n\nOptions:\n";
  for (const OptionLine& line : table.Lines) {
    std::string name = "  --" + std::string(line.Name);
    if (!line.ValueName.empty()) name += "=" + std::string(line.ValueName);
    text += name;
    // A name of 22 characters still leaves two spaces before the help at column 24; from 23 on the
    // help begins on the next line.
    if (name.size() + 2 > kHelpColumn) text += "\n" + std::string(kHelpColumn, ' ');
    else text += std::string(kHelpColumn - name.size(), ' ');
    AppendWrapped(text, line.Help, kHelpColumn);
  }
  text += "\nAn option's value may follow it after '=' or as the next argument.\n";
  return text;
}

// ASTREL_VERSION must be a string literal, because it is joined to the literals around it at
// compile time.
std::string VersionText(const ProgramInfo& program) {
  return std::string(program.Name) + " (Astrel) " ASTREL_VERSION
         "\n"
         "Copyright (C) 2026-2027 Astrel developers\n"
         "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl.html>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Gives exit status 2, where --help and --version end with 0, and writes to `err` so that normal
// output stays free of messages.
CommandLineOutcome RefuseCommandLine(const ProgramInfo& program, const std::string& message, std::ostream& err) {
  err << program.Name << ": " << message << "\nTry '" << program.Name << " --help' for more information.\n";
  return {.Run = false, .ExitStatus = 2, .Operands = {}};
}

CommandLineOutcome ReadCommandLine(const ProgramInfo& program, std::span<const OptionLine> options,
                                   const std::function<void(std::size_t, const std::string&)>& set, int argc,
                                   char** argv, std::ostream& out, std::ostream& err) {
  const Table table = BuildTable(options);
  // BuildTable appends --help and --version right behind the program's options, so these indexes
  // depend on its order.
  const std::size_t help = options.size();
  const std::size_t version = options.size() + 1;
  // getopt_long keeps its place in the C library's own variables: 0 starts
  // it afresh, so the parser can be run again (the tests do). The leading
  // ':' asks it to tell a missing value apart from an unknown option, and
  // opterr = 0 to leave the messages to us.
  optind = 0;
  opterr = 0;
  while (true) {
    const int code = getopt_long(argc, argv, ":", table.Options.data(), nullptr);
    if (code == -1) break;
    // getopt_long has already stepped past the argument it reports on, so that one stands just
    // before optind.
    const std::string_view argument = optind >= 1 && optind <= argc ? argv[optind - 1] : "";
    // For a missing value optopt holds the option's code; the range check guards the index into
    // Lines.
    if (code == ':') {
      const std::size_t i = static_cast<std::size_t>(optopt - kFirstCode);
      if (optopt < kFirstCode || i >= table.Lines.size())
        return RefuseCommandLine(program, "an option needs a value", err);
      return RefuseCommandLine(program, NeedsValue(table.Lines[i]), err);
    }
    // Three cases share '?': optopt is one of our codes when a value was given to an option that
    // takes none, a letter for an unknown short option, and 0 for a long name that is unknown or
    // ambiguous.
    if (code == '?') {
      if (optopt >= kFirstCode && static_cast<std::size_t>(optopt - kFirstCode) < table.Lines.size())
        return RefuseCommandLine(
            program, "option " + Quoted("--" + std::string(table.Lines[optopt - kFirstCode].Name)) + " takes no value",
            err);
      if (optopt != 0)
        return RefuseCommandLine(program, "unknown option " + Quoted(std::string("-") + char(optopt)), err);
      return RefuseCommandLine(program, UnknownOption(table, argument), err);
    }
    if (code < kFirstCode || static_cast<std::size_t>(code - kFirstCode) >= table.Lines.size())
      return RefuseCommandLine(program, "unknown option " + Quoted(argument), err);
    const std::size_t i = static_cast<std::size_t>(code - kFirstCode);
    // Ends at once: options before --help have been set, those after it are not looked at.
    if (i == help) {
      out << HelpText(program, options);
      return {.Run = false, .ExitStatus = 0, .Operands = {}};
    }
    if (i == version) {
      out << VersionText(program);
      return {.Run = false, .ExitStatus = 0, .Operands = {}};
    }
    const OptionLine& line = table.Lines[i];
    // getopt_long accepts "--name=" with nothing behind it; the empty value is refused below like
    // a missing one.
    const std::string value = optarg != nullptr && !line.ValueName.empty() ? optarg : "";
    if (!line.ValueName.empty() && value.empty()) return RefuseCommandLine(program, NeedsValue(line), err);
    // `set` reports a bad value by throwing CommandLineError, which becomes a message naming the
    // option; other exceptions pass through to the caller.
    try {
      set(i, value);
    } catch (const CommandLineError& e) {
      return RefuseCommandLine(program, "option '--" + std::string(line.Name) + "': " + e.what(), err);
    }
  }
  CommandLineOutcome outcome;
  // GNU getopt_long normally moves operands behind the options as it reads, so those from optind
  // on include operands that stood between options.
  for (int i = optind; i < argc; ++i) outcome.Operands.emplace_back(argv[i]);
  // Names the first operand too many: with a maximum of 1 and operands a, b and c, that is index
  // 1, b.
  if (outcome.Operands.size() > program.MaxOperands)
    return RefuseCommandLine(program, "unexpected argument " + Quoted(outcome.Operands[program.MaxOperands]), err);
  if (outcome.Operands.size() < program.MinOperands)
    return RefuseCommandLine(program, "no " + std::string(program.Operands) + " given", err);
  return outcome;
}

}  // namespace astrel
