/*
 * Writes the specification into a copy of a template workbook and shows it in Excel. Output
 * prepares the file and then passes the holder to the report creator, which collects the
 * contractor's rows and the customer's rows separately. Both collections finish before the
 * workbook is opened, because their sizes decide the columns and where the second part starts.
 * Four spans are then written downwards: a part heading and its groups, twice.
 */
#include "bom/specification/SpecOutput.h"

#include <algorithm>

#include "bom/specification/SpecDevicesHolder.h"
#include "bom/specification/SystemFailure.h"
#include "platform/base/files/CopyFile.h"
#include "platform/base/files/FileApi.h"
#include "platform/base/files/FileAttributes.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/WinFormat.h"
#include "platform/ed/CommandLine.h"

namespace spec {

namespace {

// Must equal the number of texts in RecordRow, in the sheet's column order.
constexpr int kColumns = 9;
constexpr int kFirstGroupRow = 3;

ExcelRow RecordRow(const CRecord& record) {
    ExcelRow row;
    const CString texts[kColumns] = {
        record.GetPos(),          record.GetCurrentName(), record.GetTypeStr(),
        record.GetCode(),         record.GetPlant(),       record.GetUnit(),
        record.GetCountForExel(), record.GetMass(),        record.GetComment()};
    for (int column = 0; column < kColumns; ++column)
        row.cells[column + 1] = texts[column].GetString();
    return row;
}

ReportGroups Heading(const wchar_t* name) {
    ReportGroups heading;
    // A group without rows marks a part heading; FillGroupNameSpan recognises it by that.
    heading.emplace(name, ExcellRowsStruct{});
    return heading;
}

}  // namespace

bool COutToFile::PrepareFile() {
    // TRUE makes the copy fail if the output exists, so nothing is replaced before the user
    // agrees. The second copy passes FALSE to overwrite.
    if (!CopyFileW(m_templatePath.c_str(), m_outputPath.c_str(), TRUE)) {
        // Only an existing output is worth a question; any other failure is the system's.
        if (!EntryExists(m_outputPath) || !EntryExists(m_templatePath))
            return ShowLastSystemError();
        const std::wstring question =
            platform::FormatWin(L"Файл %s уже существует.\nЗаменить?", m_outputPath.c_str());
        if (AfxMessageBox(question.c_str(), MB_YESNO) != IDYES) {
            acutPrintf(L"\nКоманда прервана пользователем.");
            return false;
        }
        if (!CopyFileW(m_templatePath.c_str(), m_outputPath.c_str(), FALSE))
            return ShowLastSystemError();
    }
    // CopyFileW carries over the template's attributes, so a read-only template would give a
    // read-only output.
    return ClearAttributes();
}

bool COutToFile::ClearAttributes() {
    if (!EntryExists(m_outputPath)) return false;
    return SetFileAttributesW(m_outputPath.c_str(), FILE_ATTRIBUTE_NORMAL) != FALSE;
}

bool COutToXlsFile::Output() {
    if (!PrepareFile()) return false;
    if (m_holder->GetDevices().empty()) {
        acutPrintf(L"\nНе задано изделий для вывода в Exel!");
        return false;
    }
    CSpecReportCreator creator(m_holder);
    return creator.CreateReport(m_outputPath);
}

// Advances row past everything collected, and returns the column count, or 0 when no record
// qualified.
int CSpecReportCreator::CollectGroups(ReportGroups& groups, int& row,
                                      CRecord::Supplier supplier) const {
    int columns = 0;
    for (const auto& [key, records] : m_holder->GetDevices()) {
        ExcellRowsStruct group;
        for (const CRecord& record : records) {
            // Only records marked for work and belonging to the requested supplier are taken, so
            // one net can appear in both parts.
            if (!record.GetWork() || record.GetSupplier() != supplier) continue;
            group.rows[row++] = RecordRow(record);
            columns = kColumns;
        }
        // A net with nothing selected gets no heading and uses no row.
        if (group.rows.empty()) continue;
        const CRecord& first = records.front();
        groups.emplace(platform::FormatWin(L"%s(%s)", first.GetNetDescription().GetString(),
                                           first.GetNet().GetString()),
                       std::move(group));
        // Leaves room for the group's heading. One group of two records starting at 3 moves row to
        // 5, and this step to 6.
        ++row;
    }
    return columns;
}

bool CSpecReportCreator::CreateReport(const std::wstring& outputPath) {
    ReportGroups contractor;
    int row = kFirstGroupRow;
    const int contractorColumns = CollectGroups(contractor, row, CRecord::SupplierContractor);
    const int contractorEnd = row;
    ReportGroups customer;
    // Leaves one row blank and one for the customer heading. If the contractor part ends at 6, the
    // heading stands in row 7 and the groups start at 8.
    row = contractorEnd + 2;
    const int customerColumns = CollectGroups(customer, row, CRecord::SupplierCustomer);
    // With nothing marked the part headings still need a column to stand in.
    const int columns = std::max({contractorColumns, customerColumns, 1});

    if (!OpenTemplate(outputPath)) {
        acutPrintf(L"\nНевозможно открыть файл %s!", outputPath.c_str());
        return false;
    }
    // The chain stops at the first span that fails, and the start rows must match those used while
    // collecting.
    const bool filled =
        FillTemplateSpan(Heading(L"Поставляется подрядчиком"), columns, kFirstGroupRow - 1) &&
        FillTemplateSpan(contractor, columns, kFirstGroupRow) &&
        FillTemplateSpan(Heading(L"Поставляется заказчиком"), columns, contractorEnd + 1) &&
        FillTemplateSpan(customer, columns, contractorEnd + 2);
    if (!filled) {
        // Only the failure path closes the workbook here; on success it is left to ShowExcel.
        CloseTemplate();
        acutPrintf(L"\nНевозможно записать данные в файл %s!", outputPath.c_str());
        return false;
    }
    return ShowExcel();
}

bool CSpecReportCreator::FillTemplateSpan(const ReportGroups& groups, int columns, int startRow) {
    return FillGroups(groups, startRow, true,
                      [this, columns](ReportGroups::const_iterator group, int& row, bool& skip) {
                          return FillGroupNameSpan(group, row, columns, skip);
                      });
}

bool CSpecReportCreator::FillGroupNameSpan(ReportGroups::const_iterator group, int& row,
                                           int columns, bool& skip) {
    // An unnamed group gets no heading, and row and skip stay as they were.
    if (group->first.empty()) return true;
    skip = group->second.rows.empty();
    return WriteHeading(group->first, row, columns);
}

}  // namespace spec
