// The command bars of the served program, their buttons and the buttons' click events.

#include "platform/excel/ExcelServer.h"
#include "platform/excel/server/ExcelObjects.h"

namespace platform::excel {

namespace {

// Serves command bars to automation clients: a call by name reaches a handler through an object's
// member table, and the handler reads or changes a bar or button held by the program. The
// automation objects are thin wrappers over shared Bar and Button records, so several wrappers of
// one record see the same state. A client adds a bar, adds a button to its controls, asks that
// button for its connection point and advises a sink there. ClickButton later calls the sinks
// stored in the Button.
class Controls final : public ProgramObject<Controls> {
public:
    Controls(ProgramPtr program, std::shared_ptr<Bar> bar)
        : ProgramObject(std::move(program)), m_bar(std::move(bar)) {}
    static const std::vector<Member<Controls>>& Members() {
        static const std::vector<Member<Controls>> members{{L"Add", &Controls::Add}};
        return members;
    }

private:
    HRESULT Add(WORD, const Arguments& arguments, VARIANT* result) {
        long type = 0;
        // Type 1 is the only kind of control accepted. A missing or unconvertible type fails here
        // too, before anything is added to the bar.
        if (!LongArgument(arguments, 0, type) || type != 1) return E_INVALIDARG;
        m_bar->buttons.push_back(std::make_shared<Button>());
        return ReturnObject(result, MakeButton(m_program, m_bar->buttons.back()));
    }
    std::shared_ptr<Bar> m_bar;
};

class CommandBar final : public ProgramObject<CommandBar> {
public:
    CommandBar(ProgramPtr program, std::shared_ptr<Bar> bar)
        : ProgramObject(std::move(program)), m_bar(std::move(bar)) {}
    static const std::vector<Member<CommandBar>>& Members() {
        // A member's dispatch id is its position here plus one: Name is 1, Delete 2, Controls 3
        // and Visible 4. Reordering the table changes the ids that GetIDsOfNames hands out.
        static const std::vector<Member<CommandBar>> members{{L"Name", &CommandBar::Name},
                                                             {L"Delete", &CommandBar::Delete},
                                                             {L"Controls", &CommandBar::Controls},
                                                             {L"Visible", &CommandBar::Visible}};
        return members;
    }

private:
    HRESULT Name(WORD, const Arguments&, VARIANT* result) {
        return ReturnText(result, m_bar->name);
    }
    HRESULT Delete(WORD, const Arguments&, VARIANT*) {
        // Takes out the entry that points to this very bar, not one with an equal name. This
        // object still shares the bar, so its other members keep working, and a second Delete
        // finds nothing and succeeds.
        std::erase(m_program->bars, m_bar);
        return S_OK;
    }
    HRESULT Controls(WORD, const Arguments&, VARIANT* result) {
        // The word class is needed because inside CommandBar the plain name Controls means the
        // member function.
        return ReturnObject(result, new class Controls(m_program, m_bar));
    }
    HRESULT Visible(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_bar->visible);
    }
    std::shared_ptr<Bar> m_bar;
};

class CommandBars final : public ProgramObject<CommandBars> {
public:
    using ProgramObject::ProgramObject;
    static const std::vector<Member<CommandBars>>& Members() {
        static const std::vector<Member<CommandBars>> members{{L"Add", &CommandBars::Add},
                                                              {L"Item", &CommandBars::Item}};
        return members;
    }

private:
    HRESULT Add(WORD, const Arguments& arguments, VARIANT* result) {
        auto bar = std::make_shared<Bar>();
        // The name is read before the bar joins the program's list, so a call without one leaves
        // no nameless bar behind.
        if (!TextArgument(arguments, 0, bar->name)) return DISP_E_PARAMNOTFOUND;
        m_program->bars.push_back(bar);
        return ReturnObject(result, new CommandBar(m_program, bar));
    }
    HRESULT Item(WORD, const Arguments& arguments, VARIANT* result) {
        long index = 0;
        if (!LongArgument(arguments, 0, index)) return DISP_E_PARAMNOTFOUND;
        // Indexes count from 1: with two bars, 1 gives bars[0], 2 gives bars[1], and 0 or 3 is
        // refused. Testing for less than 1 first keeps a negative index from becoming a huge
        // size_t.
        if (index < 1 || static_cast<std::size_t>(index) > m_program->bars.size())
            return DISP_E_BADINDEX;
        return ReturnObject(
            result,
            new CommandBar(m_program, m_program->bars[static_cast<std::size_t>(index - 1)]));
    }
};

// The click events of one button.
class ClickEvents final : public IConnectionPoint {
public:
    ClickEvents(IUnknown* owner, std::shared_ptr<Button> button)
        : m_owner(owner), m_button(std::move(button)) {
        m_owner->AddRef();
    }
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != __uuidof(IConnectionPoint)) return E_NOINTERFACE;
        *object = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override {
        // The count is copied first because the member no longer exists once the object has
        // deleted itself.
        const ULONG left = --m_references;
        if (left == 0) {
            m_owner->Release();
            delete this;
        }
        return left;
    }
    HRESULT GetConnectionInterface(IID* iid) override {
        if (iid == nullptr) return E_POINTER;
        *iid = IID_CommandBarButtonEvents;
        return S_OK;
    }
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override {
        if (sink == nullptr || cookie == nullptr) return E_POINTER;
        IDispatch* events = nullptr;
        if (FAILED(sink->QueryInterface(IID_CommandBarButtonEvents,
                                        reinterpret_cast<void**>(&events))))
            return CONNECT_E_ADVISELIMIT;
        *cookie = m_button->nextCookie++;
        // The reference obtained by QueryInterface passes to the map and is held until Unadvise.
        // Cookies count up from 1 and are not taken back on disconnecting, and a sink advised
        // twice gets two entries and is called twice for a click.
        m_button->sinks[*cookie] = events;
        return S_OK;
    }
    HRESULT Unadvise(DWORD cookie) override {
        const auto sink = m_button->sinks.find(cookie);
        if (sink == m_button->sinks.end()) return CONNECT_E_NOCONNECTION;
        IDispatch* events = sink->second;
        // The entry goes before the reference is dropped, so code run by the sink's last Release
        // already finds it disconnected.
        m_button->sinks.erase(sink);
        events->Release();
        return S_OK;
    }

private:
    IUnknown* m_owner;
    std::shared_ptr<Button> m_button;
    ULONG m_references = 1;
};

