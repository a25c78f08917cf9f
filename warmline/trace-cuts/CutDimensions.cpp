/*
 * Builds a rotated dimension or a note from an element's text parameters and adds it to model
 * space. Both Draw methods read the points, scale them about the origin, build the entity in UCS
 * coordinates, apply the stored options and hand it to AddThroughUcs. Scaling has to come before
 * the UCS transform, or the offset of the UCS origin would be scaled too.
 */
#include "warmline/trace-cuts/CutDimensions.h"

#include <memory>

#include "common/text/MathDefs.h"
#include "notes/KestNotes/KestMaskTNote.h"
#include "options/records/MTextOptItem.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/objects/ObjectPointer.h"
#include "plinth/common/UcsMatrix.h"
#include "plinth/database/DimStyles.h"
#include "plinth/database/SpaceEntities.h"
#include "warmline/options/OptionVariables.h"
#include "warmline/trace-cuts/CutParams.h"

namespace wl {

namespace {

constexpr const wchar_t* kGroup = L"trace-cut-opt";

// The prefix "start" reads startX, startY and startZ, and the first that cannot be read ends the
// reading with false.
bool ReadPoint(AcGePoint3d& point, const wchar_t* prefix, const TextMap& parameters) {
    const CString name(prefix);
    return ReadRealParam(point.x, name + L"X", parameters) &&
           ReadRealParam(point.y, name + L"Y", parameters) &&
           ReadRealParam(point.z, name + L"Z", parameters);
}

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

AcGeMatrix3d Ucs() {
    AcGeMatrix3d ucs;
    cmnTransformFuncs::getUcsToWcsMatrix(ucs, Working());
    return ucs;
}

// Into model space through the UCS; the entity is freed when it cannot be added.
bool AddThroughUcs(std::unique_ptr<AcDbEntity> entity, AcDbObjectId& id) {
    if (entity->transformBy(Ucs()) != Acad::eOk) return false;
    if (cmnAcadDB::addToModelSpace(entity.get(), id) != Acad::eOk) return false;
    // The drawing owns the entity from here, so the pointer must let go or it would delete it a
    // second time.
    entity.release();
    return true;
}

AcGePoint2d Flat(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

}  // namespace

bool CDimention::ReadPoints(const TextMap& parameters) {
    return ReadPoint(m_start, L"start", parameters) && ReadPoint(m_end, L"end", parameters) &&
           ReadPoint(m_position, L"pos", parameters);
}

void CDimention::ScalePoints(double scale) {
    const AcGeMatrix3d scaling = AcGeMatrix3d::scaling(scale, AcGePoint3d::kOrigin);
    m_start.transformBy(scaling);
    m_end.transformBy(scaling);
    m_position.transformBy(scaling);
}

bool CDimentionRotated::Draw(AcDbObjectId& id, const TextMap& parameters, double scale) {
    // An element short of a value draws with those of the element before.
    if (ReadPoints(parameters)) {
        double degrees = 0.0;
        // The parameter is in degrees, the member in radians; without the parameter the rotation
        // stays as it was.
        if (ReadRealParam(degrees, L"angule", parameters))
            m_rotation = cmnMathDefs::degreesToRadiands(degrees);
    }
    ScalePoints(scale);
    auto dimension = std::make_unique<AcDbRotatedDimension>(m_rotation, m_start, m_end, m_position);
    const AcGeVector3d ucsX = cmnTransformFuncs::getUcsXAxis(Working());
    // The angle runs from the UCS X axis back to the world's, counterclockwise about Z: a UCS
    // turned by 30° gives 330°, which keeps the text level in the UCS.
    dimension->setHorizontalRotation(ucsX.angleTo(AcGeVector3d::kXAxis, AcGeVector3d::kZAxis));
    // Undoes the scaling in the measured text: at 0.05 a length of 600 is drawn 30 long, and the
    // factor 20 makes it read 600.
    dimension->setDimlfac(1.0 / scale);
    dimension->setDatabaseDefaults();
    AcDbObjectId style;
    if (cmnAcadDB::GetDimStyle(style, m_styleFile,
                               OptionValue<CString>(kGroup, L"cut-dim-style-name")))
        dimension->setDimensionStyle(style);
    OptionValue<CEntOptItem>(kGroup, L"cut-opt-dim").ApplyOptions(dimension.get());
    if (!AddThroughUcs(std::move(dimension), id)) return false;
    // The picture is drawn once the dimension has its place and style in the drawing.
    AcDbObjectPointer<AcDbRotatedDimension> added(id, AcDb::kForWrite);
    if (added.openStatus() == Acad::eOk) added->recomputeDimensionBlock();
    return true;
}

bool CNote::Draw(AcDbObjectId& id, const TextMap& parameters, double scale) {
    // The text is read just when all three points were, while the arrow and colour below are read
    // either way.
    if (ReadPoints(parameters)) ReadTextParam(m_text, L"text", parameters);
    ReadBoolParam(m_arrow, L"arrow", parameters);
    // A copy, so that an element's own colour changes this note and not the stored options.
    CMTextOptItem options = OptionValue<CMTextOptItem>(kGroup, L"cut-opt-note");
    int color = 0;
    if (ReadIntParam(color, L"opt-color", parameters))
        options.color = static_cast<Adesk::UInt16>(color);
    ScalePoints(scale);
    AcDbObjectId textStyle;
    if (!options.GetTextStyleId(textStyle)) return false;
    auto note =
        std::make_unique<KestMaskTNote>(m_text, Flat(m_start), false, false, textStyle, 2.5, 1);
    options.ApplyOptions(note.get());
    note->SetDrawBorder(false);
    note->SetMidPoint(Flat(m_position));
    note->setTextHeight(options.height);
    note->SetLastPoint(Flat(m_end));
    note->setBackgroundFill(false);
    note->SetSimpleNote(true);
    note->SetDrawArrow(m_arrow);
    options.ApplyOptions(note.get());
    return AddThroughUcs(std::move(note), id);
}

}  // namespace wl
