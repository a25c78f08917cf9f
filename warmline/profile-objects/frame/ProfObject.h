#pragma once
// The plug-in's object of one profile frame: a block reference drawn from the profile
// template, whose geometry, drawing options and cellar are the Profile library's view. Every
// object on a profile keeps a pointer to its frame and reaches the geometry through it.

#include <memory>

#include "profile/view/ProfView.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/profile-objects/pattern/ProfKind.h"

namespace wl::profile {

class CProfObject;

class CProfObjectPropFiller : public IPropFiller {
public:
    explicit CProfObjectPropFiller(CProfObject* object) : m_object(object) {}
    // Read-only rows: the name and horizon, then the two scales.
    void FillProperties(CMFCPropertyGridCtrl* grid) override;
    AcDbObjectId GetObjectId() override;

private:
    CProfObject* m_object;
};

class CProfObjectTreeItemFiller : public ITreeFiller {
public:
    explicit CProfObjectTreeItemFiller(CProfObject* object) : m_object(object) {}
    const CString& GetTypeName() override;
    // The profile's name, in one text overwritten on every call.
    const CString& GetItemName() override;

private:
    CProfObject* m_object;
};

class CProfObject : public CKestObject, public CObjPropBinder {
public:
    static const ProfKind& Kind() { return kProfFrameKind; }
    static int GetCode() { return kProfFrameKind.stored.code; }

    // A new view takes the global profile options.
    CProfObject();
    explicit CProfObject(const AcDbObjectId& id);
    CProfObject(const CProfObject& other);
    CProfObject& operator=(const CProfObject& other);
    ~CProfObject() override;

    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override { return Kind().dataType; }
    CString XDataKey() const override { return Kind().stored.key; }
    int Tag() const override { return Kind().tag; }
    CString BlockName() const override;
    CString GetTemplatePath() const override;
    const CEntOptItem& GetDefOptions() const override;

    CProfView* GetProfView();
    const CProfView* GetProfView() const;
    bool Set(const CProfInfo& info, const ProfOpt& opt);
    CDezudi* GetDezudi() const;

    IPropFiller* GetPropFiller() override;
    ITreeFiller* GetTreeFiller() override;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

// The view of an object's frame; null when the frame is none or no `CProfObject`.
CProfView* FrameView(CKestObject* profile);

}  // namespace wl::profile
