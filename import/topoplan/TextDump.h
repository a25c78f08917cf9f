#pragma once
// The dump of every Topoplan object of the current drawing to a text file: the handle, then
// the enabler's own texts of a Topoplan object, or the record fields of a hatch or polyline.

#include <memory>

#include "import/topoplan/Cp1251TextFile.h"
#include "import/topoplan/TopoEntityHandler.h"

namespace topoplan {

class CExportAllTopoObjectsToText : public CTopoEntityForwarder<CExportAllTopoObjectsToText> {
public:
    explicit CExportAllTopoObjectsToText(const wchar_t* path) : m_path(path) {}

    // 1001 when the file cannot be made, 1002 when a write or the close fails; a failure
    // leaves the file with what was written before it.
    void Execute();

private:
    void CheckStream(UINT messageId) const;
    void WriteLine(const CString& text);
    void WriteHandleLine(const CString& handle);
    friend class CTopoEntityForwarder<CExportAllTopoObjectsToText>;
    template <class Object>
    void AddTopoplanObject(const Object* object);
    template <class Entity>
    void AddDrawnObject(const Entity* entity);

    const wchar_t* m_path;
    std::unique_ptr<Cp1251TextFile> m_file;
};

extern template class CTopoEntityForwarder<CExportAllTopoObjectsToText>;

}  // namespace topoplan
