// The pictures of the linear and angular dimensions, drawn as the anonymous block other readers
// expect every dimension to have, and the extents a picture gives its dimension.

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

#include "platform/base/strings/CString.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/imp/TellReactors.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Dimension.h"
#include "platform/db/entities/Line.h"
#include "platform/db/entities/Text.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/db/tables/Material.h"

namespace {

// Or-ed into the flags, so the kind in the low bits survives: 1 (aligned) becomes 33.
constexpr Adesk::Int16 kOwnBlockFlag = 32;

// The defaults stand when the dimension's style cannot be opened, so a picture can still be drawn
// without one.
struct TextLook {
    double height = 2.5;
    int decimals = 4;
};

TextLook LookOf(const AcDbObjectId& styleId) {
    TextLook look;
    AcDbObjectPointer<AcDbDimStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return look;
    // A height of zero or less would give text of no size, so the default 2.5 stays; the decimals
    // are taken as the style has them.
    if (style->dimtxt() > 0.0) look.height = style->dimtxt();
    look.decimals = style->dimdec();
    return look;
}

// The dimension's own text with "<>" standing for the measurement, else the measurement. An
// own text without "<>" (a program's dimension writes its value so) needs no formatting.
CString TextOf(const std::wstring& own, double measured, int decimals) {
    // With two decimals and 12.5 measured, an empty text gives "12.50", "<> typ" gives "12.50
    // typ", and "typ" stays "typ".
    const bool showsMeasurement = own.empty() || own.find(L"<>") != std::wstring::npos;
    if (!showsMeasurement) return CString(own.c_str());
    CString value;
    value.Format(L"%.*f", decimals, measured);
    if (own.empty()) return value;
    CString text(own.c_str());
    text.Replace(L"<>", value);
    return text;
}

// The parts of a picture, each given the material looked up once for the picture. They go
// into its block quietly (see drawPicture).
class PictureParts {
public:
    // The material comes from the block's own drawing, so the block must already have been added
    // to a block table; drawPicture adds it before it calls `draw`.
    explicit PictureParts(AcDbBlockTableRecord& block)
        : m_block(block), m_material(platform::db::FindMaterial(block.database(), L"ByLayer")) {}

    void Add(std::unique_ptr<AcDbEntity> part) {
        if (!m_material.isNull()) part->setMaterial(m_material);
        // A successful append hands the part to the drawing, so it is released and closed, not
        // deleted. A part that is refused stays with the unique_ptr and is deleted here.
        if (m_block.appendAcDbEntity(part.get()) == Acad::eOk) part.release()->close();
    }

private:
    AcDbBlockTableRecord& m_block;
    AcDbObjectId m_material;
};

// Whether a dimension other than `self` draws with the block named so: a copy shares its
// original's picture until it draws its own.
bool OtherDimensionDraws(AcDbDatabase& db, const CString& name, const AcDbDimension& self) {
    AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForRead);
    // When the table cannot be read the answer is yes, which makes ErasePicture keep the block.
    if (table.openStatus() != Acad::eOk) return true;
    // Goes through each block record, so a dimension inside a block definition counts as much as
    // one in model space.
    for (const AcDbObjectId& recordId : table->recordIds()) {
        AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
        if (record.openStatus() != Acad::eOk) continue;
        for (const AcDbObjectId& id : record->entityIds()) {
            if (id.isErased() || !id.stub()->hasObject()) continue;
            const auto* other = AcDbDimension::cast(id.stub()->object());
            if (other != nullptr && other != &self &&
                name.CompareNoCase(other->dimBlockName().c_str()) == 0)
                return true;
        }
    }
    return false;
}

// The anonymous block a picture drawn anew replaces, unless something else still draws it.
void ErasePicture(AcDbDatabase& db, const std::wstring& name, const AcDbDimension& self,
                  bool drawnByItAlone) {
    if (name.empty()) return;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(&db, platform::db::TableKind::kBlock, name), AcDb::kForRead);
    // Named blocks are kept, even when a dimension draws with them: setDimBlockId accepts a block
    // of any name.
    if (block.openStatus() != Acad::eOk || !block->isAnonymous()) return;
    AcDbObjectIdArray inserts;
    if (block->getBlockReferenceIds(inserts) != Acad::eOk || !inserts.isEmpty()) return;
    // Comes last because it may walk the entities of the whole drawing; a picture known to be this
    // dimension's alone skips it.
    if (!drawnByItAlone && OtherDimensionDraws(db, name.c_str(), self)) return;
    if (block->upgradeOpen() == Acad::eOk) block->erase();
}

}  // namespace

