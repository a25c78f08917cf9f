/*
 * Converts entity ids to a text of handles and back, because a handle stays with its entity across
 * sessions while an object id does not.
 */
#include "warmline/scheme/pattern/HandleList.h"

#include "common/text/Tokens.h"
#include "plinth/database/Layers.h"
#include "plinth/xdata/EntityMarks.h"
#include "plinth/xdata/HandleText.h"

namespace wl::scheme {

CString HandleListText(const AcDbObjectIdArray& ids) {
    CString text;
    // Handles 2A and 2B give "2A;2B;", and an empty array gives an empty text.
    for (int i = 0; i < ids.length(); ++i) text += utlXData::handleToStr(ids[i].handle()) + L";";
    return text;
}

bool StoreHandleList(const AcDbObjectId& entity, const CString& application,
                     const AcDbObjectIdArray& ids) {
    return utlXData::markEntity(entity, application, HandleListText(ids));
}

void ReadHandleList(const AcDbObjectId& entity, const CString& application,
                    AcDbObjectIdArray& ids) {
    ids.setLogicalLength(0);
    CString text;
    if (!utlXData::checkEntity(entity, application, text)) return;
    for (const CString& piece : cmnCommonFuncs::TokenString(text, L";")) {
        AcDbObjectId id;
        // The id is set to null explicitly, so that nothing a failed lookup may have left in it is
        // kept.
        if (cmnAcadDB::getObjectId(utlXData::strToHandle(piece), id) != Acad::eOk)
            id = AcDbObjectId::kNull;
        ids.append(id);
    }
}

}  // namespace wl::scheme
