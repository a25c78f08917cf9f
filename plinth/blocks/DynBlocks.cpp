#include "plinth/blocks/DynBlocks.h"

#include <memory>
#include <optional>

#include "platform/db/dynblocks/DynBlockReference.h"
#include "platform/db/entities/BlockReference.h"
#include "platform/db/objects/ObjectPointer.h"

namespace cmnDynBlockFuncs {
namespace {

// How each value type travels in a property's variant.
template <class T>
struct Variant;

template <>
struct Variant<CString> {
    static constexpr short kType = RTSTR;
    static AcDbEvalVariant make(const CString& value) { return AcDbEvalVariant(value.GetString()); }
    static CString read(const AcDbEvalVariant& v) { return CString(v.resval.rstring); }
};

template <>
struct Variant<double> {
    static constexpr short kType = RTREAL;
    static AcDbEvalVariant make(double value) { return AcDbEvalVariant(value); }
    static double read(const AcDbEvalVariant& v) { return v.resval.rreal; }
};

template <>
struct Variant<int> {
    static constexpr short kType = RTLONG;
    static AcDbEvalVariant make(int value) { return AcDbEvalVariant(static_cast<long>(value)); }
    static int read(const AcDbEvalVariant& v) { return v.resval.rlong; }
};

template <>
struct Variant<AcGePoint2d> {
    static constexpr short kType = RTPOINT;
    static AcDbEvalVariant make(const AcGePoint2d& value) { return AcDbEvalVariant(value); }
    static AcGePoint2d read(const AcDbEvalVariant& v) {
        return {v.resval.rpoint[0], v.resval.rpoint[1]};
    }
};

template <>
struct Variant<AcGePoint3d> {
    static constexpr short kType = RT3DPOINT;
    static AcDbEvalVariant make(const AcGePoint3d& value) { return AcDbEvalVariant(value); }
    static AcGePoint3d read(const AcDbEvalVariant& v) {
        return {v.resval.rpoint[0], v.resval.rpoint[1], v.resval.rpoint[2]};
    }
};

// The first property of the reference with exactly that name.
std::optional<AcDbDynBlockReferenceProperty> FindProperty(const AcDbObjectId& blockRefId,
                                                          const CString& name) {
    const AcDbDynBlockReference reference(blockRefId);
    if (!reference.isDynamicBlock()) return std::nullopt;
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i) {
        if (name.Compare(properties[i].propertyName()) == 0) return properties[i];
    }
    return std::nullopt;
}

template <class T>
bool SetTyped(const AcDbObjectId& blockRefId, const CString& name, const T& value) {
    std::optional<AcDbDynBlockReferenceProperty> property = FindProperty(blockRefId, name);
    if (!property) return false;
    if constexpr (std::is_same_v<T, double>) {
        if (property->readOnly()) return false;
    }
    return property->setValue(Variant<T>::make(value)) == Acad::eOk;
}

template <class T>
bool GetTyped(const AcDbObjectId& blockRefId, const CString& name, T& value) {
    const std::optional<AcDbDynBlockReferenceProperty> property = FindProperty(blockRefId, name);
    AcDbEvalVariant typed;
    if (!property || !platform::db::ConvertVariant(property->value(), Variant<T>::kType, typed))
        return false;
    value = Variant<T>::read(typed);
    return true;
}

// The model-space references among the record's own that show the named dynamic block.
void CollectReferences(AcDbObjectId recordId, AcDbObjectId blockId, AcDbObjectId modelSpace,
                       AcArray<AcDbObjectId>& ids) {
    AcDbObjectPointer<AcDbBlockTableRecord> record(recordId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk) return;
    AcDbObjectIdArray references;
    if (record->getBlockReferenceIds(references, true, false) != Acad::eOk) return;
    for (int i = 0; i < references.length(); ++i) {
        const AcDbDynBlockReference dynamic(references[i]);
        if (!dynamic.isDynamicBlock() || dynamic.dynamicBlockTableRecord() != blockId) continue;
        AcDbObjectPointer<AcDbEntity> reference(references[i], AcDb::kForRead);
        if (reference.openStatus() == Acad::eOk && reference->blockId() == modelSpace)
            ids.append(references[i]);
    }
}

}  // namespace

