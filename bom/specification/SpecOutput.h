#pragma once
// The specification written out: the rows of a devices holder into a copy of a template
// workbook, contractor's part first, the customer's below it, left open for the user to save.

#include <string>

#include "bom/specification/ReportCreator.h"
#include "bom/specification/SpecRecord.h"

namespace spec {

class CSpecDevicesHolder;

class COutToFile {
public:
    // Keeps the holder; it must outlive the output.
    COutToFile(const CSpecDevicesHolder* holder, std::wstring templatePath, std::wstring outputPath)
        : m_holder(holder),
          m_templatePath(std::move(templatePath)),
          m_outputPath(std::move(outputPath)) {}
    virtual ~COutToFile() = default;
    virtual bool Output() = 0;

protected:
    // Copies the template to the output; an existing output is replaced only when the user
    // agrees. False when the user refuses or the copy fails, the system's text told.
    bool PrepareFile();
    // The output's attributes made normal; false when it is missing or they cannot be set.
    bool ClearAttributes();

    const CSpecDevicesHolder* m_holder;
    std::wstring m_templatePath;
    std::wstring m_outputPath;
};

class COutToXlsFile : public COutToFile {
public:
    using COutToFile::COutToFile;
    bool Output() override;
};

class CSpecReportCreator : public CReportCreator {
public:
    // Starts the spreadsheet program; the holder must outlive the creator.
    explicit CSpecReportCreator(const CSpecDevicesHolder* holder) : m_holder(holder) {}

    // Opens the output, fills it and shows it; false when it cannot be opened or filled.
    bool CreateReport(const std::wstring& outputPath);

private:
    // The rows of the supplier's records marked for the specification, a group per net named
    // "description(net)", keyed by their sheet rows from `row`, which counts on past each
    // group's heading. The number of columns written: 9, or 0 when nothing was.
    int CollectGroups(ReportGroups& groups, int& row, CRecord::Supplier supplier) const;
    bool FillTemplateSpan(const ReportGroups& groups, int columns, int startRow);
    bool FillGroupNameSpan(ReportGroups::const_iterator group, int& row, int columns, bool& skip);

    const CSpecDevicesHolder* m_holder;
};

}  // namespace spec
