#pragma once
// The calculated exchange records as a workbook: row by row one point object (source, node,
// consumer, pump station) by identifier in columns 1 to 9 beside one route segment by its
// begin identifier in columns 11 to 19.

#include "bom/specification/ReportCreator.h"
#include "platform/base/strings/CString.h"
#include "warmline/hydraulics/HydroModelBuilder.h"

namespace wl {

class CTraceGraph;

class CHydroReportCreator : public CReportCreator {
public:
    // All three are borrowed and must outlive the report.
    CHydroReportCreator(const CString* templatePath, const HydroRecords* objects,
                        const CTraceGraph* graph)
        : m_templatePath(templatePath), m_objects(objects), m_graph(graph) {}

    // Collects, opens, fills and shows; false, nothing shown, when a step fails.
    bool Create();
    // The rows of the records under the empty group name; false when a record lacks a key its
    // row needs. The graph gives the positions of the records standing on its vertices.
    static bool CollectData(const HydroRecords& objects, const CTraceGraph* graph,
                            ReportGroups& data);

    // Orders the rows' contents by the integer in the column, the row numbers kept; false
    // when a row lacks the column.
    static bool SortRows(ExcellRowsStruct& rows, int column);
    // Both row sets by row number, a row of both taking the other's cells over its own.
    static void MergeRows(const ExcellRowsStruct& points, const ExcellRowsStruct& segments,
                          ExcellRowsStruct& result);

private:
    const CString* m_templatePath;
    const HydroRecords* m_objects;
    const CTraceGraph* m_graph;
};

}  // namespace wl
