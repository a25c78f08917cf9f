#pragma once
// What kind of value a group code or result-buffer type carries: one table for extended
// data, xrecords, result buffers and the DXF filers.

namespace platform::db {

enum class ValueKind {
    kNone,  // no value: list markers, the -3 sentinel
    kText,
    kReal,
    kPoint,  // three reals
    kInt16,
    kInt32,
    kInt64,
    kObjectId,  // an object id in memory, a handle in a file
    kBinary,
    kUnknown
};

ValueKind KindOfCode(int code);

// Codes whose x, y and z are written as code, code + 10 and code + 20 in a DXF file.
bool IsDxfPointCode(int code);

// Codes whose value in a DXF file is a real: the reals and each coordinate of the points.
bool IsDxfRealCode(int code);

// True for the group codes that may stand in extended data.
bool IsXDataCode(int code);

}  // namespace platform::db
