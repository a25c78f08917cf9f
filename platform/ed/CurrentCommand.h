#pragma once
// The command each document runs now, as a module asks for it by document.

#include <string>

#include "platform/ge/Adesk.h"
#include "platform/ge/ErrorStatus.h"

class AcApDocument;

// The global name of the innermost command `document` runs, a copy the caller releases
// with acutDelString; eNotApplicable, with null, when it runs none.
Acad::ErrorStatus acedGetCommandForDocument(const AcApDocument* document, ACHAR*& globalName);

namespace platform::ed {

// Makes `globalName` the command `document` runs until the scope ends; scopes nest.
class CurrentCommandScope {
public:
    CurrentCommandScope(const AcApDocument* document, std::wstring globalName);
    ~CurrentCommandScope();
    CurrentCommandScope(const CurrentCommandScope&) = delete;
    CurrentCommandScope& operator=(const CurrentCommandScope&) = delete;
};

}  // namespace platform::ed
