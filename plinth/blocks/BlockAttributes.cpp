/*
 * Finds, reads, writes, adds, erases and shifts the attributes of an AutoCAD block reference,
 * which are looked up by tag. Reading and writing go through GetBlockRefAttribute, which leaves
 * the match open in the caller's AcDbObjectPointer; the attribute closes when that holder goes.
 * New attributes are made from the definitions in the reference's block, or bare with just a tag,
 * and AppendNew settles who owns them. A null reference is refused by each public function, with
 * false where there is a result.
 */
#include "plinth/blocks/BlockAttributes.h"

#include <memory>

#include "platform/db/entities/AttributeDefinition.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/ed/CommandLine.h"

namespace cmnAcadDB {
namespace {

using Iterator = std::unique_ptr<AcDbObjectIterator>;

// The comparison is case-sensitive, so "Name" does not match "NAME". A null or empty stored tag
// matches nothing, not even an empty tag.
bool SameTag(const ACHAR* stored, const CString& tag) {
    return stored != nullptr && *stored != L'\0' && tag.Compare(stored) == 0;
}

void PrintMissing(const CString& tag) {
    acutPrintf(L"\nВ шаблоне БЛОКА не найден АТРИБУТ \"%s\"", tag.GetString());
}

// The reference's attribute of that id, held open in the mode.
Acad::ErrorStatus OpenAttribute(AcDbObjectPointer<AcDbAttribute>& attribute,
                                AcDbBlockReference& reference, AcDbObjectId id,
                                AcDb::OpenMode mode) {
    AcDbAttribute* opened = nullptr;
    const Acad::ErrorStatus es = reference.openAttribute(opened, id, mode);
    // The holder takes over the opened pointer and will close it. When opening fails, it is left
    // as it was.
    if (es == Acad::eOk) attribute.acquire(opened);
    return es;
}

// Gives the reference a new attribute. One in a drawing stays held open; a reference outside
// a drawing owns it from then on, and the holder lets it go.
Acad::ErrorStatus AppendNew(AcDbBlockReference& reference,
                            AcDbObjectPointer<AcDbAttribute>& attribute) {
    const Acad::ErrorStatus es = reference.appendAttribute(attribute);
    AcDbAttribute* owned = nullptr;
    // A null id after a successful append means the reference is outside a drawing. Without the
    // release, the holder would dispose of an object the reference now owns. The caller then has
    // an empty holder despite eOk; after a failure the holder keeps the attribute and disposes of
    // it.
    if (es == Acad::eOk && attribute->objectId().isNull()) attribute.release(owned);
    return es;
}

// Whether the reference has an attribute of that tag, without opening it.
bool HasAttribute(const AcDbBlockReference& reference, const ACHAR* tag) {
    const Iterator walk(reference.attributeIterator());
    for (walk->start(); !walk->done(); walk->step()) {
        // The cast gives null for anything that is not an attribute, and such entries are passed
        // over.
        const auto* attribute = AcDbAttribute::cast(walk->entity());
        if (attribute != nullptr && SameTag(attribute->tagConst(), tag)) return true;
    }
    return false;
}

// Calls `visit` with every attribute definition of the reference's block, open for read,
// until it returns false; false when the block or an entity of it cannot be read.
template <class Visit>
bool ForEachDefinition(const AcDbBlockReference& reference, Visit visit) {
    AcDbObjectPointer<AcDbBlockTableRecord> block(reference.blockTableRecord(), AcDb::kForRead);
    if (block.openStatus() != Acad::eOk) return false;
    AcDbBlockTableRecordIterator* raw = nullptr;
    if (block->newIterator(raw) != Acad::eOk) return false;
    const std::unique_ptr<AcDbBlockTableRecordIterator> walk(raw);
    for (; !walk->done(); walk->step()) {
        AcDbObjectId id;
        if (walk->getEntityId(id) != Acad::eOk) return false;
        AcDbObjectPointer<AcDbAttributeDefinition> definition(id, AcDb::kForRead);
        // Lines, circles and other entities fail to open as attribute definitions; they are
        // skipped and do not make the result false.
        if (definition.openStatus() != Acad::eOk) continue;
        // A stop asked for by the visitor still ends in true, so callers keep their own flag for
        // what happened inside it.
        if (!visit(*definition.object())) break;
    }
    return true;
}

}  // namespace

// Walks the attributes in order and keeps the first match open in the holder. When nothing
// matches, the holder is empty; with a null reference it is not touched.
bool GetBlockRefAttribute(AcDbObjectPointer<AcDbAttribute>& attribute,
                          AcDbBlockReference* reference, const CString& tag, AcDb::OpenMode mode) {
    if (reference == nullptr) return false;
    const Iterator walk(reference->attributeIterator());
    if (walk == nullptr) return false;
    // Lets go of whatever the caller still held, since an attribute already open could refuse to
    // be opened again in the walk.
    attribute.close();
    for (walk->start(); !walk->done(); walk->step()) {
        // An attribute that cannot be opened in this mode is passed over, so a matching one
        // already in use elsewhere counts as not found.
        if (OpenAttribute(attribute, *reference, walk->objectId(), mode) != Acad::eOk) continue;
        if (SameTag(attribute->tagConst(), tag)) return true;
        attribute.close();
    }
    return false;
}

// On a miss the text is emptied and a message printed, unlike LoadAttribute, which stays silent
// and leaves its outputs alone.
bool GetAttributeText(AcDbBlockReference* reference, const CString& tag, CString& text) {
    AcDbObjectPointer<AcDbAttribute> attribute;
    if (GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead)) {
        text = attribute->textStringConst();
        return true;
    }
    PrintMissing(tag);
    text.Empty();
    return false;
}

