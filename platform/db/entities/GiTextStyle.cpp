/*
 * Fills a display text style from a text style record and checks that the font used for measuring
 * can be read. The lookup by name finds the record's id in the working drawing's style table and
 * hands over to the lookup by id, which copies the font file, typeface, size, width factor and
 * slant.
 */
#include "platform/db/entities/GiTextStyle.h"

#include <exception>

#include "platform/db/database/Database.h"
#include "platform/db/database/HostServices.h"
#include "platform/db/entities/TextMetrics.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/TextStyleTable.h"

int AcGiTextStyle::loadStyleRec() {
    try {
        // The measured width is thrown away: the call is made for its side effect, since a font
        // that cannot be read shows itself as an exception, which becomes -1 below.
        platform::db::MeasureLine(L"H", 1.0);
        m_loaded = true;
        return 0;
    } catch (const std::exception&) {
        m_loaded = false;
        return -1;
    }
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const AcDbObjectId& styleId) {
    AcDbObjectPointer<AcDbTextStyleTableRecord> record(styleId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk) return record.openStatus();
    const ACHAR* fileName = nullptr;
    record->fileName(fileName);
    style.setFileName(fileName != nullptr ? fileName : L"");
    ACHAR* typeface = nullptr;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;
    // The typeface comes back as a string the caller owns, so it is released once the style holds
    // its copy. When the record gives none, the style keeps the typeface it had.
    if (record->font(typeface, bold, italic, charset, pitchAndFamily) == Acad::eOk &&
        typeface != nullptr) {
        style.setTypeface(typeface);
        acutDelString(typeface);
    }
    style.setTextSize(record->textSize());
    style.setXScale(record->xScale());
    style.setObliquingAngle(record->obliquingAngle());
    return Acad::eOk;
}

Acad::ErrorStatus fromAcDbTextStyle(AcGiTextStyle& style, const ACHAR* styleName) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) return Acad::eNoDatabase;
    AcDbObjectPointer<AcDbTextStyleTable> table(database->textStyleTableId(), AcDb::kForRead);
    if (table.openStatus() != Acad::eOk) return table.openStatus();
    AcDbObjectId id;
    if (table->getAt(styleName, id) != Acad::eOk) return Acad::eKeyNotFound;
    return fromAcDbTextStyle(style, id);
}
