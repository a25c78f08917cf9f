/*
 * Translates between a property storage and its XML text by walking a markup cursor. ReadRoot and
 * WriteRoot handle one `r` element and hand each group of properties to a step of its own; the
 * nested-storage steps call them again, so depth is handled by recursion. The steps share the
 * cursor as their only state, and each one that enters an element leaves it again before it
 * returns normally. An exception abandons the cursor where it stands.
 */
#include "common/data/StringStorageText.h"

#include <charconv>
#include <clocale>
#include <cwchar>

#include "common/data/MemoryStorage.h"
#include "common/data/SerializeErrors.h"
#include "errors/Mishap.h"

namespace Serialization {

namespace {

// The C library's wide conversion, in the C locale whatever the process's is.
bool ReadDouble(const CString& text, double& value) {
    // Created once, on first use, and kept for the life of the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const wchar_t* start = text.GetString();
    wchar_t* end = nullptr;
    value = wcstod_l(start, &end, cLocale);
    // The whole text must be used up: "2.5" passes, while "2,5" stops at the comma and "2.5 " at
    // the blank, so both are refused.
    return !text.IsEmpty() && end != start && *end == L'\0';
}

// The shortest text that reads back as the same value.
CString DoubleText(double value) {
    char buffer[64];
    // to_chars ignores the locale and writes no terminating zero, so the text is cut at result.ptr
    // before c_str is taken. The shortest form of a double takes at most 24 characters, so the
    // buffer cannot run out.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return CString(std::string(buffer, result.ptr).c_str());
}

}  // namespace

void CStringStorageReader::ReadRoot(cmnCommonFuncs::CMarkupWrapper& markup,
                                    CBasePropStorage& storage) {
    // Two levels are entered, the current element and its `r`, and both are left at the end, so a
    // caller looping over siblings can go on from the same element.
    markup.IntoElem();
    markup.FindElem(L"r");
    markup.IntoElem();
    // Groups are dispatched by tag, so they may come in any order, be absent or repeat; a repeated
    // group appends to the same storage.
    while (markup.FindElem()) {
        const EGroup group = GetTypeByTag(markup.GetTagName());
        // The tag is read before this, while the cursor is still on the group element.
        markup.IntoElem();
        switch (group) {
            case eStringGroup:
                ReadStrings(markup, storage);
                break;
            case eDoubleGroup:
                ReadDoubles(markup, storage);
                break;
            case eIdGroup:
                ReadIds(markup, storage);
                break;
            case eNestedGroup:
                ReadNestedStorages(markup, storage);
                break;
        }
        markup.OutOfElem();
    }
    markup.OutOfElem();
    markup.OutOfElem();
}

CStringStorageReader::EGroup CStringStorageReader::GetTypeByTag(const CString& tag) {
    if (tag == L"s") return eStringGroup;
    if (tag == L"d") return eDoubleGroup;
    if (tag == L"i") return eIdGroup;
    if (tag == L"n") return eNestedGroup;
    // An unknown group stops the read, so no content is dropped silently.
    throw Mishap::CRuntimeError(L"CStringStorageReader::GetTypeByTag: unsupported data type");
}

void CStringStorageReader::ReadStrings(cmnCommonFuncs::CMarkupWrapper& markup,
                                       CBasePropStorage& storage) {
    while (markup.FindElem()) storage.WriteString(markup.GetTagName(), markup.GetElemData());
}

void CStringStorageReader::ReadDoubles(cmnCommonFuncs::CMarkupWrapper& markup,
                                       CBasePropStorage& storage) {
    while (markup.FindElem()) {
        const CString text = markup.GetElemData();
        double value = 0.0;
        if (!ReadDouble(text, value)) throw CSerializeFormatError(text);
        storage.WriteDouble(markup.GetTagName(), value);
    }
}

void CStringStorageReader::ReadIds(cmnCommonFuncs::CMarkupWrapper& markup, CBasePropStorage&) {
    // An empty `i` group is accepted; the first element inside one throws.
    if (markup.FindElem()) {
        throw Mishap::CRuntimeError(
            L"CStringStorageReader::ReadIds: Identifiers are not supports in string storages.");
    }
}

void CStringStorageReader::ReadNestedStorages(cmnCommonFuncs::CMarkupWrapper& markup,
                                              CBasePropStorage& storage) {
    while (markup.FindElem()) {
        const CString name = markup.GetTagName();
        // Each nested storage is filled on its own and then deep-copied by WriteStorage, so this
        // local may go at the end of the pass.
        CMemoryStorage nested;
        ReadRoot(markup, nested);
        storage.WriteStorage(name, nested);
    }
}

void CStringStorageWriter::WriteRoot(cmnCommonFuncs::CMarkupWrapper& markup,
                                     const CBasePropStorage& storage) {
    markup.AddElem(L"r");
    markup.IntoElem();
    // Fixed order of strings, doubles, nested storages. The id step adds no element; it only
    // throws when ids are held, and by then part of the markup is already built, so the caller
    // must discard it.
    WriteStrings(markup, storage);
    WriteDoubles(markup, storage);
    WriteHardPointerIds(markup, storage);
    WriteNestedStorages(markup, storage);
    markup.OutOfElem();
}

void CStringStorageWriter::WriteStrings(cmnCommonFuncs::CMarkupWrapper& markup,
                                        const CBasePropStorage& storage) {
    // An empty group gets no element, so an empty storage is written as a bare `r`.
    if (storage.GetStrings().empty()) return;
    markup.AddElem(L"s");
    markup.IntoElem();
    for (const auto& [name, value] : storage.GetStrings()) markup.AddElemData(name, value);
    markup.OutOfElem();
}

void CStringStorageWriter::WriteDoubles(cmnCommonFuncs::CMarkupWrapper& markup,
                                        const CBasePropStorage& storage) {
    if (storage.GetDoubles().empty()) return;
    markup.AddElem(L"d");
    markup.IntoElem();
    for (const auto& [name, value] : storage.GetDoubles())
        markup.AddElemData(name, DoubleText(value));
    markup.OutOfElem();
}

void CStringStorageWriter::WriteHardPointerIds(cmnCommonFuncs::CMarkupWrapper&,
                                               const CBasePropStorage& storage) {
    if (!storage.GetHardPointerIds().empty()) {
        throw Mishap::CRuntimeError(
            L"CStringStorageWriter::WriteHardPointerIds: Identifiers are not support in string "
            L"storages.");
    }
}

void CStringStorageWriter::WriteNestedStorages(cmnCommonFuncs::CMarkupWrapper& markup,
                                               const CBasePropStorage& storage) {
    if (storage.GetNestedStorages().empty()) return;
    markup.AddElem(L"n");
    markup.IntoElem();
    for (const auto& [name, nested] : storage.GetNestedStorages()) {
        markup.AddElem(name);
        markup.IntoElem();
        // The recursion also applies the id check to every nested storage, at whatever depth.
        WriteRoot(markup, *nested);
        markup.OutOfElem();
    }
    markup.OutOfElem();
}

}  // namespace Serialization
