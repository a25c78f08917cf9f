#pragma once
// Makes the modeler's entity kinds known, so that a drawing read afterwards holds its solids
// and surfaces as such.

namespace platform::solids {

void RegisterSolidClasses();

}  // namespace platform::solids
