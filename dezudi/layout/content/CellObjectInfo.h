#pragma once
// The base of the content records: what to draw in a cell and where, in the cell's own
// frame. Records are held through shared pointers and told apart by their kind.

#include <memory>

#include "dezudi/DezudiTypes.h"

struct CellObjectInfo {
    explicit CellObjectInfo(const dezudi::Type& kind) : type(kind) {}
    CellObjectInfo(const CellObjectInfo&) = default;
    CellObjectInfo& operator=(const CellObjectInfo&) = default;
    virtual ~CellObjectInfo() = default;

    dezudi::Type GetType() const { return type; }

    dezudi::Type type;
};

using CellObjectInfoPtr = std::shared_ptr<CellObjectInfo>;
