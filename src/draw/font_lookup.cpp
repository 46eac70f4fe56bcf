/*
 * Tries two fixed paths first and turns to fontconfig only when either file is absent. Each family
 * is then matched twice: the regular match decides whether the family is taken, while a failed
 * bold match still leaves it usable. The fontconfig objects sit in owning pointers, so each early
 * return frees them.
 */
#include "draw/font_lookup.hpp"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "draw/resource_error.hpp"

namespace astrel {
namespace {

using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// The file of `family` at `weight`, when fontconfig's best match really is
// that family (it always answers with something).
std::optional<std::string> MatchFile(FcConfig* config, const char* family, int weight) {
  PatternPtr pattern(FcPatternCreate(), &FcPatternDestroy);
  if (!pattern) return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  // Matching expects a pattern that has been through both substitutions: the configuration's rules
  // first, then defaults for whatever is still unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(config, pattern.get(), &result), &FcPatternDestroy);
  if (!match || result != FcResultMatch) return std::nullopt;

  // Both strings point into the match's own memory: they must not be freed here, and the path is
  // copied out before the match is destroyed.
  FcChar8* matchedFamily = nullptr;
  FcChar8* file = nullptr;
  int matchedWeight = 0;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &matchedFamily) != FcResultMatch ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    return std::nullopt;
  if (FcStrCmpIgnoreCase(matchedFamily, reinterpret_cast<const FcChar8*>(family)) != 0)
    return std::nullopt;
  // Only the side of the bold threshold counts: asking for bold (200) and getting regular (80) is
  // refused, while asking for regular and getting medium (100) passes. A match without a readable
  // weight is accepted.
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &matchedWeight) == FcResultMatch &&
      (weight >= FC_WEIGHT_BOLD) != (matchedWeight >= FC_WEIGHT_BOLD))
    return std::nullopt;
  return std::string(reinterpret_cast<const char*>(file));
}

// Where the package the game depends on (fonts-liberation2) puts the
// family. Found there, the splash's version label is drawn without first
// waiting for fontconfig to load its configuration and its font lists.
constexpr const char* kPackagedRegular = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
constexpr const char* kPackagedBold = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

bool IsRegularFile(const char* path) {
  // With an error code, a failed lookup gives false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

FontFiles FindGameFont() {
  if (IsRegularFile(kPackagedRegular) && IsRegularFile(kPackagedBold))
    return FontFiles{"Liberation Sans", kPackagedRegular, kPackagedBold};
  ConfigPtr config(FcInitLoadConfigAndFonts(), &FcConfigDestroy);
  if (!config) throw ResourceError("Liberation Sans: font configuration unavailable");
  for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
    if (auto regular = MatchFile(config.get(), family, FC_WEIGHT_REGULAR)) {
      FontFiles files;
      files.Family = family;
      files.Regular = *regular;
      // An empty path makes TextRenderer embolden the regular file instead.
      files.Bold = MatchFile(config.get(), family, FC_WEIGHT_BOLD).value_or("");
      return files;
    }
  }
  throw ResourceError(
      "Liberation Sans: font not found (nor DejaVu Sans); install fonts-liberation2");
}

}  // namespace astrel
