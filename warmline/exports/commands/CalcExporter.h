#pragma once
// The body the calculation export commands share: the START models of the drawing's networks
// shown in the START export dialog with the project's ground layers, or the PXF model of all
// networks written to a file the user names.

#include <cstddef>

#include "converters/startui/dialog/STARTExpDlg.h"
#include "warmline/tracing/TracingModel.h"

namespace pxf {
class CPXFModel;
}

namespace wl {

class CPlanModel;

class CCalcExporter {
public:
    enum Kind : int { kStart = 0, kPxf = 1 };

    // Another kind does nothing once the project is found.
    void Export(int kind);

    // The ground layers in "Грунты.xml" beside the current project's file; false outside a
    // project, or when the file cannot be read or written.
    bool LoadGrounds(start::SoilLevels& grounds);
    bool SaveGrounds(const start::SoilLevels& grounds);
    // Appends the connect string of the START soils database.
    void GetGroundsConnection(CString& connection);

    // One model per network, made with new and owned by the caller from then on; false when
    // the tracing failed, which has said why.
    bool BuildStartModels(CPlanModel& plan, start::NetworkModels& models);
    bool GetTracingGraphs(CPlanModel& plan, CTracingModel::Graphs& graphs);
    // The bends it had to leave out are named, and counted into `leftOutBends`.
    bool FillPxfModel(pxf::CPXFModel& model, std::size_t& leftOutBends);

private:
    void ExportStart();
    void ExportPxf();
};

void StartExportCommand();
void PxfExportCommand();

}  // namespace wl
