/*
 * Declares the layer record, which holds the display and plot properties of one layer, and the
 * table class that holds such records. Getters read the members directly, while setters return a
 * status because a change can be refused.
 */
#pragma once
// Layers.

#include "platform/db/data/Color.h"
#include "platform/db/tables/SymbolTable.h"
#include "platform/db/tables/imp/RecordFields.h"

class AcDbLayerTableRecord : public platform::db::FieldedRecord<AcDbLayerTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbLayerTableRecord);

public:
    // Starts the layer with colour index 7; the other members take the defaults given below.
    AcDbLayerTableRecord();

    bool isFrozen() const { return (m_flags & kFrozen) != 0; }
    Acad::ErrorStatus setIsFrozen(bool frozen);
    bool isOff() const { return m_off; }
    Acad::ErrorStatus setIsOff(bool off);
    bool isLocked() const { return (m_flags & kLocked) != 0; }
    Acad::ErrorStatus setIsLocked(bool locked);
    bool isHidden() const { return (m_flags & kHidden) != 0; }
    Acad::ErrorStatus setIsHidden(bool hidden);
    bool VPDFLT() const { return (m_flags & kFrozenInNewViewports) != 0; }
    Acad::ErrorStatus setVPDFLT(bool frozen);
    bool isPlottable() const { return m_plottable; }
    Acad::ErrorStatus setIsPlottable(bool plottable);
    // Returned by value, so changing the result does not affect the layer; use setColor for that.
    AcCmColor color() const { return m_color; }
    Acad::ErrorStatus setColor(const AcCmColor& color);
    AcDbObjectId linetypeObjectId() const { return m_linetype; }
    Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);
    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);
    AcCmTransparency transparency() const { return m_transparency; }
    Acad::ErrorStatus setTransparency(const AcCmTransparency& transparency);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    // The record's DXF groups.
    static const platform::db::DxfRecordKind<AcDbLayerTableRecord>& dxfKind();

protected:
    // Layer 0 and the current layer stay.
    Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
    // Bits of m_flags, which is filed as a whole number: a frozen and locked layer stores 1 + 4 =
    // 5. Changing a value here would change the meaning of drawings already saved.
    static constexpr Adesk::Int16 kFrozen = 1;
    static constexpr Adesk::Int16 kFrozenInNewViewports = 2;
    static constexpr Adesk::Int16 kLocked = 4;
    static constexpr Adesk::Int16 kHidden = 128;

    Adesk::Int16 m_flags = 0;
    // Not a bit of m_flags, because DXF carries it as the sign of the colour number.
    bool m_off = false;
    bool m_plottable = true;
    AcCmColor m_color;
    // Refers to the line type's record by id; DXF output turns it into a name.
    AcDbObjectId m_linetype;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLwDefault;
    AcCmTransparency m_transparency;
};

class AcDbLayerTable : public platform::db::SymbolTableOf<AcDbLayerTableRecord> {
    ACRX_DECLARE_MEMBERS(AcDbLayerTable);

public:
    const ACHAR* dxfTableName() const override { return L"LAYER"; }
};

using AcDbLayerTableIterator = platform::db::SymbolTableIteratorOf<AcDbLayerTableRecord>;
