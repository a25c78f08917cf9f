#pragma once
// Hatch pattern definitions of ".pat" files, of the form
//   *NAME,description
//   angle, x-origin, y-origin, delta-x, delta-y [, dash, ...]
// and the pattern lines a hatch lays of them.

#include <string>
#include <vector>

#include "platform/db/entities/Hatch.h"

namespace platform::db {

// The lines of the named definition (letter case aside), their offsets along and across
// each line as the file gives them; false when the text has no such definition or one of
// its lines cannot be read.
bool FindPatternDefinition(const std::wstring& text, const std::wstring& name,
                           std::vector<PatternLine>& lines);

// The lines turned by the angle (degrees) and scaled, their offsets in the hatch's plane.
std::vector<PatternLine> LayPattern(const std::vector<PatternLine>& definition, double angle,
                                    double scale);

}  // namespace platform::db
