#pragma once
// An entity whose shape is a body of the modeler: a solid or a surface. One read from a file
// keeps the modeler data as read (the SAT text of R2000 to R2010 files) and moves it with
// itself; R2013 and later files hold that data in their binary store, which keeps it as read:
// the body notes its moves, and the save moves the data. A body made in the drawing is written as
// its faceted form, as SAT text in the entity or in the binary store, as the version holds it.

#include <optional>
#include <string>

#include "platform/db/entities/Entity.h"
#include "platform/db/entities/FacetedBody.h"
#include "platform/db/entities/imp/StoredDataMove.h"
#include "platform/db/filing/DxfPair.h"

namespace platform::db {

// The DXF names of the kinds the modeler's module (`platform/solids/`) makes, for a program
// that loads that module only for a drawing that holds one of them.
inline constexpr const wchar_t* kModelerDxfNames[] = {L"3DSOLID", L"BODY", L"SURFACE",
                                                      L"EXTRUDEDSURFACE", L"REVOLVEDSURFACE"};

class ModelerEntity : public AcDbEntity {
public:
    // The binary data of a body made in the drawing, or of a faceted body read as text, made
    // at `date` ("Sun Dec 20 06:44:02 2026"); empty for other data read from a file.
    std::string madeModelerBinary(const std::string& date) const;
    bool keepsReadData() const { return !m_modelerData.empty(); }
    // The data was read as SAT text that has no binary form here: R2013 and later readers
    // would not find it.
    bool keepsTextOnly() const;
    // The body of the data read as plane polygons, when it is a faceted body (as this layer
    // and others write them) held in the entity; none otherwise.
    std::optional<FacetedBody> readFacets() const;
    // The body read, as plane polygons where it stands now, its data held in the entity or
    // in the file's store; none when it is no faceted body.
    std::optional<FacetedBody> facetsOfReadBody() const;
    // The moves since the body was read, which its data in the file's store takes when saved.
    const AcGeMatrix3d& storedDataMove() const { return m_stored.move(); }
    // A copy of a body whose data is in the file's store carries that data itself, moved as
    // the body stood; the save puts it in the store under the copy's handle.
    bool carriesStoreData() const { return !m_stored.carried().empty(); }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
    // The body made in the drawing as plane polygons.
    virtual FacetedBody madeFacets() const = 0;
    virtual Acad::ErrorStatus transformMadeBody(const AcGeMatrix3d& matrix) = 0;
    // The body made in the drawing, for copies and undo.
    virtual void writeMadeBody(AcDbDwgFiler* filer) const = 0;
    virtual void readMadeBody(AcDbDwgFiler* filer) = 0;
    // The groups of the kind's own subclasses, after the modeler's, of a body made here.
    virtual void writeKindGroups(AcDbDxfFiler* filer) const = 0;
    // A body made anew replaces the data read.
    void forgetReadData() {
        m_modelerData.clear();
        m_heldFacets.reset();
        m_stored.dropCarried();
    }

    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    // The groups after the entity's own, from the modeler's subclass on.
    DxfPairs m_modelerData;
    StoredDataTrack m_stored;
    // The body of the data read as the entity holds it (the store's bytes without the moves
    // since), once read: a window over a 3D model asks every body for its extents more than
    // once. Forgotten at every change of the data.
    mutable std::optional<std::optional<FacetedBody>> m_heldFacets;
};

}  // namespace platform::db
