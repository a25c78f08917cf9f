// The headless CAD session: loads the modules, opens a drawing (or starts a new one), runs
// a command script on it and saves the result. Command-line output goes to standard output;
// the exit status is 0 when every command ran, 1 when a command failed, the script ended
// inside a prompt, a dialog went unanswered or an answer was refused or misplaced, 2 for
// a bad command line. With --echo every prompt, dialog and box is shown with its answer.
//
// Each script line is what a user types at the command line, with two more forms:
//   [Button] control=value ...   answers the next dialog shown: a message box ([Yes],
//                                [No], [OK], [Cancel], [Retry], ...), a file or folder
//                                dialog ([OK] path=C:/x.dxf, a path= per file; [Cancel]),
//                                any other dialog by its controls' names or ids and a
//                                button's caption or id ([OK] 1001=12.5 name="a b").
//                                Values with spaces are quoted, a quote doubled; a line
//                                typed as text that starts with "[" is written "[[".
//   the character U+001B         cancels the prompt it answers, as the Escape key does.
//   DBLCLICK x,y[,z]             double-clicks there (current UCS): the topmost entity
//                                becomes the pickfirst selection, the editor reactors hear
//                                beginDoubleClick.
//   ~x,y[,z]                     while a command drags (a jig): the cursor moves there
//                                without a pick; "^C" cancels the drag.
//   RIGHTCLICK [caption]         right-clicks the pickfirst selection: the object context
//                                menus offered for it are shown ("[x]" before a checked
//                                item) and the item of the caption is picked
//                                (ObjectMenuClick.h); "PICK x,y" adds the topmost entity
//                                there to the pickfirst selection.
//   DROP "path" ...              drops the files on the open dialog or palette that takes
//                                files (DropFilesLine.h).
//   MENUGROUP name               shows the pop-up menus of a loaded menu group and their
//                                items (MenuGroupLine.h).
//   (NAME)                       calls the AutoLISP function a module defined and prints
//                                its result.
//   [Button@NAME] control=...    at the command prompt, answers the modeless dialog that
//                                stands under that name (its template id or dialog name),
//                                else the palette of that name, whose set must be shown
//                                ([@NAME] sets a palette's controls and presses nothing);
//                                the dialogs its handler opens take the lines after it.
// Each time a palette set is shown, its palette's list rows are printed, "[NAME] row".
// The input is taken in the script's order: a dialog, box or file dialog takes the
// answer on the line after what opened it, and one with no answer there fails the run, as
// does an answer where no dialog is open, one naming another dialog ([OK@NAME]) and a
// prompt answer the prompt refuses twice (or once, with no typed line after it). Failures
// name the script line, and the run stops at the first: no line after it is taken, so the
// dialogs and boxes still to come back out. The answer grammar:
// platform/base/interaction/DialogAnswerLine.h.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/base/files/FileSizeLimit.h"
#include "platform/base/interaction/Interaction.h"
#include "platform/base/strings/Utf8.h"
#include "platform/db/database/Database.h"
#include "platform/db/database/ProcessEnd.h"
#include "platform/db/entities/ModelerEntity.h"
#include "platform/db/ids/ClassesOnDemand.h"
#include "platform/ed/CommandLine.h"
#include "platform/ed/CommandSession.h"
#include "platform/ed/DocManager.h"
#include "platform/ed/DocumentIterator.h"
#include "platform/ed/EditCommands.h"
#include "platform/ed/StatusBarProgress.h"
#include "platform/ed/VariableCommands.h"
#include "platform/ed/ViewCommands.h"
#include "platform/ed/WipeoutCommand.h"
#include "platform/host/DropFilesLine.h"
#include "platform/host/HostOptions.h"
#include "platform/host/MenuGroupLine.h"
#include "platform/host/ObjectMenuClick.h"
#include "platform/host/ScriptFile.h"
#include "platform/host/SessionWindow.h"
#include "platform/msxml/XmlDomServer.h"
#include "platform/rx/DynamicLinker.h"
#include "platform/rx/LispFunctions.h"
#include "platform/ui/answers/ModelessAnswers.h"
#include "platform/ui/answers/PaletteAnswers.h"
#include "platform/ui/pictures/DialogPictures.h"

