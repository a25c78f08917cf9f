/*
 * Writes small workbooks into a temporary folder and loads them through the catalogue's own
 * loader. TestCatalogue turns its sheets into JSON, has a Python script make the files from it,
 * registers their paths as documents of one kind and then loads the catalogue; the order matters,
 * since each step needs what the one before it produced. PipeSizes works separately: it loads a
 * parameter file and keeps it registered for pipes until it is destroyed.
 */
#pragma once
// Device catalogues for the selector tests: small workbooks written by
// write_workbooks.py and loaded as the documents of one device kind, a sink that
// makes keys of the kind, the GOST and the mark, and pipes that read their sizes.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bom/catalogue/Catalogue.h"
#include "bom/specification/SpecConfig.h"
#include "bom/tracing/CalcParamHolder.h"
#include "bom/tracing/TracingBinding.h"
#include "bom/tracing/devices/PipeInfo.h"
#include "platform/base/strings/Utf8.h"
#include "platform/testing/FileBytes.h"
#include "platform/testing/RunProgram.h"
#include "platform/testing/TempFolder.h"
#include "warmline/plan-commands/tests/MarkKeys.h"

namespace cataloguetest {

// Cells are texts; an empty one stays empty in the sheet.
struct Sheet {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};
using Workbook = std::vector<Sheet>;

// Escapes just the quote and the backslash, so texts must hold no control characters such as line
// breaks. A text a"b becomes "a\"b".
inline std::string JsonText(const std::string& text) {
    std::string quoted = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') quoted += '\\';
        quoted += ch;
    }
    return quoted + "\"";
}

// Cells pass true for emptyIsNull, so {"a", ""} becomes ["a",null] and the second cell stays
// empty; column names pass false and keep "" as a text.
inline std::string JsonList(const std::vector<std::string>& items, bool emptyIsNull) {
    std::string list = "[";
    for (const std::string& item : items) {
        if (list.size() > 1) list += ",";
        list += emptyIsNull && item.empty() ? "null" : JsonText(item);
    }
    return list + "]";
}

inline std::string Describe(const std::map<std::string, Workbook>& books,
                            const std::filesystem::path& folder) {
    std::string json = "{";
    for (const auto& [file, sheets] : books) {
        if (json.size() > 1) json += ",";
        json += JsonText((folder / file).string()) + ":[";
        for (std::size_t at = 0; at < sheets.size(); ++at) {
            const Sheet& sheet = sheets[at];
            std::string rows = "[";
            for (const auto& row : sheet.rows)
                rows += (rows.size() > 1 ? "," : "") + JsonList(row, true);
            // rows still lacks its closing bracket here; the last literal supplies it together
            // with the brace that ends the sheet.
            json += (at > 0 ? "," : "") + std::string("{\"name\":") + JsonText(sheet.name) +
                    ",\"columns\":" + JsonList(sheet.columns, false) + ",\"rows\":" + rows + "]}";
        }
        json += "]";
    }
    return json + "}";
}

// The workbooks as the documents of one kind, each under its path in the folder.
class TestCatalogue {
public:
    TestCatalogue(const CString& kind, const std::map<std::string, Workbook>& books) {
        kest::testing::WriteBytes(folder / "books.json", Describe(books, folder.Path()));
        const auto made = kest::testing::RunProgram(
            {"/usr/bin/python3", Script(), (folder / "books.json").string()});
        // EXPECT and not ASSERT: gtest's fatal assertions return from the function, which does not
        // compile in a constructor. A failed script therefore marks the test and construction goes
        // on.
        EXPECT_EQ(made.exitCode, 0) << made.errors;
        CSpecConfigHolder config;
        CSpecConfigHolder::GostMap gosts;
        for (const auto& [file, sheets] : books) gosts[L"ГОСТ"].AppendDoc(Document(file));
        config.SetProduct(kind, std::move(gosts));
        EXPECT_TRUE(catalogue.Load(config, Path("cache.xml"), nullptr, Path("no-database.xml"), L"",
                                   Path("filter.xml")));
    }

    CString Document(const std::string& file) const { return Path(file); }

    // Declared before the catalogue so that the folder outlives it, since members are destroyed in
    // reverse order.
    kest::testing::TempFolder folder;
    CCatalogue catalogue;

private:
    CString Path(const std::string& file) const { return CString(folder.Wide(file)); }

    static std::string Script() {
        return (std::filesystem::path(KEST_TEST_DATA) /
                "../../../plan-commands/tests/write_workbooks.py")
            .lexically_normal()
            .string();
    }
};

// Pipes read their outer diameter from "Dн" and their nominal one from "Ду" while it lives.
class PipeSizes {
public:
    PipeSizes() {
        kest::testing::WriteBytes(
            folder / "instructions.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<devices><device name=\"Общий\">"
            "<gost val=\"Общий\"><param name=\"НаружныйД\" instruction=\"[Dн]\"/>"
            "<param name=\"УсловныйД\" instruction=\"[Ду]\"/></gost></device></devices>\n");
        EXPECT_TRUE(m_holder.Load(CString(folder.Wide("instructions.xml"))));
        tracing::InitSpecDLLTracing(&m_holder);
    }
    // The body runs before m_holder is destroyed, so the registered pointer is withdrawn while it
    // still points to a live object.
    ~PipeSizes() { tracing::UnInitSpecDllTracing(); }
    PipeSizes(const PipeSizes&) = delete;
    PipeSizes& operator=(const PipeSizes&) = delete;

    static tracing::PipeInfo Pipe(double outer, double nominal) {
        tracing::PipeInfo pipe;
        // The keys must match the bracketed names in the instructions above. to_wstring writes six
        // decimals, so 108 is stored as "108.000000".
        EXPECT_TRUE(pipe.SetInfoMap({{L"ГОСТ", L"ГОСТ 10704"},
                                     {L"Dн", CString(std::to_wstring(outer))},
                                     {L"Ду", CString(std::to_wstring(nominal))}}));
        return pipe;
    }

    kest::testing::TempFolder folder;

private:
    tracing::CCalcParamHolder m_holder;
};

}  // namespace cataloguetest