class ButtonObject final : public ProgramObject<ButtonObject>, public IConnectionPointContainer {
public:
    ButtonObject(ProgramPtr program, std::shared_ptr<Button> button)
        : ProgramObject(std::move(program)), m_button(std::move(button)) {}
    static const std::vector<Member<ButtonObject>>& Members() {
        static const std::vector<Member<ButtonObject>> members{
            {L"Style", &ButtonObject::Style},
            {L"Caption", &ButtonObject::Caption},
            {L"TooltipText", &ButtonObject::TooltipText},
            {L"Tag", &ButtonObject::Tag},
            {L"Enabled", &ButtonObject::Enabled}};
        return members;
    }

    // Both bases bring in IUnknown's methods. Forwarding the three of them to ProgramObject gives
    // both interfaces one identity and one reference count.
    HRESULT QueryInterface(REFIID iid, void** object) override {
        return ProgramObject::QueryInterface(iid, object);
    }
    ULONG AddRef() override { return ProgramObject::AddRef(); }
    ULONG Release() override { return ProgramObject::Release(); }
    HRESULT FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
        if (point == nullptr) return E_POINTER;
        *point = nullptr;
        // Every successful call makes a new connection point whose initial count of 1 belongs to
        // the caller. They share the button's sinks, so a cookie from one can be used on another.
        if (iid != IID_CommandBarButtonEvents) return CONNECT_E_NOCONNECTION;
        *point = new ClickEvents(static_cast<IDispatch*>(this), m_button);
        return S_OK;
    }

protected:
    void* OtherInterface(REFIID iid) override {
        // The cast must come before the conversion to void*, since the container interface lies at
        // a different address in the object than IDispatch.
        return iid == __uuidof(IConnectionPointContainer)
                   ? static_cast<IConnectionPointContainer*>(this)
                   : nullptr;
    }

private:
    HRESULT Caption(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_button->caption);
    }
    HRESULT TooltipText(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_button->tooltip);
    }
    HRESULT Tag(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_button->tag);
    }
    HRESULT Style(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_button->style);
    }
    HRESULT Enabled(WORD kind, const Arguments& arguments, VARIANT* result) {
        return Property(kind, arguments, result, m_button->enabled);
    }
    std::shared_ptr<Button> m_button;
};

}  // namespace

// The bars are kept in the program, so separately made CommandBars objects list the same ones.
IDispatch* MakeCommandBars(ProgramPtr program) { return new CommandBars(std::move(program)); }

IDispatch* MakeButton(ProgramPtr program, std::shared_ptr<Button> button) {
    return new ButtonObject(std::move(program), std::move(button));
}

void ClickButton(IDispatch* buttonObject, Button& button) {
    // A sink may disconnect while it is told.
    const std::map<DWORD, IDispatch*> sinks = button.sinks;
    for (const auto& [cookie, sink] : sinks) {
        sink->AddRef();
        VARIANT arguments[2];
        // Automation lays arguments out last first: element 0 is the sink's second argument, a
        // false passed by value, and element 1 is the first, the clicked button.
        VariantInit(&arguments[0]);
        arguments[0].vt = VT_BOOL;
        arguments[0].boolVal = VARIANT_FALSE;
        VariantInit(&arguments[1]);
        arguments[1].vt = VT_DISPATCH;
        // The button object is lent for the call without AddRef, so the variant must not be
        // cleared afterwards.
        arguments[1].pdispVal = buttonObject;
        DISPPARAMS parameters{arguments, nullptr, 2, 0};
        // The result is ignored, so a sink that fails does not keep the following ones from being
        // told.
        sink->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
        sink->Release();
    }
}

}  // namespace platform::excel
