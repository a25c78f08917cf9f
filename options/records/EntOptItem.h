#pragma once
// The entity options of the settings: layer, colour, line type and scale, line weight, and
// how they are put on an entity.

#include <functional>
#include <memory>

#include "options/layers/LayerOptConfig.h"
#include "options/records/KeptRecord.h"
#include "options/text/FieldText.h"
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
    // Every field of the string form in its order, for writing, reading and editing.
    virtual void VisitFields(options::FieldVisitor& fields);
    // Puts the options on an entity open for write, in the database given, else the
    // entity's own, else the working one. False at the first step refused, the entity then
    // as it was.
    virtual bool ApplyOptions(AcDbEntity* entity, AcDbDatabase* database = nullptr) const;
    // The record's line type in the drawing, or null; nothing is loaded.
    AcDbObjectId FindLinetype(AcDbDatabase& database) const;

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
    // The record's layer, made as the configuration says when the drawing lacks it.
    Acad::ErrorStatus FindOrCreateLayer(const std::shared_ptr<CLayerOptConfig>& config,
                                        AcDbObjectId& id, AcDbDatabase& database) const;

private:
    // An entity styled after another asks for the same records again.
    mutable options::KeptRecord m_keptLayer;
    mutable options::KeptRecord m_keptLinetype;
};
