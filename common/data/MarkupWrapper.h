#pragma once
// An XML document whose structural steps throw CParserError instead of
// answering false, so a reader needs no result checks: a missing element or
// a malformed text ends the read with one exception.

#include <map>

#include "common/data/ParserError.h"
#include "platform/base/strings/CString.h"
#include "platform/xml/CMarkup.h"

namespace cmnCommonFuncs {

class CMarkupWrapper {
public:
    CMarkupWrapper();
    // A malformed text does not throw here; the first checked step does.
    explicit CMarkupWrapper(const CString& doc);
    CMarkupWrapper(const CMarkupWrapper& other);
    CMarkupWrapper& operator=(const CMarkupWrapper& other);

    void SetDoc(const CString& doc);
    CString GetDoc() const;
    void ResetPos();

    // The next element at this level, whatever its name; false when there is none.
    bool FindElem();
    // The next element of that name at this level; throws when there is none.
    void FindElem(LPCTSTR name);

    CString GetTagName() const;
    CString GetAttrib(const CString& name) const;
    // Stores a non-empty value through `value`; false, leaving it alone, for
    // an attribute that is missing or empty.
    bool GetAttrib(const CString& name, CString* value) const;
    CString GetElemData() const;
    CString GetElemContent() const;

    void AddElem(LPCTSTR name);
    // The attributes are set in the map's order.
    void AddElem(const CString& name, const std::map<CString, CString>& attributes);
    void AddElemData(const CString& name, const CString& data);
    void AddElemContent(const CString& name, const CString& content);
    void SetElemContent(const CString& content);
    void IntoElem();
    void OutOfElem();

private:
    void CheckSuccess(bool succeeded) const;

    CMarkup m_document;
};

}  // namespace cmnCommonFuncs
