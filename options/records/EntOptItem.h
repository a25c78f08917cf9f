#pragma once
// The entity options of the settings: layer, colour, line type and scale, line weight, and
// how they are put on an entity.

#include <functional>
#include <memory>

#include "options/layers/LayerOptConfig.h"
#include "platform/db/database/Database.h"
#include "platform/db/entities/Entity.h"

class CEntOptItem {
public:
    CEntOptItem() = default;
    CEntOptItem(const CEntOptItem&) = default;
    CEntOptItem& operator=(const CEntOptItem&) = default;
    virtual ~CEntOptItem() = default;

    // Back to the defaults.
    virtual void Clear();
    virtual CString ToString() const;
    // Sets the fields whose elements the text has; others keep their values.
    virtual void FromString(const CString& text);
    // Puts the options on an entity open for write, in the database given, else the
    // entity's own, else the working one. False at the first step refused, the entity then
    // as it was.
    virtual bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const;

    CString layer = L"0";
    // How a missing layer is made; empty for the defaults with the print flag below.
    std::shared_ptr<CLayerOptConfig> layerConfig;
    bool layerDoPrint = true;
    CString linetype = L"ByLayer";
    // The line-type file a missing line type is loaded from; empty for none.
    CString linetypeFile;
    double linetypeScale = 1.0;
    Adesk::UInt16 color = 256;
    int lineWeight = AcDb::kLnWtByLayer;

protected:
    template <class Self, class Fields>
    static void DescribeEntity(Self& self, Fields& fields);
    // The database the options go to, or null.
    static AcDbDatabase* TargetDatabase(const AcDbEntity* entity, AcDbDatabase* database);
    // Runs the steps on an entity open for write, when it is of the record's kind; when a
    // step fails the entity is put back as it was.
    bool ApplyRestoring(AcDbEntity* entity, AcDbDatabase* database, bool ofKind,
                        const std::function<bool(AcDbDatabase*)>& steps) const;
    // The entity steps alone, without restoring anything.
    bool ApplyEntityOptions(AcDbEntity* entity, AcDbDatabase* database) const;
    // The line type, loaded when a file is given and the drawing lacks it; a failure is
    // told on the command line and refuses nothing.
    void ApplyLinetype(AcDbEntity* entity, AcDbDatabase* database) const;
};

template <class Self, class Fields>
void CEntOptItem::DescribeEntity(Self& self, Fields& fields) {
    fields(L"ent-layer", self.layer);
    fields(L"ent-layer-doprint", self.layerDoPrint);
    fields(L"ent-linetype", self.linetype);
    fields(L"ent-linetype-file", self.linetypeFile);
    fields(L"ent-linetype-scale", self.linetypeScale);
    fields(L"ent-color", self.color);
    fields(L"ent-line-weight", self.lineWeight);
}
