/*
 * Turns the snippets file into two lists of ready templates, keyed by the name each is listed
 * under. The groups are read with one markup cursor that only moves forward between resets, so the
 * order of the reads must follow the order of the elements in the file. A required group that is
 * missing makes its reader return false, and the whole result is then dropped.
 */
#include "bom/dialogs/XmlSnippets.h"

#include <optional>

#include "platform/xml/CMarkup.h"

namespace spec::dialogs {
namespace {

using Snippets = std::map<CString, CString>;

CString Body(const CMarkup& markup) {
    CString body = markup.GetElemContent();
    body.Trim();
    return body;
}

CString TypedTemplate(const CMarkup& markup, LPCTSTR tag) {
    CString text;
    // The type is carried over while the name is left empty: an entity of type "line" named "Axis"
    // is listed as "Axis" but inserts type= "line" name="".
    text.Format(_T("<%s %s= \"%s\" %s=\"\">\r\n%s\r\n</%s>"), tag, _T("type"),
                static_cast<LPCTSTR>(markup.GetAttrib(_T("type"))), _T("name"),
                static_cast<LPCTSTR>(Body(markup)), tag);
    return text;
}

// The typed snippets under one group element, found from the current position on.
bool ReadTyped(CMarkup& markup, LPCTSTR group, LPCTSTR tag, Snippets& into) {
    if (!markup.FindElem(group)) return false;
    markup.IntoElem();
    while (markup.FindElem(tag)) into[markup.GetAttrib(_T("name"))] = TypedTemplate(markup, tag);
    // Back on the group element, so the caller's next search continues with the siblings after it.
    markup.OutOfElem();
    return true;
}

// A single statement snippet: its name attribute and how its template is formed.
struct Statement {
    LPCTSTR tag;
    LPCTSTR nameAttribute;
    CString (*form)(LPCTSTR tag, LPCTSTR attribute, const CString& body);
};

CString BlockForm(LPCTSTR tag, LPCTSTR attribute, const CString& body) {
    CString text;
    text.Format(_T("<%s %s= \"\">\r\n%s\r\n</%s>"), tag, attribute, static_cast<LPCTSTR>(body),
                tag);
    return text;
}

CString VarForm(LPCTSTR tag, LPCTSTR attribute, const CString& body) {
    CString text;
    // The element closes itself, so the body comes after it and not inside.
    text.Format(_T("<%s %s = \"\" %s = \"\" />\n%s"), tag, attribute, _T("val"),
                static_cast<LPCTSTR>(body));
    return text;
}

CString LoopForm(LPCTSTR tag, LPCTSTR attribute, const CString& body) {
    CString text;
    text.Format(_T("<%s %s = \"\">\r\n%s\r\n</%s>"), tag, attribute, static_cast<LPCTSTR>(body),
                tag);
    return text;
}

// The order matters: each search starts after the last statement found, so one standing earlier in
// the file than its predecessor here is missed.
constexpr Statement kStatements[] = {
    {_T("if"), _T("condition"), BlockForm},
    {_T("isnt"), _T("name"), BlockForm},
    {_T("var"), _T("name"), VarForm},
    {_T("while"), _T("condition"), LoopForm},
};

bool ReadPrimitives(CMarkup& markup, Snippets& into) {
    markup.ResetMainPos();
    if (!ReadTyped(markup, _T("entities"), _T("entity"), into)) return false;
    markup.ResetMainPos();
    if (!markup.FindElem(_T("opt"))) return false;
    CString text;
    text.Format(_T("<%s>\r\n%s\r\n</%s>"), _T("opt"), static_cast<LPCTSTR>(Body(markup)),
                _T("opt"));
    into[markup.GetAttrib(_T("name"))] = text;
    return true;
}

// The user inputs and the statements follow the operations, each after the one before.
bool ReadOperations(CMarkup& markup, Snippets& into) {
    markup.ResetMainPos();
    if (!ReadTyped(markup, _T("commands"), _T("command"), into)) return false;
    if (!ReadTyped(markup, _T("user_inputs"), _T("user_input"), into)) return false;
    for (const Statement& statement : kStatements) {
        // A statement is optional, unlike the groups; a failed search leaves the cursor where it
        // was for the next tag.
        if (!markup.FindElem(statement.tag)) continue;
        // The attribute's value in the file serves only as the list label; the template gets it
        // empty. A repeated label replaces the earlier entry.
        into[markup.GetAttrib(statement.nameAttribute)] =
            statement.form(statement.tag, statement.nameAttribute, Body(markup));
    }
    return true;
}

}  // namespace

XmlSnippets ReadXmlSnippets(LPCTSTR path) {
    CMarkup markup;
    if (!markup.Load(path) || !markup.FindElem(_T("snippets"))) return {};
    markup.IntoElem();
    XmlSnippets snippets;
    if (!ReadPrimitives(markup, snippets.primitives) ||
        !ReadOperations(markup, snippets.operations))
        return {};
    return snippets;
}

}  // namespace spec::dialogs
