/*
 * Shows drawing content in a graphics control in two ways. LoadPreview initialises the control and
 * shows a block of a database that the caller owns. LoadTemplatePreview reads a file into a
 * database of its own and shows copies of its entities; it never initialises the control, so it
 * does nothing beyond clearing when there is no view yet. Clear releases the copies and that
 * database before each template and on destruction.
 */
#include "warmline/trace-cuts/CutPreview.h"

#include "platform/base/modules/Resources.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/ed/ColorSettings.h"
#include "platform/ed/CommandLine.h"
#include "platform/ge/Extents.h"

namespace wl {

namespace {

// The colour is packed with red in the lowest byte: 0x00302010 gives red 16, green 32, blue 48.
// Alpha is fixed at opaque.
AcGsColor ModelBackground() {
    AcColorSettings colours;
    acedGetCurrentColors(&colours);
    const DWORD colour = colours.dwGfxModelBkColor;
    return {static_cast<unsigned char>(colour & 0xFF),
            static_cast<unsigned char>((colour >> 8) & 0xFF),
            static_cast<unsigned char>((colour >> 16) & 0xFF), 255};
}

}  // namespace

BEGIN_MESSAGE_MAP(CGsPreviewCtrlNotRoll, CGsPreviewCtrl)
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CGsPreviewCtrlNotRoll::~CGsPreviewCtrlNotRoll() { Clear(); }

void CGsPreviewCtrlNotRoll::OnLButtonDown(UINT flags, CPoint point) {
    // The base handler goes first, so that StopOrbit ends an orbit it may have begun. A press that
    // starts a zoom window is left alone.
    CGsPreviewCtrl::OnLButtonDown(flags, point);
    if (!m_zoomWindowArmed) StopOrbit();
}

Acad::ErrorStatus CGsPreviewCtrlNotRoll::LoadPreview(AcDbDatabase* database,
                                                     const wchar_t* blockName) {
    if (database == nullptr) return Acad::eNullObjectPointer;
    AcDbObjectPointer<AcDbBlockTableRecord> block;
    const Acad::ErrorStatus status =
        platform::db::OpenBlock(block, database, blockName, AcDb::kForRead);
    if (status != Acad::eOk) return status;
    // Comes before view(), model() and device() are used; a block that failed to open has already
    // returned, leaving the control untouched.
    init(AfxGetResourceHandle(), true);
    view()->add(block.object(), model());
    device()->setBackgroundColor(ModelBackground());
    return status;
}

// The order matters: the view lets go of its drawables before the copies are freed, and the
// database goes last.
void CGsPreviewCtrlNotRoll::Clear() {
    if (view() != nullptr) view()->eraseAll();
    freeTempEntities();
    m_database.reset();
}

void CGsPreviewCtrlNotRoll::LoadTemplatePreview(const CString& path) {
    Clear();
    if (view() == nullptr) return;
    // readDwgFile needs a database built without the default drawing, hence false; true keeps it
    // apart from any document.
    m_database = std::make_unique<AcDbDatabase>(false, true);
    if (m_database->readDwgFile(path.GetString()) != Acad::eOk) {
        acutPrintf(L"\nНе удалось прочитать файл предварительного просмотра!");
        return;
    }
    AcDbObjectPointer<AcDbBlockTableRecord> space;
    if (platform::db::OpenBlock(space, m_database.get(), ACDB_MODEL_SPACE, AcDb::kForRead) !=
        Acad::eOk) {
        acutPrintf(L"\nНе удалось отркрыть файл предварительного просмотра!!!");
        return;
    }
    AcDbBlockTableRecordIterator* iterator = nullptr;
    if (space->newIterator(iterator) != Acad::eOk) {
        acutPrintf(L"\nНе удалось получить итератор на таблицу блоков!");
        return;
    }
    // newIterator leaves the iterator to the caller, so it is owned at once and freed on every way
    // out.
    const std::unique_ptr<AcDbBlockTableRecordIterator> owned(iterator);
    AcDbExtents total;
    for (; !iterator->done(); iterator->step()) {
        AcDbObjectId id;
        if (iterator->getEntityId(id) != Acad::eOk) continue;
        AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
        if (entity.openStatus() != Acad::eOk) continue;
        // The view keeps a copy, so the source entity can close at the end of each pass. An entity
        // without extents is neither shown nor counted in the zoom.
        std::unique_ptr<AcDbEntity> copy(static_cast<AcDbEntity*>(entity->clone()));
        AcDbExtents extents;
        if (copy == nullptr || copy->getGeomExtents(extents) != Acad::eOk) continue;
        total.addExt(extents);
        view()->add(copy.get(), model());
        // Ownership passes to the control's temporary entities, which Clear frees.
        addTempEntity(copy.release());
    }
    view()->zoomExtents(total.minPoint(), total.maxPoint());
    view()->invalidate();
    view()->update();
}

}  // namespace wl
