#pragma once
// The application object of the plug-in loaded into the test program, reached through the
// functions the module exports, so that a test sees which drawing session the plug-in itself
// would take without linking the plug-in. A session is an opaque pointer here.

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "platform/base/strings/CString.h"

namespace warmlinetest {

class PluginApp {
public:
    using Draft = void*;

    // The plug-in must be loaded already.
    explicit PluginApp(const std::string& module)
        : m_handle(::dlopen(module.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        if (m_handle == nullptr) throw std::runtime_error("the plug-in is not loaded");
        m_app = Function<void* (*)()>("_ZN2wl6GetAppEv")();
    }
    ~PluginApp() { ::dlclose(m_handle); }
    PluginApp(const PluginApp&) = delete;
    PluginApp& operator=(const PluginApp&) = delete;

    Draft GetCurrentDraft() const {
        return Function<Draft (*)(void*)>("_ZN2wl4CApp15GetCurrentDraftEv")(m_app);
    }
    Draft FindCurrentDraft() const {
        return Function<Draft (*)(void*)>("_ZN2wl4CApp16FindCurrentDraftEv")(m_app);
    }
    Draft FindDraft(const std::wstring& path) const {
        return Function<Draft (*)(void*, const CString&)>("_ZN2wl4CApp9FindDraftERK7CString")(
            m_app, CString(path.c_str()));
    }
    bool OpenDraft(const std::wstring& path, bool report) const {
        return Function<bool (*)(void*, const CString&, bool)>("_ZN2wl4CApp9OpenDraftERK7CStringb")(
            m_app, CString(path.c_str()), report);
    }
    bool LoadSideDraft(const std::wstring& path) const {
        return Function<bool (*)(void*, const CString&)>("_ZN2wl4CApp13LoadSideDraftERK7CString")(
            m_app, CString(path.c_str()));
    }
    void ReleaseSideDrafts() const {
        Function<void (*)(void*)>("_ZN2wl4CApp17ReleaseSideDraftsEv")(m_app);
    }
    Draft GetDraftByPath(const std::wstring& path) const {
        return Function<Draft (*)(const CString&)>("_ZN2wl14GetDraftByPathERK7CString")(
            CString(path.c_str()));
    }

    std::wstring PathOf(Draft draft) const {
        return Function<const CString& (*)(const void*)>("_ZNK2wl8CWLDraft7GetPathEv")(draft)
            .GetString();
    }
    bool IsSideDraft(Draft draft) const {
        return Function<bool (*)(const void*)>("_ZNK2wl8CWLDraft11IsSideDraftEv")(draft);
    }
    int ChangesCount(Draft draft) const {
        return Function<int (*)(const void*)>("_ZNK2wl8CWLDraft15GetChangesCountEv")(draft);
    }
    bool HasExternalRefs(Draft draft) const {
        return Function<bool (*)(const void*)>("_ZNK2wl8CWLDraft15HasExternalRefsEv")(draft);
    }
    // The session's cached graph of the traces, built on request.
    const void* TraceGraph(Draft draft) const {
        return Function<const void* (*)(void*)>("_ZN2wl8CWLDraft13GetTraceGraphEv")(draft);
    }

private:
    template <class F>
    F Function(const char* symbol) const {
        auto function = reinterpret_cast<F>(::dlsym(m_handle, symbol));
        if (function == nullptr) throw std::runtime_error(std::string("no ") + symbol);
        return function;
    }

    void* m_handle;
    void* m_app = nullptr;
};

}  // namespace warmlinetest