Acad::ErrorStatus AcDbAlignedDimension::recomputeDimensionBlock() {
    // Coincident extension-line points give a zero vector, which drawLinearPicture refuses with
    // eDegenerateGeometry before it touches the old picture.
    return drawLinearPicture(m_fields.point14 - m_fields.point13);
}

Acad::ErrorStatus AcDbDimension::drawAgain() { return Acad::eNotImplementedYet; }

Acad::ErrorStatus AcDbAlignedDimension::drawAgain() {
    // Must come first: the picture is drawn from the stored measurement, which
    // recomputeDimensionBlock does not update.
    remeasure();
    return recomputeDimensionBlock();
}

Acad::ErrorStatus AcDbRotatedDimension::drawAgain() {
    remeasure();
    return recomputeDimensionBlock();
}

Acad::ErrorStatus AcDb3PointAngularDimension::drawAgain() {
    remeasure();
    return recomputeDimensionBlock();
}

// Builds the new block completely before the old one is let go. Each early return comes before
// m_fields.block changes, so a failure there leaves the dimension with its former picture. The
// ownership flags are reset last, since ErasePicture's argument still needs their old values.
Acad::ErrorStatus AcDbDimension::drawPicture(
    const std::function<void(AcDbBlockTableRecord&)>& draw) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    AcDbDatabase* db = database();
    if (db == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"*D");
    AcDbObjectId recordId;
    // Until the table accepts the record the unique_ptr owns it and deletes it on failure;
    // afterwards the drawing owns it, and it is only closed.
    if (const Acad::ErrorStatus es = table->add(recordId, record.get()); es != Acad::eOk) return es;
    AcDbBlockTableRecord* block = record.release();
    {
        // The parts are the picture's own: the block's close below tells of them all.
        const platform::db::HeldNotices quiet(*db);
        draw(*block);
    }
    AcString name;
    // "*D" only asks for an anonymous name. The full name is given when the record is added, so it
    // is read back for the fields.
    block->getName(name);
    block->close();
    // Closed before ErasePicture, whose search opens the table for read. Were it still open for
    // write, that open would fail, the search would answer yes, and a replaced picture that needs
    // the search would be kept.
    table.close();
    const std::wstring replaced = std::exchange(m_fields.block, name.kwszPtr());
    m_fields.flags = static_cast<Adesk::Int16>(m_fields.flags | kOwnBlockFlag);
    ErasePicture(*db, replaced, *this, m_pictureOwned && !m_pictureLent);
    m_pictureOwned = true;
    m_pictureLent = false;
    return Acad::eOk;
}

AcDbObject* AcDbDimension::clone() const {
    AcDbObject* copy = AcDbEntity::clone();
    // Marks the original, not the copy, which is why the flag is mutable. It stays set until
    // drawPicture gives this dimension a new block, even if the copy is gone by then; the cost is
    // just a search through the drawing.
    if (copy != nullptr) m_pictureLent = true;
    return copy;
}

Acad::ErrorStatus AcDbDimension::setDimBlockId(AcDbObjectId blockId) {
    if (const Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
    AcDbObjectPointer<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return block.openStatus();
    AcString name;
    block->getName(name);
    // Only the name is kept, and the block named before is not erased here.
    m_fields.block = name.kwszPtr();
    // Dimensions copied together may share it, as their originals did.
    m_pictureOwned = false;
    return Acad::eOk;
}

// Fields read back (undo, a copy, a file) may name a block others draw with.
Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer) {
    // Cleared before the read, so the next drawPicture searches for other users of the block even
    // if the read fails partway.
    m_pictureOwned = false;
    return Tabled::dwgInFields(filer);
}

AcDbDimension::PictureText AcDbDimension::pictureText(double value, const wchar_t* units) const {
    const TextLook look = LookOf(dimensionStyle());
    return {std::wstring(TextOf(m_fields.text, value, look.decimals).GetString()) + units,
            look.height};
}

