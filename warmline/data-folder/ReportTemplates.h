#pragma once
// The workbook templates of the data folder's "Отчеты\": a heading above each report's first
// data row, the column titles in the columns its rows fill. Written in the newer workbook
// format under the ".xls" names the reports look for.

#include <filesystem>
#include <string>
#include <vector>

namespace wl::datafolder {

struct ReportTemplate {
    const wchar_t* file;
    // The heading's rows, top down; a row's titles from column A on.
    std::vector<std::vector<std::wstring>> heading;
};

const std::vector<ReportTemplate>& ReportTemplates();

// Under `dataFolder`/"Отчеты"; false when the folder or a workbook cannot be written.
bool WriteReportTemplate(const ReportTemplate& report, const std::filesystem::path& dataFolder);

}  // namespace wl::datafolder