// The result tells whether the tag was found and opened for write.
bool SetAttributeText(AcDbBlockReference* reference, const CString& tag, const CString& text) {
    AcDbObjectPointer<AcDbAttribute> attribute;
    if (!GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite)) {
        PrintMissing(tag);
        return false;
    }
    attribute->setTextString(text);
    return true;
}

bool UpdateAttribute(AcDbBlockReference* reference, const CString& tag, const CString& text,
                     bool visible) {
    AcDbObjectPointer<AcDbAttribute> attribute;
    if (!GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite)) {
        // Fills in every attribute the block defines and the reference lacks, not just this tag.
        // They stay even if the second search fails because the block has no such definition.
        if (!AddAttributesToBlockRef(reference)) return false;
        if (!GetBlockRefAttribute(attribute, reference, tag, AcDb::kForWrite)) {
            acutPrintf(L"\nВ шаблоне БЛОКА не найден АТРИБУТ %s", tag.GetString());
            return false;
        }
    }
    attribute->setInvisible(!visible);
    return attribute->setTextString(text) == Acad::eOk;
}

bool LoadAttribute(AcDbBlockReference* reference, const CString& tag, CString& text,
                   bool& visible) {
    AcDbObjectPointer<AcDbAttribute> attribute;
    if (!GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead)) return false;
    // A multiline attribute keeps its text in an MText, whose contents include format codes such
    // as \P for a new paragraph. Both branches return an allocated string that has to be freed
    // here.
    ACHAR* copy = attribute->isMTextAttribute() ? attribute->getMTextAttributeConst()->contents()
                                                : attribute->textString();
    // The CString takes its own copy, so this must come before the string is freed.
    text = copy;
    acutDelString(copy);
    visible = !attribute->isInvisible();
    return true;
}

bool AddAttributesToBlockRef(AcDbBlockReference*& reference) {
    if (reference == nullptr) return false;
    const AcGeMatrix3d transform = reference->blockTransform();
    bool filled = true;
    const bool walked =
        ForEachDefinition(*reference, [&](const AcDbAttributeDefinition& definition) {
            // A tag the reference has already keeps its one attribute.
            if (HasAttribute(*reference, definition.tagConst())) return true;
            AcDbObjectPointer<AcDbAttribute> attribute;
            attribute.create();
            if (attribute->setAttributeFromBlock(&definition, transform) != Acad::eOk) {
                // Returning false alone would look like an ordinary stop, as the walk still
                // reports true; the flag carries the failure out.
                filled = false;
                return false;
            }
            AppendNew(*reference, attribute);
            return true;
        });
    return walked && filled;
}

