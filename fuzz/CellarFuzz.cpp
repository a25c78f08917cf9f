// Any bytes as the cellar's templates with their data rows: as the data folder's template
// file, read, saved over itself, read again and saved again to the same bytes; and, after a
// first byte of 1, as the fields in which a drawing files its own copy of the templates,
// read into a holder, stored in the drawing, read again and stored again to the same text.

#include <cstdlib>
#include <string>

#include "dezudi/templates/DwgSerialize.h"
#include "fuzz/FiledNode.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoundTrip.h"
#include "fuzz/WidePath.h"
#include "platform/db/database/Database.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/ed/CommandLine.h"
#include "plinth/database/NamedObjectDictionary.h"

namespace {

using dezudi::CDezudiDwgNode;
using dezudi::CDezudiDwgSerialize;
using dezudi::CDezudiTemplateHolder;
using kest::fuzz::Require;

constexpr uint8_t kDrawingCopy = 1;

void ReadTemplateFile(const uint8_t* data, size_t size) {
    const std::filesystem::path file = kest::fuzz::WriteInput(data, size, "cellar.xml");
    kest::fuzz::CheckRewrite<CDezudiTemplateHolder>(
        file,
        [&](CDezudiTemplateHolder& holder) { return holder.Load(kest::fuzz::WidePath(file)); },
        [](const CDezudiTemplateHolder& holder) { return holder.Save(); });
}

AcDbObjectId NodeId(AcDbDatabase& drawing) {
    AcDbObjectId id;
    if (cmnAcadDB::getObjectIdFromNOD(dezudi::DezudiDataDictionaryKey, dezudi::DezudiTemplatesKey,
                                      id, &drawing) != Acad::eOk)
        std::abort();
    return id;
}

CString StoredText(AcDbDatabase& drawing) {
    return AcDbObjectPointer<CDezudiDwgNode>(NodeId(drawing))->GetText();
}

// A drawing of its own for each input: a stored node replaces the one before, which a drawing
// keeps erased.
void ReadDrawingCopy(const uint8_t* data, size_t size) {
    static const bool registered = (CDezudiDwgNode::rxInit(), true);
    (void)registered;
    AcDbDatabase drawing;
    CDezudiTemplateHolder none;
    if (!CDezudiDwgSerialize::Save(none, &drawing)) std::abort();
    kest::fuzz::FileInFields(
        *AcDbObjectPointer<CDezudiDwgNode>(NodeId(drawing), AcDb::kForWrite).object(), data, size);
    CDezudiTemplateHolder read;
    if (!CDezudiDwgSerialize::Load(read, &drawing)) return;
    Require(CDezudiDwgSerialize::Save(read, &drawing), "read templates are not stored");
    const CString stored = StoredText(drawing);
    CDezudiTemplateHolder reread;
    Require(CDezudiDwgSerialize::Load(reread, &drawing), "stored templates do not read");
    Require(CDezudiDwgSerialize::Save(reread, &drawing), "templates read again are not stored");
    Require(StoredText(drawing) == stored, "the drawing's templates are stored again differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0 && data[0] == kDrawingCopy) {
        ReadDrawingCopy(data + 1, size - 1);
    } else {
        ReadTemplateFile(data, size);
    }
    platform::ed::clearCommandLine();
    return 0;
}
