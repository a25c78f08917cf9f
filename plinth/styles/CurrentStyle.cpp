// The drawer's current style, its set-up per drawing mode, and stamping entities with it.

#include <memory>

#include "platform/db/database/HostServices.h"
#include "platform/db/database/LinetypeFile.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/BlockTable.h"
#include "platform/db/tables/HeldOpening.h"
#include "platform/db/tables/LayerTable.h"
#include "platform/db/tables/LinetypeTable.h"
#include "platform/ed/SystemVariables.h"
#include "plinth/common/SystemVariables.h"
#include "plinth/styles/CurrentStyleDrawer.h"
#include "plinth/styles/DrawingBoundId.h"

namespace cmnAcadDraw {
namespace {

struct DrawerState {
    bool initialised = false;
    DrawingMode mode = DrawStyle::kGeometryMode;
    Adesk::UInt16 colorIndex = 0;
    DrawingBoundId linetype;
    double linetypeScale = 1.0;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
    DrawingBoundId layer;
};

DrawerState& State() {
    static DrawerState state;
    return state;
}

// The style's ids as of the working drawing. Ids of another drawing are dropped, and the
// drawer is then set up afresh at its next drawing.
AcDbObjectId CurrentId(DrawingBoundId& id) {
    const AcDbObjectId current = id.get();
    if (id.takeDropped()) State().initialised = false;
    return current;
}

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

AcDbObjectId FindContinuous(AcDbDatabase* database) {
    AcDbObjectPointer<AcDbLinetypeTable> table(database->linetypeTableId(), AcDb::kForRead);
    AcDbObjectId id;
    if (table.openStatus() != Acad::eOk || table->getAt(L"Continuous", id) != Acad::eOk)
        id.setNull();
    return id;
}

Acad::ErrorStatus MakeLayer(AcDbLayerTable* table, const wchar_t* name, const CString& linetypeName,
                            int colorIndex, AcDb::LineWeight weight, bool isPlottable,
                            bool isHidden, bool isLocked, bool isOff, bool isFrozen,
                            const AcCmTransparency& transparency, AcDbObjectId& id) {
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    if (const Acad::ErrorStatus es = layer->setName(name); es != Acad::eOk) return es;
    AcDbObjectId linetypeId;
    {
        AcDbObjectPointer<AcDbLinetypeTable> linetypes(table->database()->linetypeTableId(),
                                                       AcDb::kForRead);
        if (linetypes.openStatus() != Acad::eOk) return linetypes.openStatus();
        if (const Acad::ErrorStatus es = linetypes->getAt(linetypeName, linetypeId);
            es != Acad::eOk)
            return es;
    }
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    layer->setLinetypeObjectId(linetypeId);
    layer->setColor(color);
    layer->setIsPlottable(isPlottable);
    layer->setIsHidden(isHidden);
    layer->setIsLocked(isLocked);
    layer->setIsFrozen(isFrozen);
    layer->setIsOff(isOff);
    layer->setLineWeight(weight);
    layer->setTransparency(transparency);
    if (const Acad::ErrorStatus es = table->upgradeOpen(); es != Acad::eOk) return es;
    return platform::db::AddNewRecord(*table, std::move(layer), id);
}

Acad::ErrorStatus Answer(int result) { return result == RTNORM ? Acad::eOk : Acad::eInvalidInput; }

}  // namespace

bool IsInitDrawer() { return State().initialised; }

void SetDrawingMode(DrawingMode mode) { State().mode = mode; }

DrawingMode GetDrawingMode() {
    DrawerState& state = State();
    if (!state.initialised) {
        state.mode = GetDefDrawingMode();
        state.initialised = true;
    }
    return state.mode;
}

DrawingMode GetDefDrawingMode() { return DrawStyle::kGeometryMode; }

Acad::ErrorStatus InitDrawer(DrawingMode mode) {
    switch (mode) {
        case DrawStyle::kGeometryMode:
            return InitGeometryMode();
        case DrawStyle::k2DGraphicsMode:
            return Init2DGraphicsMode();
        case DrawStyle::k3DGraphicsMode:
            return Init3DGraphicsMode();
        case DrawStyle::kAnnotationMode:
            return InitAnnotatoinMode();
    }
    return Acad::eInvalidInput;
}

Acad::ErrorStatus InitGeometryMode() {
    AcDbDatabase* database = WorkingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    DrawerState& state = State();
    state.colorIndex = DrawStyle::kByLayer;
    state.linetype.set(FindContinuous(database));
    state.linetypeScale = 0.0;
    state.lineWeight = AcDb::kLnWtByLwDefault;
    return SetCurLayer(kGeometryTestLayer, L"Continuous", DrawStyle::kWhite, AcDb::kLnWtByLwDefault,
                       true, false, false, false, false,
                       AcCmTransparency(static_cast<Adesk::UInt8>(255)));
}

Acad::ErrorStatus Init2DGraphicsMode() { return Acad::eOk; }
Acad::ErrorStatus Init3DGraphicsMode() { return Acad::eOk; }
Acad::ErrorStatus InitAnnotatoinMode() { return Acad::eOk; }

Adesk::UInt16 GetCurColorIndex() { return State().colorIndex; }
void SetCurColorIndex(Adesk::UInt16 colorIndex) { State().colorIndex = colorIndex; }
void SetCurColorIndex(SimpleColor color) { State().colorIndex = color; }

AcDbObjectId GetCurLinetype() { return CurrentId(State().linetype); }

Acad::ErrorStatus SetCurLinetype(const AcDbObjectId& linetypeId) {
    State().linetype.set(linetypeId);
    return Acad::eOk;
}

Acad::ErrorStatus SetCurLinetype(const CString& linetypeName, const wchar_t* linetypeFile) {
    if (linetypeName.IsEmpty()) return kEmptyLinetypeName;
    AcDbDatabase* database = WorkingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    if (linetypeFile != nullptr) {
        // A line type that is loaded already is fine.
        const Acad::ErrorStatus es = acdbLoadLineTypeFile(linetypeName, linetypeFile, database);
        if (es == Acad::eFileNotFound || es == Acad::eUndefinedLineType ||
            es == Acad::eBadLinetypeName)
            return es;
    }
    AcDbObjectPointer<AcDbLinetypeTable> table(database->linetypeTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectId id;
    if (const Acad::ErrorStatus es = table->getAt(linetypeName, id); es != Acad::eOk) return es;
    State().linetype.set(id);
    return Acad::eOk;
}

double GetCurLinetypeScale() { return State().linetypeScale; }
void SetCurLinetypeScale(double scale) { State().linetypeScale = scale; }
AcDb::LineWeight GetCurLineWeight() { return State().lineWeight; }
void SetCurLineWeight(AcDb::LineWeight weight) { State().lineWeight = weight; }

AcDbObjectId GetCurLayer() { return CurrentId(State().layer); }

Acad::ErrorStatus SetCurLayer(const AcDbObjectId& layerId) {
    State().layer.set(layerId);
    return Acad::eOk;
}

Acad::ErrorStatus SetCurLayer(const wchar_t* layerName, const CString& linetypeName, int colorIndex,
                              AcDb::LineWeight weight, bool isPlottable, bool isHidden,
                              bool isLocked, bool isOff, bool isFrozen,
                              const AcCmTransparency& transparency) {
    AcDbDatabase* database = WorkingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    if (layerName == nullptr) return Acad::eInvalidInput;
    AcDbObjectPointer<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectId id;
    if (table->getAt(layerName, id) != Acad::eOk) {
        if (const Acad::ErrorStatus es =
                MakeLayer(table.object(), layerName, linetypeName, colorIndex, weight, isPlottable,
                          isHidden, isLocked, isOff, isFrozen, transparency, id);
            es != Acad::eOk)
            return es;
    }
    State().layer.set(id);
    return Acad::eOk;
}

Acad::ErrorStatus SetPDMODE(PointDrawMode mode) {
    resbuf value = cmnAcadDB::InitResBuf();
    value.restype = RTSHORT;
    value.resval.rint = mode;
    return Answer(acedSetVar(L"PDMODE", &value));
}

Acad::ErrorStatus GetPDMODE(PointDrawMode& mode) {
    resbuf value = cmnAcadDB::InitResBuf();
    if (acedGetVar(L"PDMODE", &value) != RTNORM) return Acad::eInvalidInput;
    mode = static_cast<PointDrawMode>(value.resval.rint);
    return Acad::eOk;
}

Acad::ErrorStatus SetPDSIZE(double size) {
    resbuf value = cmnAcadDB::InitResBuf();
    value.restype = RTREAL;
    value.resval.rreal = size;
    return Answer(acedSetVar(L"PDSIZE", &value));
}

Acad::ErrorStatus GetPDSIZE(double& size) {
    resbuf value = cmnAcadDB::InitResBuf();
    if (acedGetVar(L"PDSIZE", &value) != RTNORM) return Acad::eInvalidInput;
    size = value.resval.rreal;
    return Acad::eOk;
}

Acad::ErrorStatus ApplyCurColor(AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    return entity->setColorIndex(State().colorIndex, true);
}

Acad::ErrorStatus ApplyCurLinetype(AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    const AcDbObjectId linetype = GetCurLinetype();
    if (linetype.isNull()) return Acad::eOk;
    return entity->setLinetype(linetype, true);
}

Acad::ErrorStatus ApplyCurLinetypeScale(AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    // The geometry mode's scale of 0 is no scale an entity may have: the entity keeps its
    // own (1), as it would otherwise refuse every drawing.
    if (State().linetypeScale <= 0.0) return Acad::eOk;
    return entity->setLinetypeScale(State().linetypeScale, true);
}

Acad::ErrorStatus ApplyCurLineWeight(AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    return entity->setLineWeight(State().lineWeight, true);
}

Acad::ErrorStatus ApplyCurLayer(AcDbEntity* entity) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    return entity->setLayer(GetCurLayer(), true, false);
}

Acad::ErrorStatus ApplyEntityCommonProperties(AcDbEntity* entity) {
    for (auto apply : {&ApplyCurColor, &ApplyCurLinetype, &ApplyCurLinetypeScale,
                       &ApplyCurLineWeight, &ApplyCurLayer})
        if (const Acad::ErrorStatus es = apply(entity); es != Acad::eOk) return es;
    return Acad::eOk;
}

Acad::ErrorStatus AddToCurrentSpace(AcDbEntity* entity, AcDbObjectId& id) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    AcDbDatabase* database = WorkingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbBlockTableRecord> space(database->currentSpaceId(), AcDb::kForWrite);
    if (space.openStatus() != Acad::eOk) return space.openStatus();
    if (const Acad::ErrorStatus es = space->appendAcDbEntity(id, entity); es != Acad::eOk)
        return es;
    // Appended, the entity the caller handed over open is closed.
    AcDbEntityPointer appended;
    appended.acquire(entity);
    return Acad::eOk;
}

