/*
 * Each point object owns one heap block that holds its record and the fillers the navigator asks
 * for. The constructors allocate the block at once and no move is declared, so the accessors
 * dereference it without a test. The fillers start empty and are built on their first request. A
 * copy takes over the record alone, because a filler is built from one particular object. Codes,
 * keys and tags are read from the static row of `Self`, so no object stores them.
 */
#pragma once
// The bodies of the point object template, for the kind's source file, which instantiates it
// where its fillers are complete.

#include <optional>
#include <type_traits>
#include <variant>

#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/plan-traces/pattern/PointObject.h"

namespace wl::plan {

template <class Self, class Record, class PropFiller, class TreeFiller>
struct PointObjectData {
    // Settled at compile time, so TreeFiller has to be complete where this struct is instantiated.
    static constexpr bool kOwnTree = std::is_constructible_v<TreeFiller, const Self&>;

    explicit PointObjectData(const Record& record = {}) : info(record) {}

    Record info;
    std::optional<PropFiller> properties;
    // The monostate only fills the place of a filler the object does not own; it has no `emplace`,
    // so the member may be touched only under a `kOwnTree` test.
    std::conditional_t<kOwnTree, std::optional<TreeFiller>, std::monostate> tree;
};

template <class Self, class Record, class PropFiller, class TreeFiller>
CPointObject<Self, Record, PropFiller, TreeFiller>::CPointObject()
    : m_data(std::make_unique<Data>()) {}

template <class Self, class Record, class PropFiller, class TreeFiller>
CPointObject<Self, Record, PropFiller, TreeFiller>::CPointObject(const AcDbObjectId& id)
    : CKestObject(id), m_data(std::make_unique<Data>()) {}

template <class Self, class Record, class PropFiller, class TreeFiller>
CPointObject<Self, Record, PropFiller, TreeFiller>::CPointObject(const Record& info)
    : m_data(std::make_unique<Data>(info)) {}

template <class Self, class Record, class PropFiller, class TreeFiller>
CPointObject<Self, Record, PropFiller, TreeFiller>::CPointObject(const CPointObject& other)
    : CKestObject(other), CObjPropBinder(other), m_data(std::make_unique<Data>(other.GetInfo())) {}

template <class Self, class Record, class PropFiller, class TreeFiller>
CPointObject<Self, Record, PropFiller, TreeFiller>&
CPointObject<Self, Record, PropFiller, TreeFiller>::operator=(const CPointObject& other) {
    CKestObject::operator=(other);
    // The record is replaced inside the existing block, so fillers already handed out keep their
    // address and still belong to this object.
    m_data->info = other.GetInfo();
    return *this;
}

// Defaulted here and not in the class, because the unique_ptr can delete the block only where
// PointObjectData is complete.
template <class Self, class Record, class PropFiller, class TreeFiller>
CPointObject<Self, Record, PropFiller, TreeFiller>::~CPointObject() = default;

template <class Self, class Record, class PropFiller, class TreeFiller>
int CPointObject<Self, Record, PropFiller, TreeFiller>::GetObjectCode() const {
    return GetCode();
}

template <class Self, class Record, class PropFiller, class TreeFiller>
const CString& CPointObject<Self, Record, PropFiller, TreeFiller>::GetXDataMark() const {
    return PlanMark();
}

template <class Self, class Record, class PropFiller, class TreeFiller>
int CPointObject<Self, Record, PropFiller, TreeFiller>::GetDataType() const {
    return Self::Kind().dataType;
}

template <class Self, class Record, class PropFiller, class TreeFiller>
CString CPointObject<Self, Record, PropFiller, TreeFiller>::XDataKey() const {
    return Self::Kind().stored.key;
}

template <class Self, class Record, class PropFiller, class TreeFiller>
int CPointObject<Self, Record, PropFiller, TreeFiller>::Tag() const {
    return Self::Kind().tag;
}

template <class Self, class Record, class PropFiller, class TreeFiller>
IPropFiller* CPointObject<Self, Record, PropFiller, TreeFiller>::GetPropFiller() {
    if (!m_data->properties) m_data->properties.emplace(static_cast<const Self&>(*this));
    // The filler stays owned by this object: later calls return the same pointer, and it dangles
    // once the object is destroyed.
    return &*m_data->properties;
}

template <class Self, class Record, class PropFiller, class TreeFiller>
ITreeFiller* CPointObject<Self, Record, PropFiller, TreeFiller>::GetTreeFiller() {
    // The branch not taken is discarded for each instantiation, which is what lets `tree` be a
    // monostate in the other case.
    if constexpr (Data::kOwnTree) {
        if (!m_data->tree) m_data->tree.emplace(static_cast<const Self&>(*this));
        return &*m_data->tree;
    } else {
        static TreeFiller shared;
        return &shared;
    }
}

// Both bases answer it; the block's own test is the one meant.
template <class Self, class Record, class PropFiller, class TreeFiller>
bool CPointObject<Self, Record, PropFiller, TreeFiller>::IsObjectOnLine(
    const geometry::polyline2d& line) const {
    return CKestObject::IsObjectOnLine(line);
}

template <class Self, class Record, class PropFiller, class TreeFiller>
const Record& CPointObject<Self, Record, PropFiller, TreeFiller>::GetInfo() const {
    return m_data->info;
}

template <class Self, class Record, class PropFiller, class TreeFiller>
void CPointObject<Self, Record, PropFiller, TreeFiller>::SetInfo(const Record& info) {
    // Changes memory only; the block in the drawing is not touched here. References from GetInfo
    // stay valid and show the new values.
    m_data->info = info;
}

template <class Self, class Record, class PropFiller, class TreeFiller>
Record& CPointObject<Self, Record, PropFiller, TreeFiller>::Info() {
    return m_data->info;
}

}  // namespace wl::plan
