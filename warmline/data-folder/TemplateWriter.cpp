/*
 * Builds a template drawing in an in-memory database and saves it under the data folder once all
 * of its parts have gone in. Each block becomes a record in the block table: shapes and attribute
 * definitions are appended first and their ids collected, then the dynamic properties are bound to
 * those ids, then the icon is set. Dimension styles follow the blocks. Every step hands its status
 * up, so the first refusal ends the work before the save. SaveInDataFolder takes a database built
 * elsewhere just as well.
 */
#include "warmline/data-folder/TemplateWriter.h"

#include <memory>
#include <system_error>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/dynblocks/DynBlockDefinition.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/Circle.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/DimStyleTable.h"
#include "platform/ge/Array.h"
#include "warmline/data-folder/PreviewIcon.h"

namespace wl::datafolder {

namespace {

AcGePoint3d OnPlane(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// A line is tried first and anything else is taken for a circle, so a third kind of Shape would
// throw std::bad_variant_access here until it gets its own branch.
std::unique_ptr<AcDbEntity> EntityOf(const Shape& shape) {
    if (const auto* line = std::get_if<LineShape>(&shape))
        return std::make_unique<AcDbLine>(OnPlane(line->from), OnPlane(line->to));
    const auto& circle = std::get<CircleShape>(shape);
    return std::make_unique<AcDbCircle>(OnPlane(circle.centre), AcGeVector3d::kZAxis,
                                        circle.radius);
}

// Both id lists must run in the order of the block's own lists, because the properties name what
// they move by index. In ProfileSupport the post is shape 0, so the first height moves shape 1. An
// index past the end throws std::out_of_range from at().
Acad::ErrorStatus SetProperties(AcDbBlockTableRecord& record, const TemplateBlock& block,
                                const std::vector<AcDbObjectId>& shapes,
                                const std::vector<AcDbObjectId>& attributes) {
    std::vector<platform::db::DynamicPropertyDefinition> properties;
    for (const DynamicSize& size : block.sizes) {
        platform::db::DynamicPropertyDefinition property{size.name,
                                                         AcDbEvalVariant(size.defaultValue)};
        for (const int index : size.movedShapes)
            property.movedEntities.push_back(shapes.at(static_cast<std::size_t>(index)));
        for (const int index : size.movedAttributes)
            property.movedEntities.push_back(attributes.at(static_cast<std::size_t>(index)));
        property.direction = AcGeVector3d(size.direction.x, size.direction.y, 0.0);
        properties.push_back(std::move(property));
    }
    for (const DynamicChoice& choice : block.choices) {
        // The first value serves as the default, so a choice must list at least one: front() on an
        // empty list is undefined.
        platform::db::DynamicPropertyDefinition property{choice.name,
                                                         AcDbEvalVariant(choice.values.front())};
        for (const wchar_t* value : choice.values) property.allowedValues.emplace_back(value);
        properties.push_back(std::move(property));
    }
    return platform::db::SetDynamicProperties(record, properties);
}

Acad::ErrorStatus AddBlock(AcDbDatabase& database, const TemplateBlock& block) {
    AcDbObjectPointer<AcDbBlockTable> table(database.blockTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectPointer<AcDbBlockTableRecord> record;
    record.create();
    if (const Acad::ErrorStatus es = record->setName(block.name); es != Acad::eOk) return es;
    AcDbObjectId id;
    // The record joins the table before its contents, so the entities appended below go into a
    // record that already belongs to the database and get their ids there.
    if (const Acad::ErrorStatus es = table->add(id, record.object()); es != Acad::eOk) return es;
    std::vector<AcDbObjectId> shapes;
    for (const Shape& shape : block.shapes) {
        // Ownership passes from the unique_ptr to the object pointer, which closes the entity once
        // it is in the database and deletes it if the append was refused.
        AcDbEntity* made = EntityOf(shape).release();
        AcDbObjectPointer<AcDbEntity> entity;
        entity.acquire(made);
        AcDbObjectId shapeId;
        if (const Acad::ErrorStatus es = record->appendAcDbEntity(shapeId, entity.object());
            es != Acad::eOk)
            return es;
        shapes.push_back(shapeId);
    }
    std::vector<AcDbObjectId> attributes;
    for (const AttributeShape& attribute : block.attributes) {
        // Tag and position come from the data; the default text is empty and the prompt is the
        // same for all tags.
        auto* made =
            new AcDbAttributeDefinition(OnPlane(attribute.at), L"", attribute.tag, L"Введите");
        made->setHeight(2.5);
        AcDbObjectPointer<AcDbAttributeDefinition> definition;
        definition.acquire(made);
        AcDbObjectId attributeId;
        if (const Acad::ErrorStatus es = record->appendAcDbEntity(attributeId, definition.object());
            es != Acad::eOk)
            return es;
        attributes.push_back(attributeId);
    }
    // Runs after both loops, since a property may move shapes and attributes alike and needs their
    // ids. A block with neither sizes nor choices stays an ordinary one.
    if (!block.sizes.empty() || !block.choices.empty())
        if (const Acad::ErrorStatus es = SetProperties(*record, block, shapes, attributes);
            es != Acad::eOk)
            return es;
    AcArray<Adesk::UInt8> icon;
    for (const std::uint8_t byte : PreviewIcon(block.shapes)) icon.append(byte);
    return record->setPreviewIcon(icon);
}

// Sets just the name, text height and decimals; the other dimension variables stay as the new
// record has them.
Acad::ErrorStatus AddDimStyle(AcDbDatabase& database, const TemplateDimStyle& style) {
    AcDbObjectPointer<AcDbDimStyleTable> table(database.dimStyleTableId(), AcDb::kForWrite);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectPointer<AcDbDimStyleTableRecord> record;
    record.create();
    record->setName(style.name);
    record->setDimtxt(style.textHeight);
    record->setDimdec(style.decimals);
    return table->add(record.object());
}

}  // namespace

Acad::ErrorStatus WriteTemplateDrawing(const TemplateDrawing& drawing,
                                       const std::filesystem::path& dataFolder) {
    AcDbDatabase database;
    for (const TemplateBlock& block : drawing.blocks)
        if (const Acad::ErrorStatus es = AddBlock(database, block); es != Acad::eOk) return es;
    for (const TemplateDimStyle& style : drawing.dimStyles)
        if (const Acad::ErrorStatus es = AddDimStyle(database, style); es != Acad::eOk) return es;
    return SaveInDataFolder(database, dataFolder, drawing.file);
}

Acad::ErrorStatus SaveInDataFolder(AcDbDatabase& database, const std::filesystem::path& dataFolder,
                                   const wchar_t* file) {
    // `file` has to be relative, as operator/ would drop the data folder before an absolute path.
    const std::filesystem::path path = dataFolder / platform::WideToUtf8(file);
    std::error_code made;
    // The error code is tested and not the result, which is also false when the folders already
    // exist.
    std::filesystem::create_directories(path.parent_path(), made);
    if (made) return Acad::eFileAccessErr;
    return database.saveAs(platform::Utf8ToWide(path.string()).c_str());
}

}  // namespace wl::datafolder
