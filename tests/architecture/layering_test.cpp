// The folders of src/ are layers: each may include only the folders below
// it, and no two folders include each other. This reads every #include of
// src/ and names the file and line of any that reaches up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace astrel {
namespace {

namespace fs = std::filesystem;

// What each folder may include besides itself.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"basic", {}},
    {"state", {"basic"}},
    {"data", {"basic", "state"}},
    {"rules", {"basic", "state", "data"}},
    // The drawing operations know pixels, texts and how the data folder's
    // files are opened, nothing of the game.
    {"draw", {"basic", "state", "data"}},
    // The turn paints its progress window, and nothing else.
    {"turn", {"basic", "state", "data", "rules", "draw"}},
    // The picture generator, a build tool, paints with the drawing code.
    {"art", {"basic", "state", "data", "draw"}},
    // Saves write and read the state against the open data set, nothing more.
    {"save", {"basic", "state", "data"}},
    {"windows", {"basic", "state", "data", "rules", "turn", "draw"}},
    {"screens", {"basic", "state", "data", "rules", "turn", "draw", "windows"}},
    {"input", {"basic", "state", "data", "rules", "turn", "draw", "windows", "screens"}},
    {"shell", {"basic", "state", "data", "rules", "turn", "draw", "windows", "screens", "input", "save"}},
    // The window drives the shell's handlers; main() puts the two together.
    // It draws its own icon with the picture generator's desktop icon.
    {"platform",
     {"basic", "state", "data", "rules", "turn", "draw", "windows", "screens", "input", "shell", "save", "art"}},
};

struct Include {
  std::string File;  // relative to src/
  int Line;
  std::string Folder;   // of the including file
  std::string Target;   // folder included
};

std::vector<Include> IncludesIn(const fs::path& src, const fs::path& file) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([a-z_]+)/)");
  std::vector<Include> found;
  const std::string relative = fs::relative(file, src).generic_string();
  const auto slash = relative.find('/');
  const std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash);
  std::ifstream in(file);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    std::smatch m;
    if (std::regex_search(line, m, kInclude)) found.push_back({relative, n, folder, m[1].str()});
  }
  return found;
}

std::vector<Include> AllIncludes(const fs::path& src) {
  std::vector<Include> all;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".hpp") continue;
    for (Include& i : IncludesIn(src, entry.path())) all.push_back(std::move(i));
  }
  return all;
}

// Empty when the include keeps to the layers, else why not.
std::string Breach(const Include& i) {
  if (i.Folder.empty() || i.Folder == i.Target) return "";  // main() and a folder's own files
  const auto rule = kMayInclude.find(i.Folder);
  if (rule == kMayInclude.end()) return i.File + ": the folder " + i.Folder + " has no place among the layers";
  if (rule->second.count(i.Target) != 0) return "";
  return i.File + ":" + std::to_string(i.Line) + ": " + i.Folder + " includes " + i.Target +
         ", which it may not";
}

TEST(Layering, EveryIncludeOfTheSourcesKeepsToTheLayers) {
  const std::vector<Include> includes = AllIncludes(fs::path(ASTREL_SOURCE_DIR) / "src");
  ASSERT_GT(includes.size(), 100u) << "the sources were not found";
  for (const Include& i : includes) {
    const std::string breach = Breach(i);
    EXPECT_TRUE(breach.empty()) << breach;
  }
}

TEST(Layering, NoTwoFoldersMayIncludeEachOther) {
  for (const auto& [folder, below] : kMayInclude) {
    for (const std::string& other : below) {
      const auto back = kMayInclude.find(other);
      ASSERT_NE(back, kMayInclude.end()) << other;
      EXPECT_EQ(back->second.count(folder), 0u) << folder << " and " << other << " include each other";
    }
  }
}

TEST(Layering, AReachUpIsNamedWithItsFileAndLine) {
  const fs::path dir = fs::path(::testing::TempDir()) / "astrel_layering" / "src" / "rules";
  fs::create_directories(dir);
  std::ofstream(dir / "planted.cpp") << "#include \"rules/economy.hpp\"\n\n#include \"screens/screen.hpp\"\n";
  const std::vector<Include> planted = AllIncludes(dir.parent_path());
  std::vector<std::string> breaches;
  for (const Include& i : planted)
    if (!Breach(i).empty()) breaches.push_back(Breach(i));
  ASSERT_EQ(breaches.size(), 1u);
  EXPECT_EQ(breaches[0], "rules/planted.cpp:3: rules includes screens, which it may not");
  fs::remove_all(dir.parent_path().parent_path());
}

}  // namespace
}  // namespace astrel
