/*
 * Works out the nesting limit from the types of the saved fields, and scans raw text for the first
 * bracket beyond such a limit. The scan needs no parser and keeps only a depth and its place
 * within strings.
 */
#include "save/save_nesting.hpp"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <vector>

#include "save/game_fields.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

// Texts are told apart first, since a std::string is a class too and would otherwise be probed as
// a record.
template <typename T>
struct IsText : std::false_type {};
template <std::size_t N>
struct IsText<FixedText<N>> : std::true_type {};
template <>
struct IsText<std::string> : std::true_type {};

template <typename T>
struct IsList : std::false_type {};
template <typename T, std::size_t N>
struct IsList<std::array<T, N>> : std::true_type {};
template <typename T>
struct IsList<std::vector<T>> : std::true_type {};

// Walks the types of the saved fields, not their values: an empty list
// nests as deep as a full one, and no list is made to find out.
struct DepthProbe {
  int Deepest = 0;

  template <typename T>
  void operator()(const char*, save::Range, const T&) {
    Deepest = std::max(Deepest, DepthOf<T>());
  }

  template <typename T>
  static int DepthOf() {
    if constexpr (IsText<T>::value) {
      return 0;
    } else if constexpr (IsList<T>::value) {
      return 1 + DepthOf<typename T::value_type>();
    } else if constexpr (std::is_class_v<T>) {
      DepthProbe inner;
      const T record{};
      save::Fields(inner, record);
      return 1 + inner.Deepest;
    } else {
      return 0;
    }
  }
};

}  // namespace

int SaveNesting(const Game& g) {
  DepthProbe probe;
  save::GameFields(probe, g);
  return 1 + probe.Deepest;
}

std::optional<std::size_t> NestedTooDeepAt(std::string_view text, int deepest) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[[" is stopped at index 2 and reported as byte 3.
      if (++depth > deepest) return i + 1;
    } else if (c == ']' || c == '}') {
      // Kinds are not matched: "[}" returns to depth 0 here, and refusing it is left to the
      // parser.
      --depth;
    }
  }
  return std::nullopt;
}

}  // namespace astrel
