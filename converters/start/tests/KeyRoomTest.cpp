// An element makes room only for the keys its kind's elements have needed so far; these tests
// run kinds of their own, so that what other tests make does not change the room they see.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "StartTestSupport.h"
#include "converters/start/ElementSection.h"
#include "converters/start/KeyAccessors.h"
#include "converters/start/KindElement.h"

namespace {

using starttest::Lines;
using starttest::SaveBytes;

constexpr std::size_t kRows = 5;

// Five text keys "K0" … "K4", written in an order of their own.
std::unique_ptr<start::KindTable> MakeProbeKind() {
    std::vector<start::KeyRow> rows;
    for (std::size_t row = 0; row < kRows; ++row) {
        const std::wstring name = L"K" + std::to_wstring(row);
        rows.push_back({name, L"", {{L"4.65", name}}});
    }
    return std::make_unique<start::KindTable>(start::START::CAP,
                                              start::VersionTexts{{L"4.65", L"Probe"}}, rows,
                                              start::KeyOrder{3, start::kShortNameKey, 0, 4, 1, 2});
}

class Probe : public start::CKindElement {
public:
    explicit Probe(const start::KindTable& kind) : CKindElement(kind) {}
    // For a section, whose elements are of one kind.
    Probe() : CKindElement(Kind()) {}
    using CKindElement::CKindElement;
    static const start::KindTable& Kind() {
        static const std::unique_ptr<start::KindTable> kind = MakeProbeKind();
        return *kind;
    }

    START_TEXT_KEY(K0, 0)
    START_TEXT_KEY(K1, 1)
    START_TEXT_KEY(K3, 3)
    START_TEXT_KEY(K4, 4)

