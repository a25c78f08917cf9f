/*
 * Carries a block reference object between memory and the drawing. Creation inserts the named
 * block from the template file and keeps the new entity's id in the object, and later reads and
 * writes open the entity by that id. Angles are degrees in the object and radians in the entity.
 * The block name and the template path travel apart from the geometry, in the entity's extended
 * data.
 */
#include <array>

#include "common/text/MathDefs.h"
#include "dezudi/drawing/AppStrXdata.h"
#include "dezudi/drawing/CellObjectDrivers.h"
#include "dezudi/layout/objects/CellBlockRef.h"
#include "platform/base/files/File.h"
#include "platform/base/files/FileException.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/blocks/BlockInsertion.h"
#include "plinth/view/PolylineQueries.h"

namespace {

// The name starts at this tag and the path follows its last item, so the path sits at 30001 only
// when the name fits one item.
constexpr int kBlockDataTag = 30000;

// Tells the user why the template drawing cannot be read.
bool TemplateOpens(const CString& path) {
    // The file is opened only as a test; CFile closes it again on leaving the scope, before the
    // insertion reads the template.
    CFile file;
    CFileException error;
    if (file.Open(path, CFile::modeRead | CFile::shareDenyNone, &error)) return true;
    std::array<wchar_t, 1024> message{};
    error.GetErrorMessage(message.data(), static_cast<UINT>(message.size()));
    acutPrintf(L"\nФайл шаблона %s\n", message.data());
    return false;
}

}  // namespace

bool CCellBlockRefDriver::Create() {
    auto& object = static_cast<CCellBlockRef&>(*m_object);
    if (!TemplateOpens(object.GetTemplatePath())) return false;
    AcDbObjectId id;
    if (!cmnAcadDB::createBlockRef(object.GetTemplatePath(), object.GetBlockName(),
                                   cmnAcadDB::As3d(object.GetPosition()), id))
        return false;
    AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForWrite);
    if (reference.openStatus() != Acad::eOk ||
        reference->setRotation(cmnMathDefs::degreesToRadiands(object.GetAngle())) != Acad::eOk)
        return false;
    object.SetObjectId(id);
    return true;
}

bool CCellBlockRefDriver::WriteGrafix() {
    auto& object = static_cast<CCellBlockRef&>(*m_object);
    AcDbObjectPointer<AcDbBlockReference> reference(object.GetObjectId(), AcDb::kForWrite);
    if (reference.openStatus() != Acad::eOk) return false;
    // The object takes the shifted position as well, so that it agrees with the entity; a second
    // write with the same shift would move both again.
    const AcGePoint2d position = object.GetPosition() + Shift();
    if (reference->setPosition(cmnAcadDB::As3d(position)) != Acad::eOk) return false;
    object.SetPosition(position);
    const AcGeScale2d scale = object.GetScale();
    return reference->setRotation(cmnMathDefs::degreesToRadiands(object.GetAngle())) == Acad::eOk &&
           reference->setScaleFactors(AcGeScale3d(scale.sx, scale.sy, 1.0)) == Acad::eOk;
}

bool CCellBlockRefDriver::ReadGrafix() {
    auto& object = static_cast<CCellBlockRef&>(*m_object);
    AcDbObjectPointer<AcDbBlockReference> reference(object.GetObjectId(), AcDb::kForRead);
    if (reference.openStatus() != Acad::eOk) return false;
    // Only x and y are kept, as the object lives in the plane; the z of the position and of the
    // scale is not read back.
    object.SetPosition(AcGePoint2d(reference->position().x, reference->position().y));
    object.SetAngle(cmnMathDefs::radiandToDegrees(reference->rotation()));
    object.SetScale(AcGeScale2d(reference->scaleFactors().sx, reference->scaleFactors().sy));
    return true;
}

bool CCellBlockRefDriver::WriteKindXData(AcDbObject* entity) {
    const auto& object = static_cast<const CCellBlockRef&>(*m_object);
    ArxDbgAppStrXdata block(kBlockDataTag, dezudi::drawing::kObjectKey, entity);
    block.setString(object.GetBlockName());
    block.setString(object.GetTemplatePath());
    return block.setXdata(entity) == Acad::eOk;
}

bool CCellBlockRefDriver::ReadKindXData(const AcDbObject* entity) {
    auto& object = static_cast<CCellBlockRef&>(*m_object);
    ArxDbgAppStrXdata block(kBlockDataTag, dezudi::drawing::kObjectKey, entity);
    CString name;
    CString path;
    // Both strings are read into locals first, so a record holding only the name leaves the object
    // as it was.
    if (!block.getXdata(entity) || !block.getString(name) || !block.getString(path)) return false;
    object.SetBlockName(name);
    object.SetTemplatePath(path);
    return true;
}
