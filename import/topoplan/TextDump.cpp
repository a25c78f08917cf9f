/*
 * Writes a text block for each entity that ForEachTopoEntity hands over, through one
 * Cp1251TextFile that Execute opens and closes. The file reports errors only through its state, so
 * CheckStream follows the writes and turns a failure into an exception that ends the dump. The
 * path is kept as a bare pointer, so the caller's string must last until Execute is done.
 */
#include "import/topoplan/TextDump.h"

#include <memory>

#include "import/topoplan/EntityFields.h"

namespace topoplan {
namespace {

const wchar_t* MetricName(MetricType type) {
    switch (type) {
        case emtPoint:
            return L"point";
        case emtLine:
            return L"line";
        case emtArea:
            return L"area";
        case emtVector:
            return L"vector";
        default:
            return L"emtUnknown";
    }
}

// %g keeps six significant digits and drops trailing zeros: 123456.78 is written as 123457 and
// 2.50 as 2.5.
CString PointLine(const AcGePoint3d& point) {
    CString text;
    text.Format(L"x=\"%g\" y=\"%g\" z=\"%g\"", point.x, point.y, point.z);
    return text;
}

}  // namespace

void CExportAllTopoObjectsToText::Execute() {
    m_file = std::make_unique<Cp1251TextFile>(m_path);
    CheckStream(IDS_CREATE_FILE_ERROR);
    ForEachTopoEntity();
    m_file->Close();
    // Closing flushes what the stream still buffers, so a write can fail as late as this and needs
    // one more check.
    CheckStream(IDS_WRITE_FILE_ERROR);
}

void CExportAllTopoObjectsToText::CheckStream(UINT messageId) const {
    if (m_file->failed()) throw Support::CError(messageId, m_path);
}

void CExportAllTopoObjectsToText::WriteLine(const CString& text) {
    // An empty text writes only the line end, which AddDrawnObject uses for the blank line after
    // each entity.
    if (!text.IsEmpty()) m_file->Write(text);
    CheckStream(IDS_WRITE_FILE_ERROR);
    m_file->EndLine();
    CheckStream(IDS_WRITE_FILE_ERROR);
}

void CExportAllTopoObjectsToText::WriteHandleLine(const CString& handle) {
    WriteLine(L"handle: " + handle);
}

template <class Object>
void CExportAllTopoObjectsToText::AddTopoplanObject(const Object* object) {
    WriteHandleLine(GetHandleText(object));
    const auto* metric = object->metric();
    if (metric == nullptr) throw Support::CError(IDS_NO_METRIC);
    CString text;
    topo::model::to_xml(text, metric);
    // The metric goes out before the semantics are looked at, so an object without semantics
    // leaves its handle and metric in the file. No line end is added between the two texts.
    m_file->Write(text);
    CheckStream(IDS_WRITE_FILE_ERROR);
    const topo::data::semantic_data* semantics = object->semantics();
    if (semantics == nullptr) throw Support::CError(IDS_NO_SEMANTICS);
    topo::data::to_xml(semantics, text);
    m_file->Write(text);
    CheckStream(IDS_WRITE_FILE_ERROR);
    m_file->EndLine();
    CheckStream(IDS_WRITE_FILE_ERROR);
}

template <class Entity>
void CExportAllTopoObjectsToText::AddDrawnObject(const Entity* entity) {
    TopoObject record;
    // All fields are read before the first line is written, so an error in reading leaves nothing
    // of this entity in the file.
    FillDrawnObjectFields(record, entity);
    WriteHandleLine(GetHandleText(entity));
    WriteLine(CString(L"metrics: ") + MetricName(record.metricType));
    for (const AcGePoint3d& point : record.points) WriteLine(PointLine(point));
    WriteLine(L"semantics code: " + record.code);
    for (const auto& [name, value] : record.attributes) WriteLine(name + L": " + value);
    WriteLine(CString());
}

// Instantiated here because the Add templates it calls are defined only in this file.
template class CTopoEntityForwarder<CExportAllTopoObjectsToText>;

}  // namespace topoplan
