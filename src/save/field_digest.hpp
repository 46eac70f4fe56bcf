#pragma once
// A 64-bit digest (FNV-1a) of saved fields' values, in the order the save
// writes them: two games whose digests differ differ in a saved field. Used
// as a visitor of the saved-field lists, e.g. `FieldDigest d;
// GameFields(d, g);` for the whole game.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "basic/fixed_text.hpp"
#include "save/game_fields.hpp"

namespace astrel::save {

struct FieldDigest {
  std::uint64_t Hash = 14695981039346656037ULL;

  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) Hash = (Hash ^ p[i]) * 1099511628211ULL;
  }
  void Whole(long long v) { Bytes(&v, sizeof v); }

  template <typename T>
  void operator()(const char*, Range, const T& field) {
    Value(field);
  }

  template <typename T>
    requires std::is_integral_v<T>
  void Value(T v) { Whole(static_cast<long long>(v)); }
  template <typename T>
    requires std::is_floating_point_v<T>
  void Value(T v) {
    const double d = v;
    Bytes(&d, sizeof d);
  }
  template <std::size_t N>
  void Value(const FixedText<N>& t) { Value(std::string(t.Stored())); }
  void Value(const std::string& s) {
    Whole(static_cast<long long>(s.size()));
    Bytes(s.data(), s.size());
  }
  void Value(const std::vector<bool>& v) {
    Whole(static_cast<long long>(v.size()));
    for (bool b : v) Whole(b);
  }
  template <typename T, std::size_t N>
  void Value(const std::array<T, N>& a) {
    for (const T& e : a) Value(e);
  }
  template <typename T>
  void Value(const std::vector<T>& v) {
    Whole(static_cast<long long>(v.size()));
    for (const T& e : v) Value(e);
  }
  template <typename R>
    requires std::is_class_v<R>
  void Value(const R& record) {
    Fields(*this, record);
  }
};

}  // namespace astrel::save
