#pragma once
// What the host program offers the drawing database: the working database and the search
// for files (line-type files, fonts, templates) along its support folders.

#include <string>
#include <vector>

#include "platform/db/database/SupportFolders.h"
#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

class AcDbDatabase;

class AcDbHostApplicationServices {
public:
    enum FindFileHint {
        kDefault = 0,
        kFontFile,
        kCompiledShapeFile,
        kTrueTypeFontFile,
        kEmbeddedImageFile,
        kXRefDrawing,
        kPatternFile,
        kARXApplication,
        kFontMapFile,
        kUnderlayFile,
        kDataLinkFile
    };

    virtual ~AcDbHostApplicationServices() = default;

    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(AcDbDatabase* database) { m_workingDatabase = database; }

    // An absolute path as written; a relative one ('\\' or '/' between its folders) from
    // the folder of the database's drawing, then from the support folders; then its name
    // alone in those folders (for an absolute path only with kXRefDrawing), and last the
    // current folder. The path is copied into `found` (at most `length` characters with
    // the terminator).
    // eFileNotFound when there is none, eBufferTooSmall when the path does not fit.
    virtual Acad::ErrorStatus findFile(ACHAR* found, int length, const ACHAR* fileName,
                                       AcDbDatabase* database = nullptr,
                                       FindFileHint hint = kDefault);
    const std::vector<std::wstring>& supportFolders() const { return m_supportFolders; }
    void setSupportFolders(std::vector<std::wstring> folders) {
        m_supportFolders = std::move(folders);
    }

private:
    AcDbDatabase* m_workingDatabase = nullptr;
    std::vector<std::wstring> m_supportFolders = platform::db::DefaultSupportFolders();
};

AcDbHostApplicationServices* acdbHostApplicationServices();
