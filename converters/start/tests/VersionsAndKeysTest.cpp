/*
 * Checks how version texts are read and ordered, which name a key writes for a target version, and
 * how a key keeps its value as a whole number, a real number and a text. Three helpers carry most
 * of the checks: Written gives the name a save chose, while WrittenLine and SavedLine give the
 * same line by the direct and the in-memory way, so that one can be held against the other. The
 * later tests put keys through copies, assignments, moves and shared identities, then change or
 * destroy the source to show that nothing is still tied to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartTestSupport.h"
#include "converters/start/IniWriter.h"
#include "converters/start/KeyNameLines.h"
#include "converters/start/StartTag.h"

namespace {

using start::CStartTag;
using start::CStartVersion;

struct VersionCase {
    std::wstring text;
    int major, minor, release;
};

TEST(StartVersion, TextsReadAsTheProgramReadsThem) {
    // The parts are whole numbers, not a decimal fraction: "4.7" has minor version 7, not 70. A
    // comma separates as a dot does, text after a part's digits is ignored, and a part left out is
    // 0. The empty text raises no error and gives -1 for all three.
    const std::vector<VersionCase> cases{
        {L"4.65", 4, 65, 0},      {L"4", 4, 0, 0},     {L"4.", 4, 0, 0},  {L"4,70", 4, 70, 0},
        {L" 4.60", 4, 60, 0},     {L"4.7", 4, 7, 0},   {L"5", 5, 0, 0},   {L"4.65.3", 4, 65, 3},
        {L"+4.82", 4, 82, 0},     {L"-1.0", -1, 0, 0}, {L"", -1, -1, -1}, {L"4. 5", 4, 5, 0},
        {L"4.65 beta", 4, 65, 0},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        const CStartVersion version(c.text);
        EXPECT_EQ(version.GetMajorVersion(), c.major);
        EXPECT_EQ(version.GetMinorVersion(), c.minor);
        EXPECT_EQ(version.GetReleaseVersion(), c.release);
    }
}

TEST(StartVersion, BadTextsRaiseTheStandardErrors) {
    struct Bad {
        std::wstring text;
        bool outOfRange;
        const char* message;
    };
    // A part must begin with a number: ".65" fails on the empty text before its dot, though "4."
    // passes with minor version 0. The wording is compared too, and the C++ standard does not fix
    // what std::stoi says, so letting its own error through passes just where the library words it
    // this way.
    const std::vector<Bad> cases{
        {L"abc", false, "invalid stoi argument"},
        {L"4.x", false, "invalid stoi argument"},
        {L".65", false, "invalid stoi argument"},
        {L"99999999999.1", true, "stoi argument out of range"},
        {L"4.99999999999", true, "stoi argument out of range"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        try {
            CStartVersion version(c.text);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            // The two error classes are siblings under std::logic_error, so neither handler can
            // take the other's error; the flag then tells whether the right one came.
            EXPECT_TRUE(c.outOfRange);
            EXPECT_STREQ(error.what(), c.message);
        } catch (const std::invalid_argument& error) {
            EXPECT_FALSE(c.outOfRange);
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(StartVersion, OrderIgnoresTheRelease) {
    // Minor versions compare as whole numbers, 7 < 60, so 4.7 is older than 4.60. A name
    // registered for 4.60 is therefore not written for the target 4.7.
    EXPECT_TRUE(CStartVersion(L"4.7") < CStartVersion(L"4.60"));
    EXPECT_TRUE(CStartVersion(L"4.65") < CStartVersion(L"5"));
    EXPECT_TRUE(CStartVersion(L"4.65.3") == CStartVersion(L"4.65"));
    EXPECT_FALSE(CStartVersion(L"4.65.3") < CStartVersion(L"4.65.9"));
    EXPECT_TRUE(CStartVersion(L"4.65") <= CStartVersion(L"4.65"));
    EXPECT_FALSE(CStartVersion(L"4.66") <= CStartVersion(L"4.65"));
}

// The name each target writes, "" for none.
std::wstring Written(const CStartTag& key, const std::wstring& target) {
    CIniFile file;
    key.Save(*file.GetSection(L"S"), CStartVersion(target));
    // The section was asked for before the save, so there is a front one even when the key wrote
    // nothing. The name is returned by value because the file ends with this function.
    const auto& keys = file.GetSections().front().GetKeys();
    return keys.empty() ? L"" : keys.front().GetName();
}

TEST(StartKey, NameRuleTable) {
    CStartTag ascending(L"p", L"d");
    ascending.AddVersionName(L"4.60", L"A");
    ascending.AddVersionName(L"4.65", L"B");
    ascending.AddVersionName(L"4.70", L"C");
    ascending.Set(1);
    CStartTag reversed(L"p", L"d");
    reversed.AddVersionName(L"4.65", L"B");
    reversed.AddVersionName(L"4.60", L"A");
    reversed.Set(1);
    CStartTag late(L"p", L"d");
    late.AddVersionName(L"4.65", L"L");
    late.Set(1);
    // The expected names follow the order of registration. A target older than the first entry
    // gets none; otherwise the first entry not older than the target gives the name, and a target
    // past them all takes the last one. So 4.62 is past 4.60 but not 4.65 and gets B, while in the
    // reversed list 4.70 is past both and gets A, the entry added last. Sorting the list on
    // registration would change these results.
    const std::vector<std::tuple<const CStartTag*, std::wstring, std::wstring>> cases{
        {&ascending, L"4.50", L""},    {&ascending, L"4.60", L"A"}, {&ascending, L"4.62", L"B"},
        {&ascending, L"4.65", L"B"},   {&ascending, L"4.66", L"C"}, {&ascending, L"4.82", L"C"},
        {&ascending, L"4.65.3", L"B"}, {&ascending, L"4.7", L""},   {&ascending, L"5", L"C"},
        {&reversed, L"4.60", L""},     {&reversed, L"4.65", L"B"},  {&reversed, L"4.70", L"A"},
        {&late, L"4.60", L""},         {&late, L"4.65", L"L"},
    };
    for (const auto& [key, target, name] : cases) {
        SCOPED_TRACE(std::string(target.begin(), target.end()));
        EXPECT_EQ(Written(*key, target), name);
    }
}

TEST(StartKey, RegistrationRefusesInvalidVersionsAndPassesParseErrorsOn) {
    CStartTag key(L"p", L"d");
    // The empty text reads as version -1 and "-4.60" as a negative one; both are refused by the
    // return value, while a text that cannot be parsed throws.
    EXPECT_FALSE(key.AddVersionName(L"", L"A"));
    EXPECT_FALSE(key.AddVersionName(L"-4.60", L"A"));
    EXPECT_THROW(key.AddVersionName(L"abc", L"A"), std::invalid_argument);
    key.Set(1);
    // None of the three attempts may leave a name behind, the one that threw included. The value
    // is set first so that a missing line comes down to the missing name.
    EXPECT_EQ(Written(key, L"4.82"), L"");
}

TEST(StartKey, ValuesKeepTheirThreeFormsInStep) {
    CStartTag key(L"Свойство", L"Описание");
    // A new key reads as -1 in every form, so -1 alone does not tell an unset key from a set one;
    // IsDefined does.
    EXPECT_FALSE(key.IsDefined());
    EXPECT_EQ(key.GetInt(), -1);
    EXPECT_EQ(key.GetDbl(), -1.0);
    EXPECT_EQ(key.GetStr(), L"-1");
    EXPECT_EQ(key.GetPropValue(), L"-1");
    EXPECT_EQ(key.GetPropName(), L"Свойство");
    EXPECT_EQ(key.GetDescription(), L"Описание");
    key.Set(7);
    EXPECT_EQ(key.GetStr(), L"7");
    EXPECT_EQ(key.GetDbl(), 7.0);
    key.Set(-3);
    EXPECT_EQ(key.GetStr(), L"-3");
    key.Set(2.5);
    // The whole number is cut towards zero, not rounded: 2.5 gives 2 and -2.7 further down gives
    // -2.
    EXPECT_EQ(key.GetInt(), 2);
    EXPECT_EQ(key.GetStr(), L"2.5");
    key.Set(-2.7);
    EXPECT_EQ(key.GetInt(), -2);
    key.Set(3.0);
    EXPECT_EQ(key.GetStr(), L"3");
    // The text of a real number is rounded, so a value this small reads "0" although it is not
    // zero.
    key.Set(1e-10);
    EXPECT_EQ(key.GetStr(), L"0");
    key.Set(std::wstring(L"текст"));
    EXPECT_EQ(key.GetInt(), -1);
    EXPECT_EQ(key.GetDbl(), -1.0);
    // GetStr gives a reference to the text the key holds, so Set receives the key's own string
    // here. Clearing the old text before copying the new one would lose it.
    key.Set(key.GetStr());
    EXPECT_EQ(key.GetStr(), L"текст");
}

TEST(StartKey, TheWholeNumberFollowsEveryKindOfValue) {
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // A real number outside the range of int, or NaN, gives -1, as converting it directly would be
    // undefined behaviour. 2147483646.5 still fits and is cut to 2147483646. A text gives -1 even
    // when it spells a number, as "12" does.
    const std::vector<std::pair<std::function<void(CStartTag&)>, int>> cases{
        {[&](CStartTag& key) { key.Set(most); }, most},
        {[&](CStartTag& key) { key.Set(least); }, least},
        {[](CStartTag& key) { key.Set(0); }, 0},
        {[](CStartTag& key) { key.Set(3e9); }, -1},
        {[](CStartTag& key) { key.Set(-3e9); }, -1},
        {[](CStartTag& key) { key.Set(std::nan("")); }, -1},
        {[](CStartTag& key) { key.Set(-0.9); }, 0},
        {[](CStartTag& key) { key.Set(2147483646.5); }, 2147483646},
        {[](CStartTag& key) { key.Set(std::wstring(L"12")); }, -1},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        CStartTag key(L"p", L"d");
        // A known value goes in first, so a whole number that was not updated would show up as 5.
        key.Set(5);
        cases[i].first(key);
        EXPECT_EQ(key.GetInt(), cases[i].second);
    }
}

// The key's line as a save writes it straight into the file's bytes.
std::string WrittenLine(const CStartTag& key, const CStartVersion& target) {
    std::string bytes;
    CIniWriter writer([&](std::string_view piece) {
        bytes += piece;
        return true;
    });
    // The table of lines is made for one target, and Write must be given that same target.
    start::KeyNameLines names(target);
    std::wstring scratch;
    key.Write(writer, names, target, scratch);
    // The bytes are compared after Finish, since the writer may hand its output over in several
    // pieces.
    EXPECT_TRUE(writer.Finish());
    return bytes;
}

// The same line through the in-memory file, which converts the wide text itself.
std::string SavedLine(const CStartTag& key, const CStartVersion& target) {
    CIniFile file;
    key.Save(*file.GetSection(L"S"), target);
    // Cuts off the five bytes of the section's header line, leaving just the key's line to compare
    // with WrittenLine.
    return file.GetBytes().substr(std::string_view("[S]\r\n").size());
}

TEST(StartKey, ValuesOfEveryLengthAreWrittenAsTheFileConvertsThem) {
    // Digits of 13, 14 and 15 characters and Cyrillic texts of 14 and 15 step across the lengths
    // at which the way a text is kept may change. The check mark has no Windows-1251 byte, so both
    // ways of writing must treat it alike.
    const std::vector<std::wstring> texts{
        L"",
        L"7",
        L"1234567890123",
        L"12345678901234",
        L"123456789012345",
        L"Участок 123456",
        L"Участок 1234567",
        L"a\r\nb\0c",
        L"€ и ✓",
        L"a long text of forty characters, or so.",
    };
    const CStartVersion target(L"4.82");
    CStartTag key(L"p", L"d");
    key.AddVersionName(L"4.60", L"Key");
    // Each text after the longest and after the shortest: no bytes of the one before stay.
    for (const std::wstring& before : {texts.back(), texts.front()}) {
        for (const std::wstring& text : texts) {
            SCOPED_TRACE(std::string(text.begin(), text.end()));
            key.Set(before);
            key.Set(text);
            EXPECT_EQ(WrittenLine(key, target), SavedLine(key, target));
            const CStartTag copy(key);
            EXPECT_EQ(WrittenLine(copy, target), SavedLine(key, target));
        }
    }
    key.Set(std::wstring(L"Участок 1234567"));
    // From here the bytes are spelled out, because two ways of writing that agree could still be
    // wrong together. The space after \xEA also ends the escape; a digit there would be read as
    // part of it.
    EXPECT_EQ(WrittenLine(key, target), "Key=\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1234567\r\n");
    // The number is written in full without an exponent, and it is too large for a 64-bit integer.
    key.Set(1e20);
    EXPECT_EQ(WrittenLine(key, target), "Key=100000000000000000000\r\n");
    key.Set(-12.5);
    EXPECT_EQ(WrittenLine(key, target), "Key=-12.5\r\n");
    // The least int has no positive counterpart in int, so writing the sign and then the negated
    // value would overflow.
    key.Set(std::numeric_limits<int>::min());
    EXPECT_EQ(WrittenLine(key, target), "Key=-2147483648\r\n");
}

// A short ASCII text is kept as its file bytes alone; every text reads back whole, after any
// kind of value before it, in a copy too, and a text once read follows the key's later values.
TEST(StartKey, EveryTextReadsBackAsSetWhateverCameBefore) {
    const std::vector<std::wstring> texts{
        L"",
        L"7",
        L"12345678901234",
        L"123456789012345",
        L"~ }",
        L"Ст20",
        L"a\tb",
        L"a\r\nb",
        L"a long text of forty characters, or so.",
    };
    // The states a key can be in when a text arrives: untouched, a number, a number whose text was
    // asked for, a short text, a short text already read, and a long text. Reading matters because
    // it can make the key keep a wide text besides the value.
    const std::vector<std::function<void(CStartTag&)>> befores{
        [](CStartTag&) {},
        [](CStartTag& key) { key.Set(2.5); },
        [](CStartTag& key) {
            key.Set(12);
            EXPECT_EQ(key.GetStr(), L"12");
        },
        [](CStartTag& key) { key.Set(std::wstring(L"short")); },
        [](CStartTag& key) {
            key.Set(std::wstring(L"short"));
            EXPECT_EQ(key.GetStr(), L"short");
        },
        [&](CStartTag& key) { key.Set(texts.back()); },
    };
    for (std::size_t at = 0; at < befores.size(); ++at) {
        for (const std::wstring& text : texts) {
            SCOPED_TRACE(testing::Message() << at << " " << std::string(text.begin(), text.end()));
            CStartTag key(L"p", L"d");
            befores[at](key);
            key.Set(text);
            EXPECT_EQ(key.GetType(), CStartTag::kText);
            EXPECT_EQ(key.GetStr(), text);
            EXPECT_EQ(key.GetPropValue(), text);
            EXPECT_EQ(CStartTag(key).GetStr(), text);
            // The reference stays good across Set: the later text appears at the same address.
            // Handing it back to Set two steps on passes the key its own string again.
            const std::wstring& held = key.GetStr();
            key.Set(std::wstring(L"later"));
            EXPECT_EQ(&held, &key.GetStr());
            EXPECT_EQ(held, L"later");
            key.Set(held);
            EXPECT_EQ(key.GetStr(), L"later");
            key.Set(4);
            EXPECT_EQ(key.GetStr(), L"4");
        }
    }
}

TEST(StartKey, KeysWrittenInChangingOrdersEachGetTheirOwnName) {
    // Enough lists that the save's table of lines grows while it is in use; every fifth one
    // unknown to the target.
    const CStartVersion target(L"4.70");
    // All the keys are in place before the first Write, so the vector does not move them while the
    // table of lines is in use.
    std::vector<CStartTag> keys;
    for (int i = 0; i < 300; ++i) {
        keys.emplace_back(L"p", L"d");
        keys.back().AddVersionName(i % 5 == 4 ? L"4.82" : L"4.60", L"K" + std::to_wstring(i));
        keys.back().Set(i);
    }
    std::vector<std::size_t> order;
    for (int round = 0; round < 3; ++round)
        for (std::size_t i = 0; i < keys.size(); ++i) order.push_back(i);
    // The test comes before the decrement, so the unsigned index runs from 299 down to 0 without
    // wrapping.
    for (std::size_t i = keys.size(); i-- > 0;) order.push_back(i);
    // Adds 1, 0, 0, 3, 2, 2 and so on: neighbours swapped and one repeated at once. It needs an
    // even number of keys, or i + 1 would pass the end. With the three rounds forward and the one
    // back this makes 1650 writes through one table.
    for (std::size_t i = 0; i < keys.size(); i += 2) order.insert(order.end(), {i + 1, i, i});
    std::string written;
    CIniWriter writer([&](std::string_view piece) {
        written += piece;
        return true;
    });
    start::KeyNameLines names(target);
    std::string expected;
    std::wstring scratch;
    for (const std::size_t i : order) {
        keys[i].Write(writer, names, target, scratch);
        // Key 7 gives "K7=7", while key 9, named from 4.82 on, must add nothing for the target
        // 4.70, not even an empty line.
        if (i % 5 != 4) expected += "K" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    }
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(written, expected);
}

TEST(StartKey, AnEmptyTextIsWrittenAsAnEmptyValue) {
    start::CStartTag key(L"p", L"d");
    key.AddVersionName(L"4.60", L"K");
    key.Set(std::wstring());
    CIniFile file;
    key.Save(*file.GetSection(L"S"), CStartVersion(L"4.60"));
    // An empty text counts as a value, so the line stays, with nothing after the equals sign.
    EXPECT_EQ(file.GetBytes(), "[S]\r\nK=\r\n");
}

TEST(StartKey, ACopyIsIndependentOfItsSource) {
    CStartTag source(L"p", L"d");
    source.AddVersionName(L"4.60", L"A");
    source.Set(5);
    CStartTag copy(source);
    copy.AddVersionName(L"4.65", L"B");
    copy.Set(6);
    EXPECT_EQ(source.GetInt(), 5);
    // For 4.82 the last name wins, so a list of names still shared with the copy would give B
    // here.
    EXPECT_EQ(Written(source, L"4.82"), L"A");
    EXPECT_EQ(Written(copy, L"4.82"), L"B");
    EXPECT_TRUE(copy.IsDefined());
    // Assigning a key to itself must not release what it is about to copy.
    source = source;
    EXPECT_EQ(source.GetInt(), 5);
}

// A key assigned over another, each holding or not a text or names of its own: the target
// reads and writes as the source, and neither follows the other's later values or names.
TEST(StartKey, AssignmentCopiesWhateverEitherSideOwns) {
    // Declared ahead of the makers, which capture it by reference and build all their keys over
    // it.
    start::KeyIdentity shared{{L"p", L"d"}, {}};
    ASSERT_TRUE(shared.names.Add(L"4.60", L"S"));
    // Each key: plain, a Cyrillic text (kept on the heap), a number whose text was asked for,
    // or a key with a name of its own.
    const std::vector<std::function<std::unique_ptr<CStartTag>()>> makers{
        [&] {
            auto key = std::make_unique<CStartTag>(shared);
            key->Set(4.25);
            return key;
        },
        [&] {
            auto key = std::make_unique<CStartTag>(shared);
            key->Set(std::wstring(L"Сталь 20"));
            return key;
        },
        [&] {
            auto key = std::make_unique<CStartTag>(shared);
            key->Set(-3);
            EXPECT_EQ(key->GetStr(), L"-3");
            return key;
        },
        [&] {
            auto key = std::make_unique<CStartTag>(shared);
            // The key's own name joins the shared one: S is kept for 4.60 and Own is added after
            // it, so this key writes Own for 4.82 where the other three write S.
            EXPECT_TRUE(key->AddVersionName(L"4.65", L"Own"));
            key->Set(std::wstring(L"own"));
            return key;
        },
    };
    for (std::size_t from = 0; from < makers.size(); ++from) {
        for (std::size_t over = 0; over < makers.size(); ++over) {
            // Read from a twin: asking a number for its text makes the key own it.
            const auto twin = makers[from]();
            const std::wstring text = twin->GetStr();
            const std::wstring name = Written(*twin, L"4.82");
            auto source = makers[from]();
            auto target = makers[over]();
            *target = *source;
            // The source gets a new text and a name that would win for 4.82, and is then
            // destroyed. A target still sharing either would show the change or read freed memory.
            source->Set(std::wstring(L"после"));
            EXPECT_TRUE(source->AddVersionName(L"4.82", L"Later"));
            source.reset();
            EXPECT_EQ(target->GetStr(), text) << from << " over " << over;
            EXPECT_EQ(Written(*target, L"4.82"), name) << from << " over " << over;
            EXPECT_EQ(target->GetPropName(), L"p");
        }
    }
}

// Keys of one identity, as the elements of a kind hold them.
TEST(StartKey, KeysOfASharedIdentityKeepItUntilOneRegistersANameOfItsOwn) {
    start::KeyIdentity unnamed{{L"p", L"d"}, {}};
    start::KeyIdentity named{{L"p", L"d"}, {}};
    ASSERT_TRUE(named.names.Add(L"4.60", L"A"));
    CStartTag first(unnamed);
    CStartTag second(unnamed);
    first.Set(1);
    second.Set(2);
    EXPECT_EQ(Written(first, L"4.82"), L"");
    // Taking the same names a second time must change nothing, and a key that began without names
    // can take them after its value is set.
    first.AddVersionNames(named);
    first.AddVersionNames(named);
    second.AddVersionNames(named);
    EXPECT_EQ(Written(first, L"4.82"), L"A");
    // The first key parts from the shared names here. The second still writes A for 4.82, the
    // shared list keeps its single entry, and the identity both keys started from stays without
    // names.
    ASSERT_TRUE(first.AddVersionName(L"4.65", L"B"));
    EXPECT_EQ(Written(first, L"4.82"), L"B");
    EXPECT_EQ(Written(first, L"4.60"), L"A");
    EXPECT_EQ(Written(second, L"4.82"), L"A");
    EXPECT_EQ(named.names.List()->size(), 1u);
    EXPECT_TRUE(unnamed.names.Empty());
    EXPECT_EQ(first.GetPropName(), L"p");
    // A copy of a key with names of its own keeps them when the key is gone.
    auto source = std::make_unique<CStartTag>(first);
    const CStartTag copy(*source);
    source.reset();
    EXPECT_EQ(Written(copy, L"4.82"), L"B");
    EXPECT_EQ(copy.GetDescription(), L"d");
}

// A key that comes to own a text and names of its own, in either order: a reference to its
// text follows its later values, and a copy and a move keep both once the key is gone.
TEST(StartKey, ATextAndNamesOfItsOwnStayWithTheKey) {
    start::KeyIdentity shared{{L"p", L"d"}, {}};
    ASSERT_TRUE(shared.names.Add(L"4.60", L"S"));
    for (const bool textFirst : {true, false}) {
        auto key = std::make_unique<CStartTag>(shared);
        if (textFirst) key->Set(std::wstring(L"Сталь 20"));
        ASSERT_TRUE(key->AddVersionName(L"4.65", L"Own"));
        if (!textFirst) key->Set(std::wstring(L"Сталь 20"));
        // The text is on the heap by now, and Set must change it in place for this reference to
        // show the new value.
        const std::wstring& text = key->GetStr();
        EXPECT_EQ(text, L"Сталь 20") << textFirst;
        key->Set(std::wstring(L"Сталь 10"));
        EXPECT_EQ(text, L"Сталь 10") << textFirst;
        const CStartTag copy(*key);
        // The move comes after the copy because it may empty the key. The reference taken above
        // ends with the key and is not read again.
        const CStartTag moved(std::move(*key));
        key.reset();
        for (const CStartTag* kept : {&copy, &moved}) {
            EXPECT_EQ(kept->GetStr(), L"Сталь 10") << textFirst;
            EXPECT_EQ(Written(*kept, L"4.82"), L"Own") << textFirst;
            // The shared name must survive beneath the key's own one: for 4.60 the list still
            // gives S.
            EXPECT_EQ(Written(*kept, L"4.60"), L"S") << textFirst;
            EXPECT_EQ(kept->GetPropName(), L"p") << textFirst;
        }
        // The shared identity is left as it was.
        CStartTag plain(shared);
        plain.Set(1);
        EXPECT_EQ(Written(plain, L"4.82"), L"S");
    }
}

TEST(StartKey, ANumbersTextFollowsItsLastValue) {
    CStartTag key(L"p", L"d");
    EXPECT_EQ(key.GetStr(), L"-1");
    key.Set(2.5);
    EXPECT_EQ(key.GetStr(), L"2.5");
    key.Set(3);
    EXPECT_EQ(key.GetPropValue(), L"3");
    key.Set(std::wstring(L"text"));
    // The sum is not exactly 0.3 as a double, but its text is rounded to "0.3". Setting a text
    // just before checks that the number's text does not come from what was there.
    key.Set(0.1 + 0.2);
    EXPECT_EQ(key.GetStr(), L"0.3");
    const CStartTag copy(key);
    key.Set(-7);
    EXPECT_EQ(copy.GetStr(), L"0.3");
    EXPECT_EQ(key.GetStr(), L"-7");
    // The text looks the same, but the key turns from a number into a text, and a text's whole
    // number reads as -1.
    key.Set(key.GetStr());
    EXPECT_EQ(key.GetType(), CStartTag::kText);
    EXPECT_EQ(key.GetStr(), L"-7");
}

}  // namespace
