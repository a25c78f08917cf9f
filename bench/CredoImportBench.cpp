// The CREDO import of drawings of 1 000 and 10 000 objects, each a block inserted once with
// the three attributes of a sewer pipe and a line of one to four pieces laid end to end:
// VazizoVeruObjects of the loaded importer against a direct walk that reads the same blocks,
// references, attributes and vertices, knowing beforehand which tags make the object and
// that the pieces follow each other. Both sides' records are compared equal before any time
// is printed.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "ImporterRun.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Attribute.h"
#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/entities/Polyline.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"

namespace {

// Makes drawings whose content is known in advance and reads them back by the shortest route, as a
// measure for the importer. Drawing fills a database through AddObject and keeps it for later
// calls. DirectWalk first groups the references by block, then goes through the block table and
// makes one record for each block inserted exactly once. main hands the importer session, both
// functions and the two sizes to the shared comparison.
constexpr int kSizes[] = {1000, 10000};
constexpr const wchar_t* kTags[] = {L"Диаметр", L"Материал", L"Наименование"};

// The importer is loaded at the first call and stays loaded until the program ends.
kest::bench::ImporterRun& TheSession() {
    static kest::bench::ImporterRun session(KEST_BIN, L"CredoImport.dll");
    return session;
}

// A new entity of the owner in the pointer, closed when the pointer goes.
template <class Entity>
void Append(AcDbBlockTableRecord* owner, AcDbObjectPointer<Entity>& entity) {
    // The entity joins its owner before it has any properties; it stays open in the caller's
    // pointer, which fills it in afterwards.
    entity.create();
    owner->appendAcDbEntity(entity.object());
}

void AddObject(AcDbBlockTable* table, AcDbBlockTableRecord* space, int number) {
    AcDbObjectPointer<AcDbBlockTableRecord> block;
    block.create();
    block->setName((L"труба" + std::to_wstring(number)).c_str());
    AcDbObjectId blockId;
    // The block enters the table before anything is put into it, and this call yields the id that
    // the reference below needs.
    table->add(blockId, block.object());
    for (const wchar_t* tag : kTags) {
        AcDbObjectPointer<AcDbAttributeDefinition> definition;
        Append(block.object(), definition);
        definition->setTag(tag);
    }
    // Cycles through one to four pieces: object 0 has one, object 5 two and object 7 four.
    const int pieces = number % 4 + 1;
    for (int piece = 0; piece < pieces; ++piece) {
        AcDbObjectPointer<AcDbPolyline> polyline;
        Append(block.object(), polyline);
        // Each piece is a tent two units wide: piece 0 runs (0,0), (1,1), (2,0) and piece 1 starts
        // at (2,0) again. ReadPoints relies on this shared vertex.
        for (int vertex = 0; vertex < 3; ++vertex)
            polyline->addVertexAt(vertex, AcGePoint2d(piece * 2 + vertex, vertex % 2));
    }
    AcDbObjectPointer<AcDbBlockReference> reference;
    Append(space, reference);
    reference->setBlockTableRecord(blockId);
    // The shift and the turn make block coordinates differ from drawing coordinates, so a reader
    // that left out the block transform would give different points.
    reference->setPosition(AcGePoint3d(number, 0, 0));
    reference->setRotation(0.5);
    for (const wchar_t* tag : kTags) {
        AcDbObjectPointer<AcDbAttribute> attribute;
        attribute.create();
        attribute->setTag(tag);
        attribute->setTextString(L"сталь");
        reference->appendAttribute(attribute.object());
    }
}

// A drawing of `size` objects, made once.
AcDbDatabase* Drawing(int size) {
    static std::map<int, std::unique_ptr<AcDbDatabase>> drawings;
    // The first request for a size creates an empty slot, which is filled below; later requests
    // return the same database. The map keeps ownership, so the returned pointer stays good until
    // the program ends.
    std::unique_ptr<AcDbDatabase>& drawing = drawings[size];
    if (drawing) return drawing.get();
    drawing = std::make_unique<AcDbDatabase>();
    // Both records stay open for writing while all the objects are added and close on return,
    // before a reader opens them.
    AcDbObjectPointer<AcDbBlockTable> table(drawing->blockTableId(), AcDb::kForWrite);
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing->modelSpaceId(), AcDb::kForWrite);
    for (int number = 0; number < size; ++number) AddObject(table.object(), space.object(), number);
    return drawing.get();
}

