#pragma once
// The dump of every Topoplan object of the current drawing to a text file: the handle, then
// the enabler's own texts of a Topoplan object, or the record fields of a hatch or polyline.

#include <memory>

#include "import/topoplan/Cp1251TextFile.h"
#include "import/topoplan/TopoEntityHandler.h"

namespace topoplan {

class CExportAllTopoObjectsToText : public CTopoEntityHandlerI {
public:
    explicit CExportAllTopoObjectsToText(const wchar_t* path) : m_path(path) {}

    // 1001 when the file cannot be made, 1002 when a write or the close fails; a failure
    // leaves the file with what was written before it.
    void Execute();

    void HandleEntity(const AcDbPolyline* polyline) override;
    void HandleEntity(const AcDbHatch* hatch) override;
    void HandleEntity(const topo::model::vector_object* object) override;
    void HandleEntity(const topo::model::area_object* object) override;
    void HandleEntity(const topo::model::line_object* object) override;
    void HandleEntity(const topo::model::point_object* object) override;

private:
    void CheckStream(UINT messageId) const;
    void WriteLine(const CString& text);
    void WriteHandleLine(const CString& handle);
    template <class Object>
    void WriteTopoplanObject(const Object* object);
    template <class Entity>
    void WriteDrawnObject(const Entity* entity);

    const wchar_t* m_path;
    std::unique_ptr<Cp1251TextFile> m_file;
};

}  // namespace topoplan
