#pragma once
// The importers' exceptions: each carries its ready message text, thrown by value and caught
// by reference; the export that catches one puts the text into the last-error buffer.

#include "platform/base/strings/CString.h"
#include "platform/base/system/Types.h"
#include "platform/ge/ErrorStatus.h"

namespace Support {

class CError {
public:
    explicit CError(const CString& text);
    // The text of `messageId` from the importer's string table.
    explicit CError(UINT messageId);
    // That text formatted with `argument` as its only parameter.
    CError(UINT messageId, const CString& argument);
    virtual ~CError() = default;
    CError(const CError&) = default;
    CError& operator=(const CError&) = default;

    virtual CString GetText() const;

private:
    CString m_text;
};

// A failed call of the CAD program: its status and the program's name for it.
class CErrorStatus : public CError {
public:
    explicit CErrorStatus(Acad::ErrorStatus status);
    Acad::ErrorStatus Status() const { return m_status; }

private:
    Acad::ErrorStatus m_status;
};

// A node without the text it must have.
class CXMLDOMNodeError : public CError {
public:
    using CError::CError;
};

// A node that has no attributes or lacks one it must have.
class CXMLDOMAttributeError : public CError {
public:
    using CError::CError;
};

}  // namespace Support
