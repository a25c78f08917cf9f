#pragma once
// The fields of the record classes. A field's accessors are the exported interface, named
// Get and Set with the field's stem; only the preprocessor can make such names, so each
// macro declares a field (or a group that several kinds share) with its accessors, and a
// record class lists its fields one a line. A point field has one pair of accessors per
// coordinate (stems ending in _X, _Y, _Z). Each macro leaves the class in private access.

#include <string>

#include "converters/pxf/FieldText.h"
#include "converters/pxf/Keywords.h"
#include "converters/pxf/NodeParams.h"
#include "converters/pxf/ValueForms.h"

#define PXF_FIELD(Stored, Given, Getter, Setter, Member, initial) \
public:                                                           \
    Given Getter() const { return Member; }                       \
    void Setter(Given value) { Member = value; }                  \
                                                                  \
private:                                                          \
    Stored Member = initial;

#define PXF_TEXT(Stem, initial)                                              \
public:                                                                      \
    const std::wstring& Get##Stem() const { return m_##Stem.Get(); }         \
    void Set##Stem(const std::wstring& value) { m_##Stem.Set(value); }       \
    void Set##Stem(std::wstring&& value) { m_##Stem.Set(std::move(value)); } \
                                                                             \
private:                                                                     \
    static const std::wstring& Stem##ByDefault() {                           \
        static const std::wstring text = initial;                            \
        return text;                                                         \
    }                                                                        \
    ::pxf::FieldText m_##Stem{Stem##ByDefault()};
#define PXF_NUMBER(Stem) PXF_FIELD(double, double, Get##Stem, Set##Stem, m_##Stem, 0.0)
#define PXF_NODE(Stem) PXF_FIELD(int, int, Get##Stem, Set##Stem, m_##Stem, 0)
#define PXF_RESULTS(Stem) \
    PXF_FIELD(::pxf::NodeParams, ::pxf::NodeParams, Get##Stem, Set##Stem, m_##Stem, {})

#define PXF_COORDINATE(Stem, Axis, index)                         \
public:                                                           \
    double Get##Stem##_##Axis() const { return m_##Stem[index]; } \
    void Set##Stem##_##Axis(double value) { m_##Stem[index] = value; }

#define PXF_POINT(Stem)        \
    PXF_COORDINATE(Stem, X, 0) \
    PXF_COORDINATE(Stem, Y, 1) \
    PXF_COORDINATE(Stem, Z, 2) \
                               \
private:                       \
    ::pxf::PointXYZ m_##Stem{};

// Class, specification, wall schedule and thickness: the first fields of every kind whose
// wall the calculation needs.
#define PXF_WALL_FIELDS(classDefault)                  \
    PXF_TEXT(ClassName, classDefault)                  \
    PXF_TEXT(Spec, ::pxf::keywords::specUndefined)     \
    PXF_TEXT(Schedule, ::pxf::keywords::scaleStandard) \
    PXF_NUMBER(Thickness)

// The two ends of a fitting, each with its point, end type, nominal size and node.
#define PXF_FITTING_ENDS     \
    PXF_POINT(Endpoint1)     \
    PXF_TEXT(Endtype1, L"")  \
    PXF_NUMBER(NominalSize1) \
    PXF_NODE(NodeNum1)       \
    PXF_POINT(Endpoint2)     \
    PXF_TEXT(Endtype2, L"")  \
    PXF_NUMBER(NominalSize2) \
    PXF_NODE(NodeNum2)
