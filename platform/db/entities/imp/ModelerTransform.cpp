/*
 * Reads a transform record's words into a matrix, a translation and a scale, composes them with a
 * further move and writes them back as words. The record's rows are held as matrix columns, so
 * reading and writing must swap the indices alike.
 */
#include "platform/db/entities/imp/ModelerTransform.h"

#include <charconv>

#include "platform/db/entities/Ocs.h"
#include "platform/db/entities/imp/ModelerData.h"

namespace platform::db {

std::optional<double> ReadModelerNumber(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "1.5x" is refused, and so is an empty word.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::optional<ModelerTransform> TransformOfWords(const std::vector<std::string_view>& words) {
    // Words past the thirteenth are ignored; TransformWords works the hints out afresh from the
    // matrix.
    if (words.size() < 13) return std::nullopt;
    double numbers[13];
    for (size_t i = 0; i < 13; ++i) {
        const std::optional<double> number = ReadModelerNumber(words[i]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    ModelerTransform transform;
    for (unsigned row = 0; row < 3; ++row)
        for (unsigned column = 0; column < 3; ++column)
            transform.linear(column, row) = numbers[row * 3 + column];
    transform.translation.set(numbers[9], numbers[10], numbers[11]);
    transform.scale = numbers[12];
    return transform;
}

std::string TransformWords(const ModelerTransform& transform) {
    std::string words;
    for (unsigned row = 0; row < 3; ++row)
        for (unsigned column = 0; column < 3; ++column)
            words += SatNumber(transform.linear(column, row)) + " ";
    for (const double value : {transform.translation.x, transform.translation.y,
                               transform.translation.z, transform.scale})
        words += SatNumber(value) + " ";
    const bool rotated = !transform.linear.isEqualTo(AcGeMatrix3d::kIdentity);
    words += rotated ? "rotate" : "no_rotate";
    words += LinearDeterminant(transform.linear) < 0 ? " reflect" : " no_reflect";
    return words + " no_shear";
}

// The scale is kept apart from the rotation, so it is divided out of the matrix, which must not
// have scale 0. With scale 2 and a move of (5, 0, 0), a translation of (1, 0, 0) and scale 3
// become (7, 0, 0) and 6.
ModelerTransform Followed(const ModelerTransform& before, const AcGeMatrix3d& matrix) {
    const double scale = matrix.scale();
    AcGeMatrix3d linear = matrix;
    linear.setTranslation(AcGeVector3d(0, 0, 0));
    AcGeMatrix3d rotation = linear;
    for (unsigned row = 0; row < 3; ++row)
        for (unsigned column = 0; column < 3; ++column) rotation(row, column) /= scale;
    ModelerTransform after;
    after.linear = rotation * before.linear;
    // The old translation takes the full linear part, scale included, because it was added after
    // the old scale.
    after.translation = linear * before.translation + matrix.translation();
    after.scale = before.scale * scale;
    return after;
}

}  // namespace platform::db
