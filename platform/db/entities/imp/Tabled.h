#pragma once
// The filing every class described by field tables shares: its fields and kept groups go
// through the binary and the DXF filer alike, after those of the class it derives from.

#include <span>

#include "platform/db/filing/imp/DxfSubclasses.h"

namespace platform::db {

template <class Base, class Fields>
class Tabled : public Base {
public:
    using Base::Base;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
        Base::dwgInFields(filer);
        return ReadDwgSubclasses(filer, m_fields, dxfSubclasses(), m_kept);
    }
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
        Base::dwgOutFields(filer);
        return WriteDwgSubclasses(filer, m_fields, dxfSubclasses(), m_kept);
    }
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override {
        Base::dxfInFields(filer);
        if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
        return ReadSubclasses(filer, m_fields, dxfSubclasses(), m_kept);
    }
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override {
        Base::dxfOutFields(filer);
        return WriteSubclasses(filer, m_fields, dxfSubclasses(), m_kept);
    }

protected:
    // The subclasses of the class's own groups, in file order.
    virtual std::span<const DxfSubclass<Fields>> dxfSubclasses() const = 0;

    Fields m_fields;
    // What the tables do not take, per subclass.
    KeptGroups m_kept;
};

}  // namespace platform::db
