#pragma once
// Collects the messages of one test run in three lists, one per kind, and writes them to
// an XML result file.

#include <utility>
#include <vector>

#include "common/selftest/Messages.h"
#include "platform/base/strings/CString.h"

namespace kest {

class CMessageCollector {
public:
    virtual ~CMessageCollector() = default;
    virtual void AddSuccess(const CSuccessMessage* message) = 0;
    virtual void AddWarning(const CWarningMessage* message) = 0;
    virtual void AddError(const CErrorMessage* message) = 0;
    // False when the result file could not be written.
    virtual bool Save() = 0;
    virtual const CString& GetFileName() const = 0;
    virtual int GetErrorCount() const = 0;
    virtual int GetWarningCount() const = 0;
    virtual int GetSuccessCount() const = 0;
};

class CCommonMessageCollector : public CMessageCollector {
public:
    explicit CCommonMessageCollector(const CString& fileName);

    // A null message is ignored.
    void AddSuccess(const CSuccessMessage* message) override;
    void AddWarning(const CWarningMessage* message) override;
    void AddError(const CErrorMessage* message) override;
    // Writes every entry collected so far; the lists stay as they are.
    bool Save() override;
    const CString& GetFileName() const override;
    int GetErrorCount() const override;
    int GetWarningCount() const override;
    int GetSuccessCount() const override;

    // (name, text) in the order of adding.
    using Entries = std::vector<std::pair<CString, CString>>;

private:
    Entries m_errors;
    Entries m_warnings;
    Entries m_successes;
    CString m_fileName;
};

// The text with & < > " ' written as entities, for content handed to the document as markup.
CString EscapeResultText(const CString& text);

}  // namespace kest