namespace {

using platform::host::HostOptions;

int Fail(const std::string& reason) {
    std::fprintf(stderr, "cadhost: %s\n", reason.c_str());
    return 1;
}

std::string Narrow(const std::wstring& text) { return platform::WideToUtf8(text); }

// A drawing is known by its absolute, normalised path, as the CAD program names its
// documents: a project lists its drawings so, whatever path the user typed.
std::string DocumentPath(const std::string& typed) {
    return std::filesystem::absolute(typed).lexically_normal().string();
}

// A module typed as a file the working folder holds is that file, as a shell user means it;
// any other name is looked for as the CAD program looks for modules.
std::string ModulePath(const std::string& typed) {
    std::error_code error;
    if (std::filesystem::path(typed).is_relative() &&
        std::filesystem::is_regular_file(typed, error))
        return DocumentPath(typed);
    return typed;
}

// The drawing of the session, read from the file or a new default one.
std::unique_ptr<AcDbDatabase> OpenDrawing(const HostOptions& options, std::string& error) {
    if (!options.drawing) return std::make_unique<AcDbDatabase>();
    auto database = std::make_unique<AcDbDatabase>(false);
    const std::wstring file = platform::Utf8ToWide(*options.drawing);
    if (const Acad::ErrorStatus es = database->readDwgFile(file.c_str()); es != Acad::eOk) {
        error = "cannot open " + *options.drawing + ": " + Narrow(acadErrorStatusText(es)) + " " +
                Narrow(database->lastFileError());
        return nullptr;
    }
    // What the reader took as it could (a value out of its range) is said, not refused.
    for (const std::wstring& warning : database->readWarnings())
        acutPrintf(L"\nWarning: %s", warning.c_str());
    return database;
}

// Every box and progress meter shown goes to the log; with --echo every prompt, dialog and
// box with its answer.
void EchoInteraction(bool everything) {
    platform::ed::SetProgressMeterObserver([](const platform::ed::ProgressMeter& meter) {
        acutPrintf(L"\n[progress] %s %d..%d %s", meter.label.c_str(), meter.minimum, meter.maximum,
                   meter.shown ? L"started" : L"ended");
    });
    platform::Interaction& service = platform::Interaction::instance();
    // A palette shown is read as its user reads it, row by row.
    service.SetPaletteObserver([](const platform::ShownPalette& shown) {
        for (const std::wstring& row : shown.rows)
            acutPrintf(L"\n[%s] %s", shown.name.c_str(), row.c_str());
    });
    if (everything) {
        service.SetEchoObserver(
            [](const std::wstring& line) { acutPrintf(L"\n%s", line.c_str()); });
        return;
    }
    service.SetMessageObserver([](const platform::ShownMessage& shown) {
        acutPrintf(L"\n[%s] %s", shown.caption.c_str(), shown.text.c_str());
    });
}

// Every document open now over its own file, in the version it was read in unless one is
// named; the first that cannot be saved ends the run.
int SaveEachDrawing(const HostOptions& options) {
    std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step()) {
        AcApDocument* document = documents->document();
        const std::wstring target = document->fileName();
        if (const Acad::ErrorStatus es = document->database()->saveAs(
                target.c_str(), true, options.saveVersion.value_or(AcDb::kDHL_Unknown));
            es != Acad::eOk)
            return Fail("cannot save " + Narrow(target) + ": " + Narrow(acadErrorStatusText(es)) +
                        " " + Narrow(document->database()->lastFileError()));
    }
    return 0;
}

