#include "plinth/entities/Texts.h"

#include <memory>

#include "platform/ed/CommandLine.h"
#include "plinth/blocks/Blocks.h"
#include "plinth/common/PlinthLanguage.h"
#include "plinth/database/ErrorStatus.h"

namespace cmnAcadDB {

namespace {

// Runs the setters on a new text; the text is deleted when one throws.
template <class Setters>
AcDbText* MakeText(AcDbDatabase* database, Setters setters) {
    auto text = std::make_unique<AcDbText>();
    // A null database gives the working one.
    text->setDatabaseDefaults(database);
    setters(*text);
    return text.release();
}

}  // namespace

AcDbText* CreateAcDbText(AcDbDatabase* database) {
    return MakeText(database, [](AcDbText&) {});
}

AcDbText* CreateAcDbText(const CString& text, AcDbDatabase* database) {
    return MakeText(database, [&](AcDbText& made) { CheckStatus(made.setTextString(text)); });
}

AcDbText* CreateAcDbText(const AcGePoint3d& position, const CString& text, AcDbDatabase* database) {
    return MakeText(database, [&](AcDbText& made) {
        CheckStatus(made.setPosition(position));
        CheckStatus(made.setTextString(text));
    });
}

AcDbText* CreateAcDbText(const AcGePoint3d& position, const CString& text, AcDbObjectId textStyle,
                         double height, double rotation, AcDbDatabase* database) {
    return MakeText(database, [&](AcDbText& made) {
        CheckStatus(made.setPosition(position));
        CheckStatus(made.setTextString(text));
        if (textStyle.isValid()) CheckStatus(made.setTextStyle(textStyle));
        if (height > 0.0) CheckStatus(made.setHeight(height));
        if (rotation != 0.0) CheckStatus(made.setRotation(rotation));
    });
}

void PrintUserAbort() { acutPrintf(L"%s", languagePack::UserAbortText.GetString()); }

CString GetCurrentLayerName() {
    const AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) throw CErrorStatus(Acad::eNoDatabase);
    return getRecordName(database->clayer());
}

void copyEname(ads_name destination, const ads_name source) {
    destination[0] = source[0];
    destination[1] = source[1];
}

void copyAdsPt(ads_point destination, const ads_point source) {
    for (int i = 0; i < 3; ++i) destination[i] = source[i];
}

}  // namespace cmnAcadDB
