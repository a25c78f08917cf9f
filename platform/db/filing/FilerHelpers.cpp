/*
 * Helpers that object classes share when they file byte strings, colours and references to symbol
 * table records. Each binary writer has a reader that mirrors it call by call. In DXF a colour is
 * one or two groups, and the reader is called once per group, building up the colour across calls.
 * Record names are looked up at once, or handed to the DXF reader while it is still reading.
 */
#include "platform/db/filing/FilerHelpers.h"

#include <cstdlib>

#include "platform/db/data/ColorPalette.h"
#include "platform/db/database/Database.h"
#include "platform/db/filing/DxfPairFiler.h"
#include "platform/db/objects/Stub.h"
#include "platform/db/tables/SymbolTable.h"

namespace platform::db {

// Empty data is stored as the count 0 alone, and the reader likewise skips readBytes then.
void WriteSizedBytes(AcDbDwgFiler* filer, std::string_view bytes) {
    filer->writeUInt32(static_cast<Adesk::UInt32>(bytes.size()));
    if (!bytes.empty()) filer->writeBytes(bytes.data(), bytes.size());
}

void ReadSizedBytes(AcDbDwgFiler* filer, std::string& bytes) {
    Adesk::UInt32 size = 0;
    filer->readUInt32(&size);
    // A failed count is treated as 0, and a failed body is cleared below, so the caller gets all
    // the bytes or none.
    bytes.assign(filer->filerStatus() == Acad::eOk ? size : 0, '\0');
    if (!bytes.empty() && filer->readBytes(bytes.data(), bytes.size()) != Acad::eOk) bytes.clear();
}

// The same three fields are written whatever the colour method, which lets ReadColor take them all
// before it looks at the method.
void WriteColor(AcDbDwgFiler* filer, const AcCmColor& color) {
    filer->writeUInt8(static_cast<Adesk::UInt8>(color.colorMethod()));
    // A true colour keeps the palette index its file gave beside it.
    filer->writeUInt16(color.colorMethod() == AcCmEntityColor::kByColor ? color.companionIndex()
                                                                        : color.colorIndex());
    filer->writeUInt32(color.rgb());
}

void ReadColor(AcDbDwgFiler* filer, AcCmColor& color) {
    Adesk::UInt8 method = 0;
    Adesk::UInt16 index = 0;
    Adesk::UInt32 rgb = 0;
    filer->readUInt8(&method);
    filer->readUInt16(&index);
    filer->readUInt32(&rgb);
    if (method == AcCmEntityColor::kByColor) {
        // Red is in bits 16 to 23, green in 8 to 15, blue in 0 to 7; the casts drop the rest.
        // 0xFF8000 gives 255, 128, 0.
        color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                     static_cast<Adesk::UInt8>(rgb));
        color.setCompanionIndex(index);
    } else if (method == AcCmEntityColor::kForeground)
        color.setColorMethod(AcCmEntityColor::kForeground);
    else
        color.setColorIndex(index);
}

bool HoldsTrueColors(const AcDbDxfFiler* filer) {
    AcDb::AcDbDwgVersion version = AcDb::kDHL_CURRENT;
    AcDb::MaintenanceReleaseVersion maintenance = AcDb::kMReleaseCurrent;
    filer->dwgVersion(version, maintenance);
    // Older DXF versions have no true colour group, so WriteDxfColor falls back to the nearest
    // palette index for them.
    return version >= AcDb::kDHL_1800;
}

void WriteDxfColor(AcDbDxfFiler* filer, const AcCmColor& color, bool negative) {
    const bool trueColor = color.isByColor() && HoldsTrueColors(filer);
    // A true colour also carries a palette index for readers that know only those.
    const int index = !color.isByColor() ? color.colorIndex()
                      : trueColor        ? color.companionIndex()
                                         : NearestPaletteIndex(color.rgb());
    // The sign carries a flag beside the index: 7 with `negative` set is written as -7, and
    // ReadDxfColor splits it into 7 and true.
    filer->writeInt16(AcDb::kDxfColor, static_cast<Adesk::Int16>(negative ? -index : index));
    if (trueColor) filer->writeInt32(AcDb::kDxfColorRGB, static_cast<Adesk::Int32>(color.rgb()));
}

// Returns false for a group that is no colour, leaving `color` untouched so that the caller can
// try it elsewhere. `negative` may be null, and is set only by the index group.
bool ReadDxfColor(const resbuf& item, AcCmColor& color, bool* negative) {
    if (item.restype == AcDb::kDxfColor) {
        const int index = item.resval.rint;
        if (negative != nullptr) *negative = index < 0;
        color.setColorIndex(static_cast<Adesk::UInt16>(std::abs(index)));
        return true;
    }
    if (item.restype == AcDb::kDxfColorRGB) {
        const auto rgb = static_cast<Adesk::UInt32>(item.resval.rlong);
        // The palette index read before stays beside the true colour, as the file had it.
        const Adesk::UInt16 companion =
            color.isByColor() ? color.companionIndex() : color.colorIndex();
        // The companion was fetched first because this call changes the colour it is taken from.
        // Index 5 followed by a true colour leaves 5 as companion.
        color.setRGB(static_cast<Adesk::UInt8>(rgb >> 16), static_cast<Adesk::UInt8>(rgb >> 8),
                     static_cast<Adesk::UInt8>(rgb));
        color.setCompanionIndex(companion);
        return true;
    }
    return false;
}

// The static string gives the returned reference something lasting to refer to when there is no
// record.
const std::wstring& RecordName(const AcDbObjectId& id) {
    static const std::wstring kNone;
    if (!id.isValid()) return kNone;
    const auto* record = AcDbSymbolTableRecord::cast(id.stub()->object());
    return record != nullptr ? record->name() : kNone;
}

void ResolveNameLater(AcDbDxfFiler* filer, TableKind table, std::wstring_view name,
                      AcDbObjectId& slot) {
    // During reading the record may stand later in the file than its name is used. The reader then
    // takes over the slot, and the caller cannot count on the id on return.
    if (auto* reader = AsPairFiler(filer); reader != nullptr && reader->isReading()) {
        reader->deferName(table, name, slot);
        return;
    }
    slot = FindRecord(filer->database(), table, std::wstring(name));
}

// A missing database, table or table object gives the null id, so callers need one check only.
AcDbObjectId FindRecord(AcDbDatabase* database, TableKind table, const std::wstring& name) {
    if (database == nullptr) return AcDbObjectId::kNull;
    const AcDbObjectId tableId = database->tableId(table);
    if (!tableId.isValid()) return AcDbObjectId::kNull;
    const auto* symbols = AcDbSymbolTable::cast(tableId.stub()->object());
    return symbols != nullptr ? symbols->findRecord(name, AcDbObjectId::kNull, false)
                              : AcDbObjectId::kNull;
}

}  // namespace platform::db