Acad::ErrorStatus AcDbDimension::drawLinearPicture(const AcGeVector3d& direction) {
    // Checked before normal(), as a zero vector has no direction to divide by.
    if (direction.isZeroLength()) return Acad::eDegenerateGeometry;
    const AcGeVector3d along = direction.normal();
    const AcGePoint3d through = m_fields.definitionPoint;
    const auto foot = [&](const AcGePoint3d& point) {
        // Projects the point onto the dimension line. With the line through (0,5,0) along x, the
        // point (2,1,0) has its foot at (2,5,0), where its extension line ends.
        return through + along * (point - through).dotProduct(along);
    };
    const AcGePoint3d first = foot(m_fields.point13);
    const AcGePoint3d second = foot(m_fields.point14);
    // The factor changes the text only, not the geometry: 10 measured with a factor of 2 reads
    // "20.0000" at four decimals.
    const PictureText text = pictureText(m_fields.measurement * dimlfac(), L"");
    return drawPicture([&](AcDbBlockTableRecord& block) {
        PictureParts parts(block);
        for (const auto& [from, to] :
             {std::pair{m_fields.point13, first}, {m_fields.point14, second}})
            if (!from.isEqualTo(to)) parts.Add(std::make_unique<AcDbLine>(from, to));
        parts.Add(std::make_unique<AcDbLine>(first, second));
        parts.Add(std::make_unique<AcDbText>(textPosition(), text.text.c_str(), AcDbObjectId::kNull,
                                             text.height, std::atan2(along.y, along.x)));
    });
}

Acad::ErrorStatus AcDb3PointAngularDimension::recomputeDimensionBlock() {
    const AcGePoint3d center = m_fields.point15;
    const AcGeVector3d first = m_fields.point13 - center;
    const AcGeVector3d second = m_fields.point14 - center;
    // The arc point sets the radius as well as the side of the angle on which the arc is drawn.
    const double radius = arcPoint().distanceTo(center);
    if (first.isZeroLength() || second.isZeroLength() || radius <= 0.0)
        return Acad::eDegenerateGeometry;
    // The arc runs counter-clockwise from one extension line to the other, the way round that
    // passes the arc point.
    double start = std::atan2(first.y, first.x);
    double end = std::atan2(second.y, second.x);
    const auto sweepTo = [&start](double angle) {
        // Two atan2 results differ by at most one turn, so adding two turns keeps the dividend
        // positive and the sweep within 0 to 2π. From 3π/4 to -3π/4 it is -3π/2 + 4π = 5π/2, which
        // comes down to π/2.
        return std::fmod(angle - start + 4 * std::numbers::pi, 2 * std::numbers::pi);
    };
    const AcGeVector3d towardsArc = arcPoint() - center;
    // If the arc point is met only after the end, the arc must go the other way round. With start
    // 0, end π/2 and the arc point at π, π is greater than π/2, so the arc runs from π/2 on to 0,
    // three quarters of a turn.
    if (sweepTo(std::atan2(towardsArc.y, towardsArc.x)) > sweepTo(end)) std::swap(start, end);
    // The field holds radians, so π/2 reads "90.0000°" at four decimals. The linear scale factor
    // has no part in an angle.
    const PictureText text = pictureText(m_fields.measurement * 180.0 / std::numbers::pi, L"°");
    const double rotation = m_fields.textRotation;
    return drawPicture([&](AcDbBlockTableRecord& block) {
        PictureParts parts(block);
        parts.Add(std::make_unique<AcDbArc>(center, radius, start, end));
        parts.Add(std::make_unique<AcDbText>(textPosition(), text.text.c_str(), AcDbObjectId::kNull,
                                             text.height, rotation));
    });
}

Acad::ErrorStatus AcDbDimension::subGetGeomExtents(AcDbExtents& extents) const {
    // Reset first, so an early failure returns empty extents rather than the caller's old ones.
    extents = AcDbExtents();
    AcDbDatabase* db = database();
    // Unlike subExplode this does not turn to the working drawing: a dimension outside a drawing
    // has no extents.
    if (db == nullptr || m_fields.block.empty()) return Acad::eInvalidExtents;
    AcDbObjectPointer<AcDbBlockTableRecord> block(
        platform::db::FindRecord(db, platform::db::TableKind::kBlock, m_fields.block),
        AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return Acad::eInvalidExtents;
    return platform::db::EntitiesExtents(*block, extents) ? Acad::eOk : Acad::eInvalidExtents;
}
