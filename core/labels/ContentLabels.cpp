// Reading a label that shows the object's name: its whole contents.

#include "core/labels/MTextManager.h"
#include "core/labels/NoteManager.h"
#include "core/params/CoreMapAccess.h"

namespace {

bool NameFromContents(CoreMap& map, const AcDbMText* text) {
    SetDataToCoreMap(map, L"name", CString(text->contentsConst()));
    return true;
}

}  // namespace

bool CNoteManager::LoadNote(CKestObject*, CoreMap& map, KestMaskTNote* note, LabelInfo&) {
    return NameFromContents(map, note);
}

bool CMTextManager::LoadMText(CKestObject*, CoreMap& map, AcDbMText* text, LabelInfo&) {
    return NameFromContents(map, text);
}