// Every reference of model space by the block it inserts.
std::map<AcDbObjectId, std::vector<AcDbObjectId>> ReferencesByBlock(AcDbDatabase* drawing) {
    std::map<AcDbObjectId, std::vector<AcDbObjectId>> references;
    AcDbObjectPointer<AcDbBlockTableRecord> space(drawing->modelSpaceId(), AcDb::kForRead);
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbObjectPointer<AcDbBlockReference> reference(id, AcDb::kForRead);
        // Opening as a block reference fails for entities of other kinds, which are passed over.
        if (reference.openStatus() == Acad::eOk)
            references[reference->blockTableRecord()].push_back(id);
    }
    return references;
}

void ReadPoints(const AcDbBlockTableRecord* block, const AcGeMatrix3d& transform,
                TopoPoints& points) {
    for (const AcDbObjectId& id : block->entityIds()) {
        AcDbObjectPointer<AcDbPolyline> polyline(id, AcDb::kForRead);
        if (polyline.openStatus() != Acad::eOk) continue;
        // From the second piece on, vertex 0 repeats the last point already read and is skipped:
        // two pieces of three vertices give five points, four pieces give nine. The choice is made
        // once per polyline, before its first point is added.
        for (unsigned int i = points.empty() ? 0 : 1; i < polyline->numVerts(); ++i) {
            AcGePoint3d point;
            polyline->getPointAt(i, point);
            // transformBy changes the point in place and returns it, so the drawing coordinates
            // are what gets stored.
            points.push_back(point.transformBy(transform));
        }
    }
}

TopoObjectList DirectWalk(AcDbDatabase* drawing) {
    const std::map<AcDbObjectId, std::vector<AcDbObjectId>> references = ReferencesByBlock(drawing);
    TopoObjectList records;
    AcDbObjectPointer<AcDbBlockTable> table(drawing->blockTableId(), AcDb::kForRead);
    AcDbBlockTableIterator* made = nullptr;
    table->newIterator(made);
    // newIterator leaves the iterator to its caller, so it is put under a smart pointer that
    // deletes it.
    const std::unique_ptr<AcDbBlockTableIterator> blocks(made);
    for (; !blocks->done(); blocks->step()) {
        AcDbObjectId id;
        blocks->getRecordId(id);
        const auto inserts = references.find(id);
        // Leaves out blocks that no reference in model space inserts, model space itself among
        // them, and blocks inserted more than once. The record is added after this test, so no
        // empty one gets in.
        if (inserts == references.end() || inserts->second.size() != 1) continue;
        AcDbObjectPointer<AcDbBlockTableRecord> block(id, AcDb::kForRead);
        AcDbObjectPointer<AcDbBlockReference> reference(inserts->second.front(), AcDb::kForRead);
        TopoObject& record = records.emplace_back();
        for (const AcDbObjectId& attributeId : reference->attributeIds()) {
            AcDbObjectPointer<AcDbAttribute> attribute(attributeId, AcDb::kForRead);
            record.attributes[attribute->tagConst()] = attribute->textStringConst();
        }
        record.code = L"Tk_7";
        record.metricType = emtLine;
        ReadPoints(block.object(), reference->blockTransform(), record.points);
        // Room enough: a handle has 64 bits, at most 16 hexadecimal digits and the terminator.
        ACHAR handle[32];
        reference->objectId().handle().getIntoAsciiBuffer(handle, 32);
        record.handle = handle;
    }
    return records;
}

}  // namespace

int main(int argc, char** argv) {
    return kest::bench::CompareImportWithWalk(argc, argv, TheSession(), &Drawing, &DirectWalk,
                                              kSizes[0], kSizes[1], "CREDO import, one thread",
                                              "growth from 1 000 to 10 000");
}
