// The command lines of the game and of the replay tool: every option in
// both of its forms, and the refusals, read as the programs read them.
#include "shell/command_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_options.hpp"
#include "shell/scale_mode.hpp"
#include "replay/replay_options.hpp"

namespace astrel {
namespace {

// What one run of a reader leaves behind: its verdict, the settings it filled and the text it sent
// to each stream, so a test can check them together.
template <class Settings>
struct Parsed {
  CommandLineOutcome Outcome;
  Settings Line;
  std::string Out, Err;
};

// argv as a program gets it: writable strings, which the parser reorders.
template <class Settings, class Reader>
Parsed<Settings> Parse(Reader read, std::string program, std::vector<std::string> args) {
  // The program's name goes in as argv[0], where a reader of argc and argv expects it.
  args.insert(args.begin(), std::move(program));
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not grow or shrink from here until
  // the reader has returned.
  for (std::string& a : args) argv.push_back(a.data());
  // The closing null is part of the argv convention and is not counted in argc, which is why the
  // call passes args.size() and not argv.size().
  argv.push_back(nullptr);
  Parsed<Settings> p;
  std::ostringstream out, err;
  p.Outcome = read(p.Line, static_cast<int>(args.size()), argv.data(), out, err);
  p.Out = out.str();
  p.Err = err.str();
  return p;
}

Parsed<GameCommandLine> Game(std::vector<std::string> args) {
  return Parse<GameCommandLine>(ReadGameCommandLine, "astrel", std::move(args));
}
Parsed<ReplayCommandLine> Replay(std::vector<std::string> args) {
  return Parse<ReplayCommandLine>(ReadReplayCommandLine, "astrel-replay", std::move(args));
}

// One row per option of a program: the value given (empty for a switch)
// and the field it must reach, as text ("1" for a switch that is on).
template <class Settings>
struct OptionRow {
  std::string Name;
  std::string Value;
  // A plain function pointer, so the lambdas in the tables must capture nothing. It returns an
  // empty string for a field that was not set, which the baseline check relies on.
  std::string (*Read)(const Settings&);
  bool TakesNoOperands = false;  // an option that replaces the program's operands
  // Used to show that the last value wins: "--scale 2 --scale=sharp" must read back as sharp. A
  // row needs its own value here when the option would refuse "first".
  std::string EarlierValue = "first";  // a value the option takes, given before the row's own
};

std::string On(bool b) { return b ? "1" : ""; }

// fullscreen and windowed read the same optional field with opposite defaults, so both give an
// empty string while it is unset. The scale row gives "2" as its earlier value because "first" is
// neither a scale mode nor a whole factor.
const OptionRow<GameCommandLine> kGameRows[] = {
    {"data", "/srv/astrel data", [](const GameCommandLine& l) { return l.DataDir; }},
    {"continue", "", [](const GameCommandLine& l) { return On(l.ContinueNewest); }},
    {"load", "saves/quick.json", [](const GameCommandLine& l) { return l.LoadPath; }},
    {"fullscreen", "", [](const GameCommandLine& l) { return On(l.Fullscreen.value_or(false)); }},
    {"windowed", "", [](const GameCommandLine& l) { return On(!l.Fullscreen.value_or(true)); }},
    {"scale", "sharp", [](const GameCommandLine& l) { return l.Scale ? ScaleModeName(*l.Scale) : ""; }, false, "2"},
    {"video-driver", "wayland", [](const GameCommandLine& l) { return l.VideoDriver; }},
    {"framebuffer", "opengl", [](const GameCommandLine& l) { return l.Framebuffer; }},
    {"tick-stats", "", [](const GameCommandLine& l) { return On(l.TickStats); }},
    {"check-data", "mods/my set", [](const GameCommandLine& l) { return l.CheckDataDir; }},
};

// check-data is marked as taking no operands because the replay tool refuses it together with a
// SCRIPT.
const OptionRow<ReplayCommandLine> kReplayRows[] = {
    {"data", "/srv/astrel data", [](const ReplayCommandLine& l) { return l.DataDir; }},
    {"check-data", "mods/my set", [](const ReplayCommandLine& l) { return l.CheckDataDir; }, true},
};

// A new option in a program's table needs its row here.
template <class Settings, std::size_t N>
void ExpectARowForEveryOption(std::span<const CommandLineOption<Settings>> options,
                              const OptionRow<Settings> (&rows)[N]) {
  std::set<std::string> tested;
  for (const auto& row : rows) tested.insert(row.Name);
  for (const auto& option : options) {
    EXPECT_EQ(tested.count(std::string(option.Name)), 1u) << "--" << option.Name << " has no row in this test";
  }
  // The loop finds options without a row; equal sizes also rule out a row whose option is no
  // longer in the table.
  EXPECT_EQ(tested.size(), options.size());
}

// For each row, first shows that the field is empty without the option, then gives the option in
// every accepted form and reads the field back, and last gives the forms that must be refused. The
// parser is passed in, so the same checks serve both programs.
template <class Settings, std::size_t N, class Parser>
void ExpectEveryOptionInBothForms(const OptionRow<Settings> (&rows)[N], Parser parse,
                                  const std::vector<std::string>& operands) {
  for (const auto& row : rows) {
    auto with = [&](std::vector<std::string> args) {
      // The operands go last, after the option and its value. The baseline call with no arguments
      // gets them even for a row that takes none, since the replay tool does not run without a
      // SCRIPT.
      if (!row.TakesNoOperands || args.empty()) args.insert(args.end(), operands.begin(), operands.end());
      return parse(args);
    };
    const std::string option = "--" + row.Name;
    // Without this check a field that starts out with the expected value would pass even if the
    // option did nothing. ASSERT leaves the whole function, so the rows after a failing one are
    // not tried.
    ASSERT_EQ(row.Read(with({}).Line), "") << option << " is set without being given";
    if (row.Value.empty()) {
      const auto given = with({option});
      EXPECT_TRUE(given.Outcome.Run) << option << ": " << given.Err;
      EXPECT_EQ(row.Read(given.Line), "1") << option;
      // A switch must not swallow a value silently: "--continue=yes" is refused with exit status
      // 2.
      const auto valued = with({option + "=yes"});
      EXPECT_FALSE(valued.Outcome.Run) << option << "=yes";
      EXPECT_EQ(valued.Outcome.ExitStatus, 2);
      EXPECT_NE(valued.Err.find("'" + option + "' takes no value"), std::string::npos) << valued.Err;
      continue;
    }
    // The joined form is one argument, "--data=/srv/astrel data", and the separate form is two. No
    // shell splits them here, so the space in the value must survive both.
    for (const auto& args : std::vector<std::vector<std::string>>{{option + "=" + row.Value}, {option, row.Value}}) {
      const auto given = with(args);
      EXPECT_TRUE(given.Outcome.Run) << args.front() << ": " << given.Err;
      EXPECT_EQ(row.Read(given.Line), row.Value) << args.front();
      EXPECT_EQ(given.Err, "");
    }
    // The last one given wins.
    EXPECT_EQ(row.Read(with({option, row.EarlierValue, option + "=" + row.Value}).Line), row.Value) << option;
    // Without its value: at the end, empty or cut off by '='. (An operand
    // after it would be taken for its value.)
    for (const auto& args : std::vector<std::vector<std::string>>{{option}, {option + "="}, {option, ""}}) {
      // For the replay tool these arguments lack a SCRIPT as well, so the text of the message is
      // checked to make sure the missing value is what gets reported.
      const auto refused = parse(args);
      EXPECT_FALSE(refused.Outcome.Run) << args.front();
      EXPECT_EQ(refused.Outcome.ExitStatus, 2) << args.front();
      EXPECT_NE(refused.Err.find("option '" + option + "' needs a value"), std::string::npos)
          << args.front() << ": " << refused.Err;
    }
  }
}

TEST(GameCommandLine, EveryOptionInBothForms) {
  ExpectARowForEveryOption(GameOptions(), kGameRows);
  ExpectEveryOptionInBothForms(kGameRows, Game, {});
}

TEST(ReplayCommandLine, EveryOptionInBothFormsAndTheScriptAnywhere) {
  ExpectARowForEveryOption(ReplayOptions(), kReplayRows);
  ExpectEveryOptionInBothForms(kReplayRows, Replay, {"script.txt"});
  // Options may stand before or after the script. A lone "-" is an operand, not an option, and
  // after "--" even "--data" is taken as the script's name.
  const struct {
    std::vector<std::string> args;
    std::string script, data;
  } cases[] = {
      {{"script.txt"}, "script.txt", ""},
      {{"-"}, "-", ""},
      {{"play.txt", "--data", "/d"}, "play.txt", "/d"},
      {{"--data=/d", "play.txt"}, "play.txt", "/d"},
      {{"--", "--data"}, "--data", ""},
  };
  for (const auto& c : cases) {
    const auto p = Replay(c.args);
    EXPECT_TRUE(p.Outcome.Run) << c.args.front() << ": " << p.Err;
    EXPECT_EQ(p.Line.ScriptPath, c.script) << c.args.front();
    EXPECT_EQ(p.Line.DataDir, c.data) << c.args.front();
  }
}

// Every refusal names what is wrong and where to read more, and nothing
// goes to standard output.
TEST(CommandLine, RefusalsNameTheArgumentAndPointToHelp) {
  // Each text is only the beginning of the expected message. "--data-dir" is refused because a
  // name may be shortened but not lengthened, and "--v" because it begins both video-driver and
  // version. The replay tool has its own table, so it does not know the game's --video-driver.
  const struct {
    bool replay;
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {false, {"--bogus"}, "astrel: unknown option '--bogus'"},
      {false, {"--bogus=3"}, "astrel: unknown option '--bogus'"},
      {false, {"-x"}, "astrel: unknown option '-x'"},
      {false, {"--data-dir=/d"}, "astrel: unknown option '--data-dir'"},
      {false, {"--v"}, "astrel: option '--v' is ambiguous: it could be --video-driver, --version"},
      {false, {"save.json"}, "astrel: unexpected argument 'save.json'"},
      {false, {"--continue", "--load", "q.json"}, "astrel: --continue and --load"},
      {false, {"--help=all"}, "astrel: option '--help' takes no value"},
      {false, {"--scale=huge"}, "astrel: option '--scale': 'huge' is not fit, sharp or a whole factor 1..10"},
      {false, {"--scale", "11"}, "astrel: option '--scale': '11' is not fit, sharp or a whole factor 1..10"},
      {true, {}, "astrel-replay: no SCRIPT given"},
      {true, {"--data", "/d"}, "astrel-replay: no SCRIPT given"},
      {true, {"a.txt", "b.txt"}, "astrel-replay: unexpected argument 'b.txt'"},
      {true, {"--bogus", "a.txt"}, "astrel-replay: unknown option '--bogus'"},
      {true, {"--video-driver=x11", "a.txt"}, "astrel-replay: unknown option '--video-driver'"},
      {true, {"--check-data", "Data", "a.txt"}, "astrel-replay: --check-data checks a data folder and plays no SCRIPT"},
  };
  for (const auto& c : cases) {
    const std::string name = c.replay ? "astrel-replay" : "astrel";
    CommandLineOutcome outcome;
    std::string out, err;
    if (c.replay) {
      const auto p = Replay(c.args);
      outcome = p.Outcome, out = p.Out, err = p.Err;
    } else {
      const auto p = Game(c.args);
      outcome = p.Outcome, out = p.Out, err = p.Err;
    }
    EXPECT_FALSE(outcome.Run) << c.says;
    EXPECT_EQ(outcome.ExitStatus, 2) << c.says;
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the text.
    EXPECT_EQ(err.rfind(c.says, 0), 0u) << err;
    // The leading newline in the searched text requires the hint to stand on a line of its own,
    // and it must name the program that was run.
    EXPECT_NE(err.find("\nTry '" + name + " --help' for more information.\n"), std::string::npos) << err;
    EXPECT_EQ(out, "") << c.says;
  }
}

// "--vid" fits video-driver but no longer version, and "--da" fits data but not check-data, which
// only contains it. A new option with the same beginning would make such a short form ambiguous
// and fail here.
TEST(CommandLine, AUniqueBeginningNamesItsOption) {
  EXPECT_TRUE(Game({"--tick"}).Line.TickStats);
  EXPECT_EQ(Game({"--vid=x11"}).Line.VideoDriver, "x11");
  EXPECT_EQ(Replay({"--da", "/d", "s.txt"}).Line.DataDir, "/d");
}

template <class Settings>
void ExpectHelpListsEveryOption(const std::string& help, const std::string& program,
                                std::span<const CommandLineOption<Settings>> options) {
  EXPECT_EQ(help.rfind("Usage: " + program + " [OPTION]...", 0), 0u) << help;
  for (const auto& option : options) {
    // Rebuilds the left column of the help as the table implies it: two spaces, the name and, for
    // an option with a value, "=" and the value's name.
    const std::string shown =
        "  --" + std::string(option.Name) + (option.ValueName.empty() ? "" : "=" + std::string(option.ValueName));
    EXPECT_NE(help.find(shown), std::string::npos) << shown << " is not in\n" << help;
  }
  // These two are not in the options table, so the loop above does not cover them.
  for (const char* builtIn : {"  --help ", "  --version "})
    EXPECT_NE(help.find(builtIn), std::string::npos) << builtIn << " is not in\n" << help;
  // Keeps each help line within 79 bytes, so that it fits a terminal 80 columns wide.
  std::istringstream lines(help);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST(CommandLine, HelpAndVersionGoToStandardOutputAndEndWell) {
  // In the second case --help comes before an unknown option. Reading stops at --help, so --bogus
  // is never reported, standard error stays empty and the status is 0.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"--data=/d", "--help", "--bogus"}}) {
    const auto game = Game(args);
    EXPECT_FALSE(game.Outcome.Run);
    EXPECT_EQ(game.Outcome.ExitStatus, 0);
    EXPECT_EQ(game.Err, "");
    ExpectHelpListsEveryOption(game.Out, "astrel", GameOptions());
  }
  const auto replay = Replay({"--help"});
  EXPECT_EQ(replay.Outcome.ExitStatus, 0);
  EXPECT_FALSE(replay.Outcome.Run);
  ExpectHelpListsEveryOption(replay.Out, "astrel-replay", ReplayOptions());
  EXPECT_NE(replay.Out.find("Usage: astrel-replay [OPTION]... SCRIPT\n"), std::string::npos) << replay.Out;

  // Run is false here as it is for a refusal; the exit status of 0 is what tells a request that
  // was answered from an error.
  const auto version = Game({"--version"});
  EXPECT_FALSE(version.Outcome.Run);
  EXPECT_EQ(version.Outcome.ExitStatus, 0);
  EXPECT_EQ(version.Out.rfind("astrel (Astrel) " ASTREL_VERSION "\n", 0), 0u) << version.Out;
  EXPECT_NE(version.Out.find("GPLv3+"), std::string::npos) << version.Out;
  EXPECT_EQ(Replay({"--version"}).Out.rfind("astrel-replay (Astrel) " ASTREL_VERSION "\n", 0), 0u);
}

// Calls ReadCommandLine directly with a small table of its own, so the wording for a refused value
// is checked apart from the options of either program.
TEST(CommandLine, ARefusedValueNamesItsOption) {
  struct Settings {
    std::string Scale;
  };
  const CommandLineOption<Settings> options[] = {
      {"scale", "N", "the factor", [](Settings& s, const std::string& v) {
         // The setter throws only the reason. The reader puts the program and option in front of
         // it, which gives "demo: option '--scale': 'big' is no number".
         if (v.find_first_not_of("0123456789") != std::string::npos) throw CommandLineError("'" + v + "' is no number");
         s.Scale = v;
       }}};
  const ProgramInfo program = {.Name = "demo", .Summary = "", .Operands = "", .MinOperands = 0, .MaxOperands = 0};
  // Binds the program and its table, leaving the five parameters that Parse passes to any reader.
  auto read = [&](Settings& s, int argc, char** argv, std::ostream& out, std::ostream& err) {
    return ReadCommandLine(program, std::span<const CommandLineOption<Settings>>(options), s, argc, argv, out, err);
  };
  EXPECT_EQ(Parse<Settings>(read, "demo", {"--scale=3"}).Line.Scale, "3");
  const auto refused = Parse<Settings>(read, "demo", {"--scale", "big"});
  EXPECT_EQ(refused.Outcome.ExitStatus, 2);
  EXPECT_EQ(refused.Err.rfind("demo: option '--scale': 'big' is no number\n", 0), 0u) << refused.Err;
}


// The options a manual page describes: the first line after each .TP of
// its OPTIONS section, with the page's "\-" read as "-".
std::set<std::string> OptionsOfManualPage(const std::string& page) {
  // The source folder is compiled in, so the page is found whatever folder the tests are run from.
  std::ifstream in(std::string(ASTREL_SOURCE_DIR) + "/packaging/" + page);
  EXPECT_TRUE(in) << page;
  // Matches a tag such as ".BI \-\-data=" and captures the name after the two dashes. The capture
  // takes lower-case letters and "\-" and ends at the first other character, such as "=" or a
  // space.
  static const std::regex kOption(R"(^\.BI? \\-\\-((?:[a-z]|\\-)+))");
  std::set<std::string> names;
  bool inOptions = false, tagNext = false;
  for (std::string line; std::getline(in, line);) {
    // Any section heading decides anew, so the next .SH after OPTIONS ends the search.
    if (line.rfind(".SH", 0) == 0) inOptions = line == ".SH OPTIONS";
    if (!inOptions) continue;
    std::smatch m;
    if (tagNext && std::regex_search(line, m, kOption))
      names.insert(std::regex_replace(m[1].str(), std::regex(R"(\\-)"), "-"));
    // Set after the line has been tested, so it speaks of the line before. An option named in
    // running text is therefore not counted.
    tagNext = line == ".TP";
  }
  return names;
}

template <class Settings>
std::set<std::string> OptionsOfTable(std::span<const CommandLineOption<Settings>> options) {
  // The reader handles these two itself, outside the tables, but the manual pages describe them
  // too.
  std::set<std::string> names = {"help", "version"};
  for (const auto& option : options) names.insert(std::string(option.Name));
  return names;
}

// Comparing whole sets works in both directions: an option missing from its page fails, and so
// does one that the page still describes after it has left the table.
TEST(CommandLine, TheManualPagesDescribeEveryOptionAndNoOther) {
  EXPECT_EQ(OptionsOfManualPage("astrel.6.in"), OptionsOfTable(GameOptions()));
  EXPECT_EQ(OptionsOfManualPage("astrel-replay.6.in"), OptionsOfTable(ReplayOptions()));
}

}  // namespace
}  // namespace astrel
