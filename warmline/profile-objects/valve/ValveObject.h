#pragma once
// A drain or air valve on a profile: a valve block at the end of a short vertical branch line
// that starts on the pipe at the end of the valve's trace segment, and the valve map of the
// branch pipe and valve chosen for each net there. The block and its trace segment's handle
// are what the drawing keeps; the position is found again from the segment.

#include "model/network/records/ProfValveInfo.h"
#include "platform/db/ids/Handle.h"
#include "warmline/profile-objects/pattern/ProfKindObject.h"

namespace wl::profile {

class CValveObject;

class CProfValvePropFiller : public IPropFiller {
public:
    explicit CProfValvePropFiller(CValveObject* object) : m_object(object) {}
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CValveObject* m_object;
};

class CProfValveTreeItemFiller : public ITreeFiller {
public:
    explicit CProfValveTreeItemFiller(CValveObject* object) : m_object(object) {}
    const CString& GetTypeName() override;
    // "Воздушник" or "Спускник", in one text overwritten on every call.
    const CString& GetItemName() override;

private:
    CValveObject* m_object;
};

class CValveObject : public CProfKindObject<CValveObject, ProfValveInfo, CProfValvePropFiller,
                                            CProfValveTreeItemFiller> {
public:
    using CProfKindObject::CProfKindObject;
    CValveObject() = default;
    // A copy keeps the trace handle too: the collection takes a reported entity in as a copy,
    // whose next update writes that handle back.
    CValveObject(const CValveObject& other);
    // The record, the frame and the branch line; the trace handle stays.
    CValveObject& operator=(const CValveObject& other);
    ~CValveObject() override = default;

    static const ProfKind& Kind() { return kProfValveKind; }

    bool IsAir() const { return GetInfo().IsAir(); }
    const AcDbHandle& GetTraceHandle() const { return m_traceHandle; }
    AcDbHandle& GetTraceHandle() { return m_traceHandle; }
    AcDbObjectId& GetPipeId() { return m_pipeId; }

    // "nafig" for the graphics; "valve-map", "valve-type" and "trace-handle" for the extended
    // data.
    void Data2Map(CoreMap& map, DataType part) const override;
    // The map's text must hold a "valves" element and "valve-type" must be there; without
    // "trace-handle" it fails after the map and the kind are read.
    bool Map2Data(const CoreMap& map, DataType part) override;
    CString BlockName() const override;
    // The option's path as it is, not looked up in the project's folder.
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

private:
    AcDbHandle m_traceHandle;
    AcDbObjectId m_pipeId;
};

}  // namespace wl::profile
