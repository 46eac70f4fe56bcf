#pragma once
// Free slots: an element of a list of records (or of lists) that holds
// nothing but its blank value, as the list was first made. A save writes
// only what the game holds: a free slot is written as null, and a list of
// fixed length ends after its last slot in use; reading fills every slot
// not written with its blank value. A list whose length is the game's own
// (a std::vector) keeps its length, free slots written as null.
//
// A slot freed by the game but left with values of its last use is no free
// slot: it is written as it is, for that is what the game holds.
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "basic/fixed_text.hpp"
#include "save/record_fields.hpp"

namespace astrel::save {

template <typename T>
struct IsFixedList : std::false_type {};
template <typename T, std::size_t N>
struct IsFixedList<std::array<T, N>> : std::true_type {};

template <typename T>
struct IsGrowingList : std::false_type {};
template <typename T>
struct IsGrowingList<std::vector<T>> : std::true_type {};

template <typename T>
struct IsTextValue : std::false_type {};
template <std::size_t N>
struct IsTextValue<FixedText<N>> : std::true_type {};
template <>
struct IsTextValue<std::string> : std::true_type {};

// Lists of these have free slots: records and lists. Lists of numbers,
// flags and texts are written whole.
template <typename T>
inline constexpr bool kMayBeFree =
    (std::is_class_v<T> && !IsTextValue<T>::value) || IsFixedList<T>::value || IsGrowingList<T>::value;

// Whether `v` is its type's blank value, bit for bit: -0.0 is not blank,
// as it is written "-0.0" and must read back so.
template <typename T>
bool IsBlank(const T& v);

struct BlankProbe {
  bool Blank = true;
  template <typename T>
  void operator()(const char*, Range, const T& field) {
    if (Blank && !IsBlank(field)) Blank = false;
  }
};

template <typename T>
bool IsBlank(const T& v) {
  if constexpr (std::is_same_v<T, bool>) {
    return !v;
  } else if constexpr (std::is_integral_v<T>) {
    return v == 0;
  } else if constexpr (std::is_same_v<T, float>) {
    return std::bit_cast<std::uint32_t>(v) == 0;
  } else if constexpr (std::is_same_v<T, double>) {
    return std::bit_cast<std::uint64_t>(v) == 0;
  } else if constexpr (IsTextValue<T>::value) {
    return v == T{};
  } else if constexpr (IsGrowingList<T>::value) {
    return v.empty();
  } else if constexpr (IsFixedList<T>::value) {
    for (const auto& e : v)
      if (!IsBlank(e)) return false;
    return true;
  } else {
    BlankProbe probe;
    Fields(probe, v);
    return probe.Blank;
  }
}

// How many elements of `list` a save writes: a list of fixed length ends
// after its last slot in use.
template <typename L>
std::size_t WrittenLength(const L& list) {
  std::size_t n = list.size();
  if constexpr (IsFixedList<L>::value && kMayBeFree<typename L::value_type>) {
    while (n > 0 && IsBlank(list[n - 1])) --n;
  }
  return n;
}

// Whether element `e` of a list is written as a free slot (null).
template <typename E>
bool WrittenFree(const E& e) {
  if constexpr (kMayBeFree<E>) return IsBlank(e);
  else return false;
}

}  // namespace astrel::save
