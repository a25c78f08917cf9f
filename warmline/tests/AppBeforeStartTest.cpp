// The plug-in asked for its application object while it has none: the call throws a clear
// error, and the plug-in's command dispatch reports it, so the error neither reaches the host
// nor ends the host's process.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/interaction/Interaction.h"
#include "platform/base/interaction/MessageBox.h"
#include "platform/base/strings/Utf8.h"
#include "platform/ed/CommandRunner.h"
#include "warmline/tests/ComesBack.h"
#include "warmline/tests/PluginInProcess.h"

namespace {

using warmlinetest::ExpectComesBack;

constexpr const char* kNotStarted = "Калорис не запущена";

class AppBeforeStart : public warmlinetest::PluginInProcess {
protected:
    template <class F>
    F Exported(const char* symbol) const {
        void* handle = ::dlopen(KEST_WARMLINE, RTLD_NOW | RTLD_NOLOAD);
        auto function = reinterpret_cast<F>(::dlsym(handle, symbol));
        ::dlclose(handle);
        return function;
    }
    // The loaded plug-in loses its application object, as before its start-up.
    void DropApp() const { Exported<void (*)(void*)>("_ZN2wl6SetAppEPNS_4CAppE")(nullptr); }
    void* GetApp() const { return Exported<void* (*)()>("_ZN2wl6GetAppEv")(); }
};

TEST_F(AppBeforeStart, TheApplicationObjectAskedForThrowsAClearError) {
    ExpectComesBack([this]() -> std::string {
        DropApp();
        try {
            GetApp();
            return "the call gave an application object";
        } catch (const std::logic_error& error) {
            const std::string what = error.what();
            return what.starts_with(kNotStarted) ? "" : "the error says " + what;
        }
    });
}

// A bare body, the errors' clearing before a body, and a body in the command runner.
class CommandBeforeStart : public AppBeforeStart,
                           public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(CommandBeforeStart, IsReportedInABoxAndEndsWithoutAnErrorReachingTheHost) {
    ExpectComesBack([this]() -> std::string {
        DropApp();
        const platform::ed::CommandRun run = platform::ed::runCommand(GetParam());
        if (run.outcome != platform::ed::CommandOutcome::kEnded)
            return "the host saw the command fail";
        const std::vector<platform::ShownMessage> shown =
            platform::Interaction::instance().ShownMessages();
        if (shown.size() != 1) return std::to_string(shown.size()) + " boxes shown";
        if ((shown[0].type & MB_ICONERROR) == 0) return "the box is no error";
        const std::string text = platform::WideToUtf8(shown[0].text);
        return text.starts_with(kNotStarted) ? "" : "the box says " + text;
    });
}

INSTANTIATE_TEST_SUITE_P(Steps, CommandBeforeStart,
                         ::testing::Values(L"_WL_REACT_APPLY", L"_WL_OPT", L"_WL_PROJECT"),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                             return platform::WideToUtf8(info.param + 4);
                         });

}  // namespace
