#pragma once
// What the pointer rests on, as ResearchHover keeps it for one frame: a
// project by its index (> 0), or a field's tube, lock box or handle as a
// negative code.
namespace astrel::research_hover {

enum class Kind { Nothing, Project, Tube, LockBox, Handle };

inline constexpr int Tube(int field) { return -field; }
inline constexpr int LockBox(int field) { return -5 - field; }
inline constexpr int Handle(int field) { return -10 - field; }

struct Target {
  Kind What = Kind::Nothing;
  int Index = 0;  // the project, or the field
};

inline constexpr Target Decode(int hover) {
  if (hover > 0) return {Kind::Project, hover};
  if (hover >= -5 && hover <= -1) return {Kind::Tube, -hover};
  if (hover >= -10 && hover <= -6) return {Kind::LockBox, -5 - hover};
  if (hover >= -15 && hover <= -11) return {Kind::Handle, -10 - hover};
  return {};
}

}  // namespace astrel::research_hover