int RunSession(const HostOptions& options) {
    const std::optional<std::vector<platform::host::ScriptFileLine>> script =
        options.script.empty() ? std::vector<platform::host::ScriptFileLine>{}
                               : platform::host::ReadScript(options.script);
    if (!script) return Fail("cannot read the script " + options.script);
    if (std::wstring error; options.dialogPictures &&
                            !platform::ui::SetDialogPictureFolder(*options.dialogPictures, error))
        return Fail(Narrow(error));
    platform::host::OpenSessionWindow();
    platform::ed::RegisterEditingCommands();
    platform::ed::RegisterViewCommands();
    platform::ed::RegisterWipeoutCommand();
    platform::ed::RegisterVariableCommands();
    // As the CAD program loads its start-up applications, before the drawing is read: the
    // object modules they bring register their classes, so the drawing's objects of those
    // classes are read as themselves.
    for (const std::string& module : options.modules)
        if (!acrxLoadModule(platform::Utf8ToWide(module).c_str(), false))
            return Fail("cannot load " + module + ": " + Narrow(acrxDynamicLinker->lastError()));
    std::string error;
    std::unique_ptr<AcDbDatabase> database = OpenDrawing(options, error);
    if (!database) return Fail(error);
    AcDbDatabase* drawing = database.get();
    AcApDocument* document = acDocManager->addDocument(
        std::move(database), platform::Utf8ToWide(options.drawing.value_or("Drawing1.dxf")));
    // The drawing's file stays held, as the CAD program holds the drawings it has open.
    if (options.drawing) document->holdFile(platform::Utf8ToWide(*options.drawing));
    acrxDynamicLinker->sendToAll(AcRx::kLoadDwgMsg, nullptr);

    platform::ed::CommandSession session;
    session.addPromptLine(platform::host::ObjectMenuClickLine());
    session.addPromptLine(platform::host::DropFilesLine());
    session.addPromptLine(platform::host::MenuGroupLine());
    session.addPromptLine({platform::rx::IsLispCall, [](const std::wstring& entry) {
                               acutPrintf(L"\n%s", platform::rx::CallLisp(entry).c_str());
                               return std::wstring();
                           }});
    session.setStandingDialogs(
        [] { return platform::ui::AnswerModelessDialog() || platform::ui::AnswerPalette(); });
    for (const platform::host::ScriptFileLine& line : *script)
        session.type(line.text, true, line.number);
    const platform::ed::SessionResult result = session.run();
    if (!result.ok) return Fail(Narrow(result.failure));
    if (options.saveAs) {
        if (acDocManager->document(drawing) == nullptr)
            return Fail("the drawing was closed before it could be saved");
        const std::wstring target = platform::Utf8ToWide(*options.saveAs);
        if (const Acad::ErrorStatus es = drawing->saveAs(
                target.c_str(), true, options.saveVersion.value_or(AcDb::kDHL_Unknown));
            es != Acad::eOk)
            return Fail("cannot save " + *options.saveAs + ": " + Narrow(acadErrorStatusText(es)) +
                        " " + Narrow(drawing->lastFileError()));
        for (const std::wstring& warning : drawing->saveWarnings())
            acutPrintf(L"\nWarning: %s", warning.c_str());
    }
    if (options.saveEach) return SaveEachDrawing(options);
    return 0;
}

// The session ends as the CAD program quits: the modules hear it, the drawings close, the
// modules unload. The process ends next, and the drawings' memory goes back with it.
void EndSession() {
    acrxDynamicLinker->sendToAll(AcRx::kQuitMsg, nullptr);
    acrxDynamicLinker->sendToAll(AcRx::kUnloadDwgMsg, nullptr);
    acrxDynamicLinker->unloadAll();
    const std::unique_ptr<AcApDocumentIterator> documents(acDocManager->newAcApDocumentIterator());
    for (; !documents->done(); documents->step())
        platform::db::LeaveToProcessEnd(*documents->document()->database());
    acDocManager->closeAll();
}

}  // namespace

int main(int argc, char** argv) {
    // A save or a log over the file-size limit fails as one on a full disk does.
    platform::TakeFileSizeLimitAsWriteError();
    platform::host::ParsedOptions parsed =
        platform::host::ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "cadhost: %s\n%s\n", parsed.error.c_str(), platform::host::kHostUsage);
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s\n", platform::host::kHostUsage);
        return 0;
    }
    if (const std::string kept = platform::host::KeptSwitchesLine(*parsed.options); !kept.empty()) {
        std::printf("%s\n", kept.c_str());
        std::fflush(stdout);
    }
    EchoInteraction(parsed.options->echo);
    platform::msxml::EnsureXmlDomServer();
    // Drawings opened in the session hold their solids and surfaces as such; the modeler's
    // library (and the kernel it links) is loaded for the first drawing that holds one.
    platform::db::LoadClassesOnDemand(
        std::vector<std::wstring>(std::begin(platform::db::kModelerDxfNames),
                                  std::end(platform::db::kModelerDxfNames)),
        KEST_SOLIDS_LIBRARY);
    if (parsed.options->drawing) parsed.options->drawing = DocumentPath(*parsed.options->drawing);
    for (std::string& module : parsed.options->modules) module = ModulePath(module);
    const int status = RunSession(*parsed.options);
    EndSession();
    return status;
}