// Adds an attribute from the first definition with the tag, without asking whether the reference
// has one already. On success it is left open in the holder, except for a reference outside a
// drawing, where the holder comes back empty.
bool AddAttributeByDefinition(AcDbObjectPointer<AcDbAttribute>& attribute,
                              AcDbBlockReference* reference, const CString& tag) {
    attribute.close();
    if (reference == nullptr || tag.IsEmpty()) return false;
    bool added = false;
    const bool walked =
        ForEachDefinition(*reference, [&](const AcDbAttributeDefinition& definition) {
            if (!SameTag(definition.tagConst(), tag)) return true;
            attribute.create();
            added = attribute->setAttributeFromBlock(&definition, reference->blockTransform()) ==
                        Acad::eOk &&
                    AppendNew(*reference, attribute) == Acad::eOk;
            // Drops the half-made attribute, so a failed call hands back an empty holder.
            if (!added) attribute.close();
            return false;
        });
    return walked && added;
}

// Needs no definition in the block: the new attribute gets its tag and otherwise keeps its
// constructor's defaults. A tag already present counts as success.
bool AddAttributeToBlockRef(AcDbBlockReference*& reference, const CString& tag) {
    if (reference == nullptr) return false;
    AcDbObjectPointer<AcDbAttribute> attribute;
    if (GetBlockRefAttribute(attribute, reference, tag, AcDb::kForRead)) return true;
    attribute.create();
    attribute->setTag(tag);
    return AppendNew(*reference, attribute) == Acad::eOk;
}

void EraseAllAttributesFromBlockRef(AcDbBlockReference* reference) {
    if (reference == nullptr) return;
    const Iterator walk(reference->attributeIterator());
    for (walk->start(); !walk->done(); walk->step()) {
        AcDbObjectPointer<AcDbAttribute> attribute;
        if (OpenAttribute(attribute, *reference, walk->objectId(), AcDb::kForWrite) == Acad::eOk)
            attribute->erase();
    }
}

void CopyAllAttributesFromNotResidentToResidentBlockRef(AcDbBlockReference* resident,
                                                        AcDbBlockReference* notResident) {
    if (resident == nullptr || notResident == nullptr) return;
    // Erasing comes first, because AddAttributesToBlockRef skips tags that are present and the old
    // attributes would otherwise survive. With A and B defined in the block and B and C in the
    // source, B receives the source's text, A stays as its definition made it, and C is dropped.
    EraseAllAttributesFromBlockRef(resident);
    AddAttributesToBlockRef(resident);
    const Iterator targets(resident->attributeIterator());
    const Iterator sources(notResident->attributeIterator());
    for (targets->start(); !targets->done(); targets->step()) {
        AcDbObjectPointer<AcDbAttribute> target;
        if (OpenAttribute(target, *resident, targets->objectId(), AcDb::kForWrite) != Acad::eOk)
            continue;
        // The source walk restarts for every target. It does not stop at a match, so if the source
        // repeats a tag, the last text wins.
        for (sources->start(); !sources->done(); sources->step()) {
            const auto* source = AcDbAttribute::cast(sources->entity());
            if (source != nullptr && CString(source->tagConst()).Compare(target->tagConst()) == 0)
                target->setTextString(source->textStringConst());
        }
    }
}

void updateBlockRefAttributes(AcGePoint3d point, AcDbBlockReference* reference) {
    if (reference == nullptr) return;
    AcGeMatrix3d move;
    // A pure shift by the distance from the point to the reference's position; the axes stay unit,
    // so nothing turns or scales. Point (10,0,0) and position (15,2,0) give an origin of (5,2,0).
    move.setCoordSystem(AcGePoint3d::kOrigin + (reference->position() - point),
                        AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    const Iterator walk(reference->attributeIterator());
    for (walk->start(); !walk->done(); walk->step()) {
        AcDbObjectPointer<AcDbAttribute> attribute;
        if (OpenAttribute(attribute, *reference, walk->objectId(), AcDb::kForWrite) == Acad::eOk)
            attribute->setAttributeFromBlock(move);
    }
}

}  // namespace cmnAcadDB
