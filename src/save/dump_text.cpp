/*
 * Writes a whole game as one compact JSON object by appending to a single string. DumpGameText
 * runs a FieldsWriter over GameFields; the overload of Value that fits a field's type is chosen,
 * and records and lists call back into Value until numbers, flags and texts remain. Lists are
 * shortened and given nulls by the rules for free slots, and texts are turned into UTF-8 before
 * they are quoted.
 */
#include "save/dump_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

#include "data/game_text.hpp"
#include "save/free_slots.hpp"
#include "save/game_fields.hpp"
#include "state/game.hpp"

namespace astrel {
namespace {

template <typename T>
  requires std::is_integral_v<T>
void Number(std::string& out, T v) {
  // A 64-bit number needs at most 20 characters, sign included, so to_chars cannot run out of room
  // and its error code is not looked at.
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
  out.append(digits.data(), end);
}

// The shortest digits that read back as the same double, as the JSON
// library writes them; a value with no JSON number is written as null, as
// the library does too.
void Fraction(std::string& out, double v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  std::array<char, 32> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), v).ptr;
  out.append(digits.data(), end);
  // A fraction stays one when read back, however whole it is: "2.0".
  if (std::find_if(digits.data(), end, [](char c) { return c == '.' || c == 'e'; }) == end) out += ".0";
}

struct FieldsWriter {
  std::string& Out;
  bool First = true;

  template <typename T>
  void operator()(const char* name, save::Range, const T& field) {
    if (!First) Out += ',';
    First = false;
    Out += '"';
    Out += name;  // the game's own names: letters and digits only
    Out += "\":";
    Value(Out, field);
  }

  static void Value(std::string& out, bool b) { out += b ? "true" : "false"; }
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
  static void Value(std::string& out, T v) {
    Number(out, v);
  }
  template <typename T>
    requires std::is_floating_point_v<T>
  static void Value(std::string& out, T v) {
    // A float is widened first, so its digits are those of the double: 0.1f comes out as
    // 0.10000000149011612.
    Fraction(out, static_cast<double>(v));
  }
  template <std::size_t N>
  static void Value(std::string& out, const FixedText<N>& t) {
    AppendJsonString(out, GameTextToUtf8(t.Stored()));
  }
  static void Value(std::string& out, const std::string& s) { AppendJsonString(out, GameTextToUtf8(s)); }
  static void Value(std::string& out, const std::vector<bool>& v) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i > 0) out += ',';
      Value(out, static_cast<bool>(v[i]));
    }
    out += ']';
  }
  template <typename T, std::size_t N>
  static void Value(std::string& out, const std::array<T, N>& a) {
    List(out, a);
  }
  template <typename T>
  static void Value(std::string& out, const std::vector<T>& v) {
    List(out, v);
  }
  template <typename R>
    requires std::is_class_v<R>
  static void Value(std::string& out, const R& record) {
    out += '{';
    // A nested record gets a writer of its own, whose First starts true; with the outer one, its
    // first field would be led by a comma.
    FieldsWriter fields{out};
    save::Fields(fields, record);
    out += '}';
  }

  template <typename L>
  static void List(std::string& out, const L& list) {
    out += '[';
    // For record slots used, free, used, free, a fixed list writes three elements, the second as
    // null; a vector writes all four.
    const std::size_t n = save::WrittenLength(list);
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) out += ',';
      if (save::WrittenFree(list[i])) out += "null";
      else Value(out, list[i]);
    }
    out += ']';
  }
};

}  // namespace

void AppendJsonString(std::string& out, const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Compared unsigned, as a UTF-8 byte of 0x80 or more in a signed char would be negative and
    // pass for a control character.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

std::string DumpGameText(const Game& g, const std::string& tail) {
  std::string out;
  out.reserve(1 << 20);
  out += '{';
  FieldsWriter fields{out};
  save::GameFields(fields, g);
  if (!tail.empty()) {
    if (!fields.First) out += ',';
    out += tail;
  }
  out += '}';
  return out;
}

}  // namespace astrel