Acad::ErrorStatus EnsureDrawerInitialised() {
    // Ids left from another drawing are dropped first, so the set-up runs in this one.
    GetCurLinetype();
    GetCurLayer();
    if (IsInitDrawer()) return Acad::eOk;
    return InitDrawer(GetDrawingMode());
}

Acad::ErrorStatus DrawEntity(AcDbEntity* entity, AcDbObjectId& id) {
    if (entity == nullptr) return Acad::eNullObjectPointer;
    if (const Acad::ErrorStatus es = EnsureDrawerInitialised(); es != Acad::eOk) return es;
    if (const Acad::ErrorStatus es = ApplyEntityCommonProperties(entity); es != Acad::eOk)
        return es;
    return AddToCurrentSpace(entity, id);
}

Acad::ErrorStatus DrawLine(AcDbLine* line, AcDbObjectId& id) { return DrawEntity(line, id); }
Acad::ErrorStatus DrawXLine(AcDbXline* xline, AcDbObjectId& id) { return DrawEntity(xline, id); }
Acad::ErrorStatus DrawRay(AcDbRay* ray, AcDbObjectId& id) { return DrawEntity(ray, id); }
Acad::ErrorStatus DrawCircle(AcDbCircle* circle, AcDbObjectId& id) {
    return DrawEntity(circle, id);
}
Acad::ErrorStatus DrawPointDB(AcDbPoint* point, AcDbObjectId& id) { return DrawEntity(point, id); }

}  // namespace cmnAcadDraw
