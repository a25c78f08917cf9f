// The served program's application object, its window, its scripted user and the library's
// class factory; and the argument and result helpers of every member.

#include "platform/base/interaction/Interaction.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Counted.h"
#include "platform/excel/ExcelServer.h"
#include "platform/excel/server/ExcelObjects.h"
#include "platform/ui/windows/Window.h"

namespace platform::excel {

// Tells the dispatch errors from other failures by the upper half of the code:
// DISP_E_TYPEMISMATCH, 0x80020005, passes and E_FAIL, 0x80004005, does not. The mask also drops
// the bits that sign extension adds where unsigned long has 64 bits.
bool IsDispatchError(HRESULT hr) {
    return (static_cast<unsigned long>(hr) & 0xFFFF0000UL) == 0x80020000UL;
}

// Fills the structure anew without freeing strings it may already hold, so it must come in with
// none of its own. The two strings made here go to whoever receives it. A failing "Open" is
// described as "Open failed".
void Describe(EXCEPINFO& exception, const wchar_t* member, HRESULT hr) {
    exception = EXCEPINFO{};
    const std::wstring description = std::wstring(member) + L" failed";
    exception.bstrSource = SysAllocString(L"Microsoft Excel");
    exception.bstrDescription =
        SysAllocStringLen(description.c_str(), static_cast<UINT>(description.size()));
    exception.scode = hr;
}

// Takes over the caller's reference: the pointer is stored without AddRef, so a newly made object
// is passed straight in and not released afterwards. A null object is allowed and gives an object
// variant that holds nothing. As in the helpers below, `result` must be an initialized variant,
// since it is cleared first.
HRESULT ReturnObject(VARIANT* result, IDispatch* object) {
    VariantClear(result);
    result->vt = VT_DISPATCH;
    result->pdispVal = object;
    return S_OK;
}

HRESULT ReturnText(VARIANT* result, const std::wstring& text) {
    VariantClear(result);
    result->vt = VT_BSTR;
    result->bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    return S_OK;
}

HRESULT ReturnLong(VARIANT* result, long value) {
    VariantClear(result);
    result->vt = VT_I4;
    result->lVal = value;
    return S_OK;
}

HRESULT ReturnBool(VARIANT* result, bool value) {
    VariantClear(result);
    result->vt = VT_BOOL;
    // VARIANT_TRUE is -1 and not 1, so the bool cannot be stored as it is.
    result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

namespace {

// The argument as the type asked: read in place when it is of that type, as most are, else
// converted into `converted`; null when missing or not convertible.
const VARIANT* ArgumentAs(const Arguments& arguments, std::size_t index, VARTYPE type,
                          COleVariant& converted) {
    if (index >= arguments.size()) return nullptr;
    const VARIANT* argument = arguments[index];
    if (argument->vt == type) return argument;
    // The conversion works on a copy, which leaves the caller's argument alone. The copy belongs
    // to the calling helper, so the pointer returned is good for as long as that helper's variable
    // lives.
    converted = COleVariant(*argument);
    return SUCCEEDED(converted.ChangeType(type)) ? &converted : nullptr;
}

}  // namespace

// On failure `value` stays untouched, here as in the text and bool forms, so a caller can set a
// default first and treat a missing argument as that default.
bool LongArgument(const Arguments& arguments, std::size_t index, long& value) {
    COleVariant converted;
    const VARIANT* argument = ArgumentAs(arguments, index, VT_I4, converted);
    if (argument == nullptr) return false;
    value = argument->lVal;
    return true;
}

bool TextArgument(const Arguments& arguments, std::size_t index, std::wstring& text) {
    COleVariant converted;
    const VARIANT* argument = ArgumentAs(arguments, index, VT_BSTR, converted);
    if (argument == nullptr) return false;
    // A null BSTR stands for an empty string, but a std::wstring cannot be assigned from a null
    // pointer.
    text = argument->bstrVal != nullptr ? argument->bstrVal : L"";
    return true;
}

bool BoolArgument(const Arguments& arguments, std::size_t index, bool& value) {
    COleVariant converted;
    const VARIANT* argument = ArgumentAs(arguments, index, VT_BOOL, converted);
    if (argument == nullptr) return false;
    value = argument->boolVal != VARIANT_FALSE;
    return true;
}

// Serves both directions of a property on the variable itself. A put writes into `value`, and a
// missing or unsuitable argument leaves it as it was; any other kind of call reads it into
// `result`. The overloads differ only in the type they handle.
HRESULT Property(WORD kind, const Arguments& arguments, VARIANT* result, bool& value) {
    if (kind == DISPATCH_PROPERTYPUT)
        return BoolArgument(arguments, 0, value) ? S_OK : DISP_E_TYPEMISMATCH;
    return ReturnBool(result, value);
}

HRESULT Property(WORD kind, const Arguments& arguments, VARIANT* result, long& value) {
    if (kind == DISPATCH_PROPERTYPUT)
        return LongArgument(arguments, 0, value) ? S_OK : DISP_E_TYPEMISMATCH;
    return ReturnLong(result, value);
}

HRESULT Property(WORD kind, const Arguments& arguments, VARIANT* result, std::wstring& value) {
    if (kind == DISPATCH_PROPERTYPUT)
        return TextArgument(arguments, 0, value) ? S_OK : DISP_E_TYPEMISMATCH;
    return ReturnText(result, value);
}

// The last workbook of the list counts as the active one, here as in ActiveBook.
std::wstring Caption(const Program& program) {
    return program.books.empty() ? L"Microsoft Excel"
                                 : L"Microsoft Excel - " + program.books.back()->name;
}

// Can be called again with the same state: a window is made only when there is none and destroyed
// only when there is one. The title is taken at the moment the window is made.
void ShowWindowOf(Program& program, bool visible) {
    program.visible = visible;
    if (visible && program.window == nullptr) {
        program.window = CreateWindowExW(0, L"Static", Caption(program).c_str(), WS_POPUP, 0, 0,
                                         800, 600, nullptr, nullptr, nullptr, nullptr);
    } else if (!visible && program.window != nullptr) {
        // The pointer is cleared before the window goes, so code that runs during the destruction
        // finds no window to destroy again.
        DestroyWindow(std::exchange(program.window, nullptr));
    }
}

namespace {

// A passing view of the program: ActiveWindow makes a new one for each call, so the scroll row is
// kept in the shared Program and not here.
class Window final : public ProgramObject<Window> {
public:
    using ProgramObject::ProgramObject;
    static const std::vector<Member<Window>>& Members() {
        static const std::vector<Member<Window>> members{{L"ScrollRow", &Window::ScrollRow}};
        return members;
    }

private:
    HRESULT ScrollRow(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_program->scrollRow);
    }
};

// The user's next move while the window shows; none closes the window.
void TakeUserMove(Program& program, const ProgramPtr& shared) {
    // One call uses up one answer. Its controls are applied before its button is clicked, so an
    // answer with `row=5` and a button lets the click handler already see row 5 as active.
    const auto answer = Interaction::instance().TakeDialogAnswer(L"Excel");
    if (!answer || answer->button == L"Close") {
        ShowWindowOf(program, false);
        return;
    }
    for (const auto& [control, value] : answer->controls) {
        // The values have to be numbers, because std::stol throws on text without one. `sheet=2`
        // becomes index 1.
        if (control == L"row") program.activeRow = std::stol(value);
        if (control == L"rows") program.selectedRows = std::stol(value);
        if (control == L"sheet" && !program.books.empty())
            program.books.back()->activeSheet = static_cast<int>(std::stol(value)) - 1;
    }
    // A click runs the handlers of the calling program, which may change the bars; the copied list
    // keeps these bars alive and the loop valid.
    const auto bars = program.bars;
    for (const auto& bar : bars) {
        for (const auto& button : bar->buttons) {
            // A disabled button is passed over, so an enabled one with the same caption further on
            // is still found.
            if (button->caption != answer->button || !button->enabled) continue;
            // The click needs the button as an object to pass along; the reference made for it is
            // given back right after.
            IDispatch* object = MakeButton(shared, button);
            ClickButton(object, *button);
            object->Release();
            return;
        }
    }
    // The window stays open here, since a wrong caption in the script is not the same as closing.
    Interaction::instance().ReportAnswerFault(L"the program has no button \"" + answer->button +
                                              L"\"");
}

// The root of the served objects. It creates the one Program that holds all state, and the objects
// it hands out share that Program, so they keep it alive even after this object is gone.
class Application final : public ProgramObject<Application> {
public:
    Application() : ProgramObject(std::make_shared<Program>()) {
        for (const wchar_t* name : {L"Standard", L"Formatting"})
            m_program->bars.push_back(std::make_shared<Bar>(Bar{name, true, {}}));
    }
    // A shown program is the user's: the workbooks it still has open are saved in place, as
    // the user would save them before closing it.
    ~Application() override {
        // The books are saved before the window is hidden, because hiding clears the very flag
        // that is tested here.
        if (m_program->visible)
            for (const auto& book : m_program->books) SaveBook(*book);
        if (m_program->window != nullptr) ShowWindowOf(*m_program, false);
    }
    static const std::vector<Member<Application>>& Members() {
        static const std::vector<Member<Application>> members{
            {L"Visible", &Application::Visible},
            {L"ScreenUpdating", &Application::ScreenUpdating},
            {L"Interactive", &Application::Interactive},
            {L"DisplayAlerts", &Application::DisplayAlerts},
            {L"Quit", &Application::Quit},
            {L"Workbooks", &Application::Workbooks},
            {L"ActiveWorkbook", &Application::ActiveWorkbook},
            {L"ActiveSheet", &Application::ActiveSheet},
            {L"ActiveCell", &Application::ActiveCell},
            {L"ActiveWindow", &Application::ActiveWindow},
            {L"Selection", &Application::Selection},
            {L"Cells", &Application::Cells},
            {L"Columns", &Application::Columns},
            {L"Rows", &Application::Rows},
            {L"Caption", &Application::CaptionText},
            {L"CommandBars", &Application::CommandBars}};
        return members;
    }

private:
    // Setting only shows or hides the window. Reading it while the program shows first plays the
    // user's next move and then reports the state after it, so the read that takes a "Close"
    // already returns false and ends the caller's polling.
    HRESULT Visible(WORD kind, const Arguments& arguments, VARIANT* result) {
        if (kind == DISPATCH_PROPERTYPUT) {
            bool visible = false;
            if (!BoolArgument(arguments, 0, visible)) return DISP_E_TYPEMISMATCH;
            ShowWindowOf(*m_program, visible);
            return S_OK;
        }
        if (m_program->visible) TakeUserMove(*m_program, m_program);
        return ReturnBool(result, m_program->visible);
    }
    HRESULT ScreenUpdating(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_program->screenUpdating);
    }
    HRESULT Interactive(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_program->interactive);
    }
    HRESULT DisplayAlerts(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_program->displayAlerts);
    }
    // The program closes its workbooks and its window; it goes once nobody holds it.
    HRESULT Quit(WORD, const Arguments&, VARIANT*) {
        // The books are dropped without being saved. The destructor then finds the program hidden
        // and the list empty, so it saves nothing either.
        ShowWindowOf(*m_program, false);
        m_program->books.clear();
        return S_OK;
    }
    HRESULT Workbooks(WORD, const Arguments&, VARIANT* result) {
        return ReturnObject(result, MakeWorkbooks(m_program));
    }
    // The workbook opened last among those still open; closing it makes the one before it active.
    std::shared_ptr<Book> ActiveBook() const {
        return m_program->books.empty() ? nullptr : m_program->books.back();
    }
    // No object at all when no workbook is open.
    HRESULT ActiveWorkbook(WORD, const Arguments&, VARIANT* result) {
        const auto book = ActiveBook();
        return ReturnObject(result, book ? MakeWorkbook(m_program, book) : nullptr);
    }
    // Fails without a workbook, while ActiveWorkbook succeeds with an empty object in that case.
    HRESULT ActiveSheet(WORD, const Arguments&, VARIANT* result) {
        const auto book = ActiveBook();
        return book ? ReturnObject(result, MakeWorksheet(m_program, book, book->activeSheet))
                    : E_FAIL;
    }
    // Without a workbook this still returns a range, one with a null book. Range tests for that
    // itself: its text is then empty and its formats fail. The range starts in column 1.
    HRESULT SheetRange(VARIANT* result, RangeKind kind, long row, long count) {
        const auto book = ActiveBook();
        return ReturnObject(
            result, MakeRange(m_program, book, book ? book->activeSheet : 0, kind, row, 1, count));
    }
    HRESULT ActiveCell(WORD, const Arguments&, VARIANT* result) {
        return SheetRange(result, RangeKind::Cell, m_program->activeRow, 1);
    }
    HRESULT ActiveWindow(WORD, const Arguments&, VARIANT* result) {
        return ReturnObject(result, new Window(m_program));
    }
    // Whole rows from the active one down: active row 5 with 3 selected gives rows 5 to 7.
    HRESULT Selection(WORD, const Arguments&, VARIANT* result) {
        return SheetRange(result, RangeKind::Rows, m_program->activeRow, m_program->selectedRows);
    }
    HRESULT Cells(WORD, const Arguments&, VARIANT* result) {
        return SheetRange(result, RangeKind::Cells, 1, 1);
    }
    HRESULT Columns(WORD, const Arguments&, VARIANT* result) {
        return SheetRange(result, RangeKind::Columns, 1, 1);
    }
    // Asks for the Cells kind because the count of that kind is the number of rows of a sheet; a
    // Rows range with a count of 1 would report 1.
    HRESULT Rows(WORD, const Arguments&, VARIANT* result) {
        return SheetRange(result, RangeKind::Cells, 1, 1);
    }
    HRESULT CaptionText(WORD, const Arguments&, VARIANT* result) {
        return ReturnText(result, Caption(*m_program));
    }
    HRESULT CommandBars(WORD, const Arguments&, VARIANT* result) {
        return ReturnObject(result, MakeCommandBars(m_program));
    }
};

using Factory = com::ClassFactory<Application, com::Counted<IClassFactory>>;

}  // namespace

}  // namespace platform::excel

// The entry point a component loader looks up by name. C linkage keeps the name plain, and the
// visibility keeps it exported even when the library hides its symbols by default.
extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID clsid,
                                                                            REFIID iid,
                                                                            void** object) {
    return platform::com::GetClassObject<platform::excel::Factory>(
        platform::excel::CLSID_Application, clsid, iid, object);
}
