#pragma once
// The base of every PXF record: its kind, and the (code, value) pairs it writes.

#include <string>
#include <utility>
#include <vector>

#include "converters/pxf/ObjectKinds.h"

namespace pxf {

// One record of the file: (PXF code, value text) pairs in the order of their lines.
using Record = std::vector<std::pair<std::wstring, std::wstring>>;

class CPXFBaseObject {
public:
    explicit CPXFBaseObject(PXF::Type type) : m_type(type) {}
    CPXFBaseObject(const CPXFBaseObject&) = default;
    CPXFBaseObject(CPXFBaseObject&&) = default;
    CPXFBaseObject& operator=(const CPXFBaseObject&) = default;
    CPXFBaseObject& operator=(CPXFBaseObject&&) = default;
    virtual ~CPXFBaseObject() = default;

    // Empties `record`, then appends the pairs of this kind in their fixed order. Throws
    // NonFiniteNumber when a written number is infinite or not a number.
    virtual void FillRecord(Record& record) const = 0;

    const wchar_t* GetName() const { return PXF::GetObjectName(m_type); }
    PXF::Type GetType() { return m_type; }

private:
    PXF::Type m_type;
};

}  // namespace pxf
