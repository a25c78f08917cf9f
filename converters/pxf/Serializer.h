#pragma once
// Writes a PXF model as a PXF file.

#include <string>

#include "converters/pxf/Model.h"

namespace pxf {

class CPXFSerializer {
public:
    CPXFSerializer() = default;
    ~CPXFSerializer() = default;
    CPXFSerializer(const CPXFSerializer&) = delete;
    CPXFSerializer& operator=(const CPXFSerializer&) = delete;

    // The description, then every pipe, bend, tee, reducer, support, valve and well in list
    // order. The file is written beside the target and renamed over it, so on any failure
    // the old file stays as it was. False, writing nothing, for a model with a text holding
    // CR or LF or a number that is not finite, and for a target that is locked against
    // writing, read-only or in a missing folder; false, keeping the old file, when writing
    // fails.
    bool Save(const std::wstring& path, const CPXFModel& model);
};

bool WriteToPXF(const std::wstring& path, const CPXFModel& model);

}  // namespace pxf
