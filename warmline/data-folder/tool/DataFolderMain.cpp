// Writes the template drawings and report workbooks of the plug-in's data folder into the
// folder given.
//
//     kest-data-folder DATA_FOLDER

#include <cstdio>

#include "platform/base/strings/Utf8.h"
#include "warmline/data-folder/ReportTemplates.h"
#include "warmline/data-folder/TableTemplates.h"
#include "warmline/data-folder/TemplateDrawings.h"
#include "warmline/data-folder/TemplateWriter.h"

// Writes the drawings, then the tables, then the reports, and stops at the first that fails. The
// exit code is 0 when everything is written, 1 for a failed file and 2 for a wrong call, so a
// build step can tell them apart. Files written before a failure are left in place.
int main(int argc, char** argv) {
    // The program's name counts as an argument, so 2 means exactly one folder.
    if (argc != 2) {
        std::fputs("usage: kest-data-folder DATA_FOLDER\n", stderr);
        return 2;
    }
    for (const wl::datafolder::TemplateDrawing& drawing : wl::datafolder::TemplateDrawings()) {
        const Acad::ErrorStatus es = wl::datafolder::WriteTemplateDrawing(drawing, argv[1]);
        if (es == Acad::eOk) continue;
        // Names and status texts are wide and are converted to UTF-8 for the narrow %s.
        std::fprintf(stderr, "kest-data-folder: %s not written: %s\n",
                     platform::WideToUtf8(drawing.file).c_str(),
                     platform::WideToUtf8(acadErrorStatusText(es)).c_str());
        return 1;
    }
    for (const wl::datafolder::TableTemplate& table : wl::datafolder::TableTemplates()) {
        const Acad::ErrorStatus es = wl::datafolder::WriteTableTemplate(table, argv[1]);
        if (es == Acad::eOk) continue;
        std::fprintf(stderr, "kest-data-folder: %s not written: %s\n",
                     platform::WideToUtf8(table.file).c_str(),
                     platform::WideToUtf8(acadErrorStatusText(es)).c_str());
        return 1;
    }
    for (const wl::datafolder::ReportTemplate& report : wl::datafolder::ReportTemplates()) {
        // The report writer returns only true or false, so its message carries no reason.
        if (wl::datafolder::WriteReportTemplate(report, argv[1])) continue;
        std::fprintf(stderr, "kest-data-folder: %s not written\n",
                     platform::WideToUtf8(report.file).c_str());
        return 1;
    }
    return 0;
}
