// A module for the tests that work across drawings, in place of the CAD program's own file
// commands: each asks for a file path.
//   DOCOPEN    opens the drawing (or activates it when open) and prints the current one
//   DOCSAVE    saves the current drawing there and prints which drawing it was
//   DOCCLOSE   closes the open drawing of that file
//   DOCREMOVE  removes the file from the disk

#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/ed/CommandFlags.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandStack.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/Document.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/Input.h"
#include "platform/rx/AcRx.h"

namespace {

constexpr const wchar_t* kGroup = L"KEST_DOCUMENT_COMMANDS";

bool AskPath(std::wstring& path) {
    ACHAR text[1024] = {};
    if (acedGetString(1, L"\nФайл: ", text) != RTNORM) return false;
    path = text;
    return !path.empty();
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
    std::error_code error;
    return std::filesystem::equivalent(platform::WideToUtf8(a), platform::WideToUtf8(b), error);
}

AcApDocument* OpenDocument(const std::wstring& path) {
    std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        if (SameFile(documents->document()->fileName(), path)) return documents->document();
    return nullptr;
}

void PrintCurrent(const wchar_t* word) {
    const AcApDocument* current = acDocManager->curDocument();
    acutPrintf(L"\n%s %s", word, current != nullptr ? current->fileName() : L"-");
}

void Open() {
    std::wstring path;
    if (!AskPath(path)) return;
    if (AcApDocument* open = OpenDocument(path))
        acDocManager->activateDocument(open);
    else if (acDocManager->appContextOpenDocument(path.c_str()) != Acad::eOk)
        acutPrintf(L"\nНе открыт: %s", path.c_str());
    PrintCurrent(L"Текущий:");
}

void Save() {
    std::wstring path;
    if (!AskPath(path)) return;
    const AcApDocument* current = acDocManager->curDocument();
    // Saving under another name renames the document.
    const std::wstring name = current != nullptr ? current->fileName() : L"-";
    if (current == nullptr || current->database()->saveAs(path.c_str()) != Acad::eOk) {
        acutPrintf(L"\nНе сохранен: %s", path.c_str());
        return;
    }
    acutPrintf(L"\nСохранен: %s", name.c_str());
}

void Close() {
    std::wstring path;
    if (!AskPath(path)) return;
    if (AcApDocument* open = OpenDocument(path)) acDocManager->closeDocument(open);
}

void Remove() {
    std::wstring path;
    if (AskPath(path)) std::filesystem::remove(platform::WideToUtf8(path));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) AcRx::AppRetCode acrxEntryPoint(
    AcRx::AppMsgCode message, void*) {
    if (message == AcRx::kInitAppMsg) {
        acedRegCmds->addCommand(kGroup, L"DOCOPEN", L"DOCOPEN", ACRX_CMD_SESSION, &Open);
        acedRegCmds->addCommand(kGroup, L"DOCSAVE", L"DOCSAVE", ACRX_CMD_SESSION, &Save);
        acedRegCmds->addCommand(kGroup, L"DOCCLOSE", L"DOCCLOSE", ACRX_CMD_SESSION, &Close);
        acedRegCmds->addCommand(kGroup, L"DOCREMOVE", L"DOCREMOVE", ACRX_CMD_SESSION, &Remove);
    } else if (message == AcRx::kUnloadAppMsg) {
        acedRegCmds->removeGroup(kGroup);
    }
    return AcRx::kRetOK;
}
