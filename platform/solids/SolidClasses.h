#pragma once
// Makes the modeler's entity kinds known, so that a drawing read afterwards holds its solids
// and surfaces as such.

namespace platform::solids {

void RegisterSolidClasses();

// The DXF names of those kinds, for a program that loads the module only when a drawing holds
// one of them.
inline constexpr const wchar_t* kSolidDxfNames[] = {L"3DSOLID", L"SURFACE", L"EXTRUDEDSURFACE",
                                                    L"REVOLVEDSURFACE"};

}  // namespace platform::solids