bool CheckIsDynBlock(const AcDbObjectId& blockRefId) {
    return AcDbDynBlockReference(blockRefId).isDynamicBlock();
}

bool GetPropertyList(const AcDbObjectId& blockRefId, std::vector<CString>& names) {
    const AcDbDynBlockReference reference(blockRefId);
    if (!reference.isDynamicBlock()) return false;
    AcDbDynBlockReferencePropertyArray properties;
    reference.getBlockProperties(properties);
    for (int i = 0; i < properties.length(); ++i)
        names.emplace_back(properties[i].propertyName().kwszPtr());
    return true;
}

bool SetValue(const AcDbObjectId& blockRefId, const CString& name, const CString& value) {
    return SetTyped(blockRefId, name, value);
}
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, double value) {
    return SetTyped(blockRefId, name, value);
}
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, int value) {
    return SetTyped(blockRefId, name, value);
}
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, const AcGePoint2d& value) {
    return SetTyped(blockRefId, name, value);
}
bool SetValue(const AcDbObjectId& blockRefId, const CString& name, const AcGePoint3d& value) {
    return SetTyped(blockRefId, name, value);
}

bool GetValue(const AcDbObjectId& blockRefId, const CString& name, CString& value) {
    return GetTyped(blockRefId, name, value);
}
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, double& value) {
    return GetTyped(blockRefId, name, value);
}
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, int& value) {
    return GetTyped(blockRefId, name, value);
}
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, AcGePoint2d& value) {
    return GetTyped(blockRefId, name, value);
}
bool GetValue(const AcDbObjectId& blockRefId, const CString& name, AcGePoint3d& value) {
    return GetTyped(blockRefId, name, value);
}

bool GetAllDynRefByBlockName(const CString& blockName, AcArray<AcDbObjectId>& ids,
                             AcDbDatabase* database) {
    if (database == nullptr) database = acdbHostApplicationServices()->workingDatabase();
    ids.setLogicalLength(0);
    if (database == nullptr) return false;
    AcDbObjectPointer<AcDbBlockTable> table(database->blockTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return false;
    AcDbObjectId modelSpace;
    AcDbObjectId blockId;
    if (table->getAt(L"*MODEL_SPACE", modelSpace) != Acad::eOk ||
        table->getAt(blockName, blockId) != Acad::eOk)
        return false;
    AcDbBlockTableIterator* raw = nullptr;
    if (table->newIterator(raw) != Acad::eOk) return false;
    const std::unique_ptr<AcDbBlockTableIterator> walk(raw);
    for (; !walk->done(); walk->step()) {
        AcDbObjectId recordId;
        if (walk->getRecordId(recordId) == Acad::eOk)
            CollectReferences(recordId, blockId, modelSpace, ids);
    }
    return true;
}

bool GetAllDynRefByBlockName(const std::vector<CString>& blockNames, AcArray<AcDbObjectId>& ids,
                             AcDbDatabase* database) {
    for (const CString& name : blockNames) {
        AcArray<AcDbObjectId> found;
        if (!GetAllDynRefByBlockName(name, found, database)) continue;
        for (int i = 0; i < found.length(); ++i) ids.append(found[i]);
    }
    return true;
}

bool GetParentBlock(const AcDbObjectId& blockRefId, AcDbObjectId& blockId) {
    if (CheckIsDynBlock(blockRefId)) {
        blockId = AcDbDynBlockReference(blockRefId).dynamicBlockTableRecord();
        return true;
    }
    AcDbObjectPointer<AcDbEntity> entity(blockRefId, AcDb::kForRead);
    if (entity.openStatus() != Acad::eOk) return false;
    const auto* reference = AcDbBlockReference::cast(entity.object());
    if (reference == nullptr) return false;
    blockId = reference->blockTableRecord();
    return true;
}

}  // namespace cmnDynBlockFuncs