    const std::wstring& Get(std::size_t row) const { return Text(row); }
    void Set(std::size_t row, const std::wstring& value) { Store(row, value); }
};

class ProbeSect : public start::TElementSect<Probe> {};

std::wstring ValueOf(std::size_t row) { return L"value " + std::to_wstring(row); }

// A fresh kind whose first element needed two keys: later ones start with room for two.
std::unique_ptr<start::KindTable> KindTaughtTwoKeys() {
    std::unique_ptr<start::KindTable> kind = MakeProbeKind();
    Probe first(*kind);
    first.Set(0, L"a");
    first.Set(1, L"b");
    EXPECT_EQ(kind->KeyRoom(), 2u);
    return kind;
}

// The values of the defined keys, as the section writes them.
std::vector<std::wstring> Written(const start::CKindElement& element) {
    std::vector<std::wstring> values;
    element.VisitWritten([&](const start::CStartTag& key) {
        if (key.IsDefined()) values.push_back(key.GetStr());
        return true;
    });
    return values;
}

const std::vector<std::wstring> kAllWritten{L"value 3", L"value 0", L"value 4", L"value 1",
                                            L"value 2"};

// Whatever the order the keys are set in, past the room the kind taught: the values held by
// reference stay where they are and right, and they are written in the kind's order.
TEST(StartKeyRoom, AnElementSetInEveryOrderKeepsItsKeysInPlace) {
    std::array<std::size_t, kRows> order{};
    std::iota(order.begin(), order.end(), 0);
    int orders = 0;
    do {
        const std::unique_ptr<start::KindTable> kind = KindTaughtTwoKeys();
        Probe element(*kind);
        element.Init();
        std::vector<const std::wstring*> held;
        std::vector<std::size_t> rows;
        for (const std::size_t row : order) {
            element.Set(row, ValueOf(row));
            held.push_back(&element.Get(row));
            rows.push_back(row);
            for (std::size_t at = 0; at < held.size(); ++at) {
                ASSERT_EQ(held[at], &element.Get(rows[at]));
                ASSERT_EQ(*held[at], ValueOf(rows[at]));
            }
        }
        ASSERT_EQ(Written(element), kAllWritten);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 120);
}

// A reference a caller keeps from a getter shows the later sets of the same key and outlives
// the sets of every other key.
TEST(StartKeyRoom, AReferenceHeldAcrossLaterSetsFollowsItsKey) {
    const std::unique_ptr<start::KindTable> kind = KindTaughtTwoKeys();
    Probe element(*kind);
    element.Init();
    element.Set(2, L"first");
    const std::wstring& held = element.Get(2);
    element.SetK0(L"x");
    element.SetK4(L"y");
    element.SetK1(L"z");
    element.Set(2, L"second, longer than the first and than a short text's room");
    element.SetK3(L"w");
    EXPECT_EQ(&held, &element.Get(2));
    EXPECT_EQ(held, L"second, longer than the first and than a short text's room");
}

// A copy of an element whose keys fill both blocks holds the same values and reaches its keys
// not yet made in place; its source is left as it was. So does an assigned one.
TEST(StartKeyRoom, CopiesHoldTheirSourcesKeysAndMoveNoneLater) {
    const std::unique_ptr<start::KindTable> kind = KindTaughtTwoKeys();
    Probe source(*kind);
    source.Init();
    for (const std::size_t row : {4u, 2u, 0u}) source.Set(row, ValueOf(row));
    const std::vector<std::wstring> sourceWritten{L"value 0", L"value 4", L"value 2"};
    ASSERT_EQ(Written(source), sourceWritten);

    Probe copy(source);
    Probe assigned(*kind);
    assigned.SetK3(L"to be replaced");
    assigned = source;
    for (Probe* made : {&copy, &assigned}) {
        EXPECT_EQ(Written(*made), sourceWritten);
        const std::wstring& held = made->GetK4();
        made->SetK1(ValueOf(1));
        made->SetK3(ValueOf(3));
        EXPECT_EQ(&held, &made->GetK4());
        EXPECT_EQ(Written(*made), kAllWritten);
    }
    EXPECT_EQ(Written(source), sourceWritten);
}

// The section's key list, taken before and after later sets, names the same keys, each showing
// its last value; the section writes the last values.
TEST(StartKeyRoom, TheSectionsKeyListStaysTheSameAcrossChanges) {
    ProbeSect section;
    section.Init();
    for (int element = 0; element < 3; ++element) {
        Probe& made = section.AppendNew();
        made.Init();
        made.SetK1(L"one");
    }
    std::vector<const start::CStartTag*> before;
    section.GetItems(before);
    ASSERT_EQ(before.size(), 3 * (kRows + 1));
    for (Probe& element : section.GetList4M()) {
        element.SetK3(L"three");
        element.SetK1(L"changed");
    }
    std::vector<const start::CStartTag*> after;
    section.GetItems(after);
    EXPECT_EQ(after, before);
    const auto showing = [&](const wchar_t* text) {
        return std::count_if(before.begin(), before.end(),
                             [text](const start::CStartTag* key) { return key->GetStr() == text; });
    };
    EXPECT_EQ(showing(L"changed"), 3);
    EXPECT_EQ(showing(L"three"), 3);
    EXPECT_EQ(Lines(SaveBytes(L"4.65", {&section})),
              (std::vector<std::string>{"[Probe]", "K3=three", "K1=changed", "K3=three",
                                        "K1=changed", "K3=three", "K1=changed"}));
}

// Copies of a prototype whose keys fill both its blocks, each appended after an element that
// went on to set other keys, so that the copy makes those keys with it: every element reads
// and writes its own values alone, as the same elements made in place do.
TEST(StartKeyRoom, CopiesAppendedAfterFilledElementsHoldTheirOwnValuesAlone) {
    // Each element's own rows, set in this order after its copy.
    const std::vector<std::vector<std::size_t>> ownRows{{3},    {2, 3},    {}, {2},
                                                        {3, 2}, {0, 2, 3}, {2}};
    const auto own = [](std::size_t at, std::size_t row) {
        return L"e" + std::to_wstring(at) + L"." + std::to_wstring(row);
    };
    for (const std::wstring& first : {std::wstring(L"p0"), std::wstring(L"Узел")}) {
        const std::unique_ptr<start::KindTable> kind = KindTaughtTwoKeys();
        Probe prototype(*kind);
        prototype.Init();
        prototype.SetK1(L"p1");
        prototype.SetK4(L"p4");
        prototype.SetK0(first);
        ProbeSect copies;
        copies.Init();
        ProbeSect inPlace;
        inPlace.Init();
        for (std::size_t at = 0; at < ownRows.size(); ++at) {
            copies.Append(prototype);
            Probe& made = inPlace.AppendNew();
            made.Init();
            made.SetK1(L"p1");
            made.SetK4(L"p4");
            made.SetK0(first);
            for (const std::size_t row : ownRows[at]) {
                copies.GetList4M().back().Set(row, own(at, row));
                made.Set(row, own(at, row));
            }
        }
        EXPECT_EQ(SaveBytes(L"4.65", {&copies}), SaveBytes(L"4.65", {&inPlace}));
        std::size_t at = 0;
        for (const Probe& copy : copies.GetList()) {
            for (std::size_t row = 0; row < kRows; ++row) {
                const bool set =
                    std::find(ownRows[at].begin(), ownRows[at].end(), row) != ownRows[at].end();
                const std::wstring expected = set        ? own(at, row)
                                              : row == 0 ? first
                                              : row == 1 ? L"p1"
                                              : row == 4 ? L"p4"
                                                         : L"-1";
                EXPECT_EQ(copy.Get(row), expected) << "element " << at << ", row " << row;
            }
            ++at;
        }
    }
}

}  // namespace
