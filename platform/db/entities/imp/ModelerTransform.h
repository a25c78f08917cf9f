#pragma once
// The modeler's transform record, the same in its text and its binary form: the rows of a
// rotation (or reflection), a translation row and a scale, as numbers in SAT's words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ge/Matrix3d.h"
#include "platform/ge/Vector3d.h"

namespace platform::db {

// Takes a point p to p * rows * scale + translation.
struct ModelerTransform {
    AcGeMatrix3d linear;  // the rows as the columns of a matrix that takes column vectors
    AcGeVector3d translation;
    double scale = 1.0;
};

// A number of the modeler's words; none for a word that is not one.
std::optional<double> ReadModelerNumber(std::string_view word);
// The transform of a record's words after its common part: nine of the rows, three of the
// translation, the scale; none when there are fewer or one is not a number.
std::optional<ModelerTransform> TransformOfWords(const std::vector<std::string_view>& words);
// Those words and the hints after them (rotate, reflect, shear), space-separated.
std::string TransformWords(const ModelerTransform& transform);
// The transform followed by the matrix, which scales uniformly.
ModelerTransform Followed(const ModelerTransform& before, const AcGeMatrix3d& matrix);

}  // namespace platform::db
