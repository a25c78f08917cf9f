#pragma once
// A cross-section drawn in the plan: its own copy of a project, kept in the extended data of
// a frame around the drawn section, whose entities are the object's additional entities. The
// navigator shows it by its project number.

#include <memory>

#include "core/objects/KestObject.h"
#include "warmline/navigator/ObjPropBinder.h"
#include "warmline/trace-cuts/TraceCutFillers.h"
#include "warmline/trace-cuts/TraceCutProject.h"

namespace wl {

class CTraceCutObj;
class CTraceCutProjectHolder;

// The fillers of nets and devices with the object as their owner; its rows are its own.
using CTraceCutTreeItemFiller = CTraceCutTreeFiller<CTraceCutObj>;
using CTraceCutObjPropFiller = CTraceCutPropFiller<CTraceCutObj>;
template <>
const CString& CTraceCutTreeItemFiller::GetTypeName();
template <>
const CString& CTraceCutTreeItemFiller::GetItemName();
template <>
void CTraceCutObjPropFiller::FillProperties(CMFCPropertyGridCtrl* grid);
// The object's frame.
template <>
AcDbObjectId CTraceCutObjPropFiller::GetObjectId();

class CTraceCutObj : public CKestObject, public CObjPropBinder {
public:
    CTraceCutObj();
    explicit CTraceCutObj(const AcDbObjectId& id);
    explicit CTraceCutObj(const CTraceCutProject& project);
    CTraceCutObj(const CTraceCutObj& other);
    CTraceCutObj& operator=(const CTraceCutObj& other);
    ~CTraceCutObj() override;

    static int GetCode();
    int GetObjectCode() const override { return GetCode(); }
    const CString& GetXDataMark() const override;
    void Data2Map(CoreMap& map, DataType part) const override;
    // The tables are read against the project's template; without it none is read.
    bool Map2Data(const CoreMap& map, DataType part) override;
    int GetDataType() const override { return eXData | eGrafix | eLabel; }
    CString XDataKey() const override;
    int Tag() const override { return 7000; }
    const CEntOptItem& GetDefOptions() const override;

    IPropFiller* GetPropFiller() override { return &m_block->propFiller; }
    ITreeFiller* GetTreeFiller() override { return &m_block->treeFiller; }

    CTraceCutProject* GetProject() { return &m_block->project; }
    const CTraceCutProject* GetProject() const { return &m_block->project; }
    void SetProject(const CTraceCutProject& project) { m_block->project = project; }
    const AcGePoint3d& GetPosition() const { return m_block->project.GetPosition(); }
    void SetPosition(const AcGePoint3d& position) { m_block->project.SetPosition(position); }

private:
    struct Block {
        explicit Block(CTraceCutObj* owner, const CTraceCutProject& project = {})
            : project(project), propFiller(owner), treeFiller(owner) {}
        CTraceCutProject project;
        CTraceCutObjPropFiller propFiller;
        CTraceCutTreeItemFiller treeFiller;
    };
    std::unique_ptr<Block> m_block;
};

// A key and its number, as the object's stored keys are counted.
CString NumberedKey(const CString& key, int number);

// The template set the objects read their tables against; null without a configuration.
const CTraceCutProjectHolder* TraceCutTemplates();

// A field stored as "name(value<read-only>)" against the template's table: the name is the
// longest of the table's field names that the text starts with before a "(", else the text
// up to its last "("; the read-only digit stands between the last "<" and ">".
CTraceCutTableField ReadStoredField(const CString& stored, const CTraceCutTable& templateTable);
CString StoredField(const CTraceCutTableField& field);

}  // namespace wl
