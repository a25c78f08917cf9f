#pragma once
// The object of a kind shown on a profile: the kind's network-model record, the profile frame
// it lies on (set by its creator, found again from its graphics when a drawing is read, never
// stored) and its two navigator fillers, behind one data block. What every kind answers alike
// comes from its row; the kind keeps its parameter map, its entity options and its fillers.
//
// `Self` gives its row as `static const ProfKind& Kind()`; the fillers are built from a
// `Self*`. A copy takes the record and the framework's data, not the profile; an assignment
// keeps the profile it had.

#include <memory>
#include <optional>

#include "plinth/geometry2d/Polyline2d.h"
#include "plinth/styles/BoundaryTests.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/plan-traces/pattern/PlanMark.h"
#include "warmline/profile-objects/pattern/ProfKind.h"

namespace wl::profile {

template <class Self, class Info, class PropFiller, class TreeFiller>
class CProfKindObject : public CKestObject, public CObjPropBinder {
public:
    static int GetCode() { return Self::Kind().stored.code; }

    CProfKindObject() : m_data(std::make_unique<Data>()) {}
    explicit CProfKindObject(const AcDbObjectId& id)
        : CKestObject(id), m_data(std::make_unique<Data>()) {}
    explicit CProfKindObject(const Info& info) : m_data(std::make_unique<Data>()) {
        m_data->info = info;
    }
    CProfKindObject(const CProfKindObject& other)
        : CKestObject(other.getObjectId()),
          CObjPropBinder(other),
          m_data(std::make_unique<Data>()) {
        m_data->info = other.m_data->info;
        CopyProp(other);
    }
    CProfKindObject& operator=(const CProfKindObject& other) {
        if (this == &other) return *this;
        m_data->info = other.m_data->info;
        CopyProp(other);
        return *this;
    }
    ~CProfKindObject() override = default;

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override { return plan::PlanMark(); }
    int GetDataType() const override { return Self::Kind().dataType; }
    CString XDataKey() const override { return Self::Kind().stored.key; }
    int Tag() const override { return Self::Kind().tag; }

    const Info& GetInfo() const { return m_data->info; }
    Info& GetInfo() { return m_data->info; }
    void SetInfo(const Info& info) { m_data->info = info; }
    // The frame, a `CProfObject`; null while the object lies on none.
    CKestObject* GetProfile() const { return m_data->profile; }
    void SetProfile(CKestObject* profile) { m_data->profile = profile; }
    double GetStation() const { return m_data->info.GetProfPos().x; }

    // Made on first use: while a base is being built the object is not yet a `Self`.
    IPropFiller* GetPropFiller() override {
        if (!m_data->propFiller) m_data->propFiller.emplace(AsSelf());
        return &*m_data->propFiller;
    }
    ITreeFiller* GetTreeFiller() override {
        if (!m_data->treeFiller) m_data->treeFiller.emplace(AsSelf());
        return &*m_data->treeFiller;
    }
    // The profile position (station, mark) inside the polygon of the line's vertices.
    bool IsObjectOnLine(const geometry::polyline2d& line) const override {
        AcGePoint2dArray polygon;
        line.getPoints(polygon);
        const auto& position = m_data->info.GetProfPos();
        return cmnAcadDB::IsPointInPolygon(AcGePoint2d(position.x, position.y), polygon);
    }

private:
    Self* AsSelf() { return static_cast<Self*>(this); }

    struct Data {
        Info info;
        CKestObject* profile = nullptr;
        std::optional<PropFiller> propFiller;
        std::optional<TreeFiller> treeFiller;
    };
    std::unique_ptr<Data> m_data;
};

}  // namespace wl::profile
