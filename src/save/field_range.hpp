#pragma once
// What a saved number may hold. A field with no range of its own may hold
// whatever its type holds; an index into one of the game's arrays may hold
// only that array's elements (0 being "none"), so that no loaded record
// sends a rule or a screen outside an array.
namespace astrel::save {

// Upper ends that depend on the game: the planets on the map of the save,
// the rows of the open data set's tables.
enum class Top { Fixed, Planets, Buildings, Components };

struct Range {
  long long Low = 0;
  long long High = 0;
  Top HighIs = Top::Fixed;  // when not Fixed, High is added to it
  bool Any = false;         // the type's own range
};

inline constexpr Range kAny{.Any = true};
constexpr Range Between(long long low, long long high) { return Range{.Low = low, .High = high}; }
constexpr Range Upto(long long high) { return Between(0, high); }

}  // namespace astrel::save
