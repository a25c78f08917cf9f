/*
 * Has a Python script write two DXF templates before each test body and hands out their paths as
 * CString. A third path names a file the script is not asked for, to serve the failure cases.
 */
#pragma once
// A document session with the template drawings of make_style_templates.py, written by
// ezdxf into a temporary folder.

#include <filesystem>

#include "platform/base/strings/Utf8.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "plinth/tests/DocumentSession.h"

class StyleTemplateSession : public DocumentSession {
protected:
    StyleTemplateSession() {
        const kest::testing::ProgramResult made = kest::testing::RunProgram(
            {"/usr/bin/python3",
             (std::filesystem::path(KEST_TEST_DATA).parent_path() / "make_style_templates.py")
                 .string(),
             (folder / "шаблон.dxf").string(), (folder / "пустой.dxf").string()},
            std::chrono::seconds(120));
        EXPECT_EQ(made.exitCode, 0) << made.output << made.errors;
        platform::ed::clearCommandLine();
    }

    CString path(const char* name) const {
        // The narrow path is read as UTF-8, which keeps the Cyrillic file names whole.
        return CString(platform::Utf8ToWide((folder / name).string()).c_str());
    }
    CString full() const { return path("шаблон.dxf"); }
    CString empty() const { return path("пустой.dxf"); }
    CString missing() const { return path("нет.dxf"); }

    // Members are built before the constructor body, which already needs the folder for the
    // script's output.
    kest::testing::TempFolder folder;
};
