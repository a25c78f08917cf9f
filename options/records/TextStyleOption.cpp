/*
 * Finds or makes a text style for an option record, and reads an existing style back as a name and
 * a font. The way in hands the request to createTextStyle under a guard object that sets and
 * resets the host's working database; the way out opens the style record for reading only.
 */
#include "options/records/TextStyleOption.h"

#include <filesystem>

#include "common/text/MathDefs.h"
#include "platform/db/objects/ObjectPointer.h"
#include "platform/db/tables/TextStyleTable.h"
#include "plinth/database/TextStyles.h"

namespace options {
namespace {

// Styles are made in the working drawing; another drawing is made the working one meanwhile.
class WorkingDatabase {
public:
    // The old working database is stored before the switch; a null argument switches nothing.
    explicit WorkingDatabase(AcDbDatabase* database)
        : m_previous(acdbHostApplicationServices()->workingDatabase()) {
        if (database != nullptr) acdbHostApplicationServices()->setWorkingDatabase(database);
    }
    ~WorkingDatabase() { acdbHostApplicationServices()->setWorkingDatabase(m_previous); }
    // A copy would put the old database back a second time, at the end of its own life.
    WorkingDatabase(const WorkingDatabase&) = delete;
    WorkingDatabase& operator=(const WorkingDatabase&) = delete;

private:
    AcDbDatabase* m_previous;
};

}  // namespace

bool FindOrCreateTextStyle(const TextStyleRequest& request, AcDbObjectId& id,
                           AcDbDatabase* database) {
    id.setNull();
    if (request.name.IsEmpty()) return false;
    // The guard needs a name: an unnamed temporary would end with this statement, before the style
    // is made.
    const WorkingDatabase working(database);
    return cmnAcadDB::createTextStyle(id, request.name,
                                      cmnMathDefs::degreesToRadiands(request.obliqueDegrees),
                                      request.height, request.widthFactor, request.font,
                                      static_cast<unsigned char>(request.flags), request.shape,
                                      request.vertical, false) == Acad::eOk;
}

void DescribeTextStyle(AcDbObjectId styleId, CString& name, CString& font) {
    name.Empty();
    font.Empty();
    AcDbObjectPointer<AcDbTextStyleTableRecord> style(styleId, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return;
    const ACHAR* styleName = nullptr;
    style->getName(styleName);
    name = styleName;
    // Only the stem is kept: fonts/txt.shx gives txt.
    const ACHAR* file = nullptr;
    style->fileName(file);
    // The record keeps the font as a name, which the support path finds again.
    if (file != nullptr) font = std::filesystem::path(file).stem().wstring().c_str();
}

}  // namespace options
