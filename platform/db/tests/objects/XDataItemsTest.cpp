/*
 * Gives the same extended data to two like lines, once as a resbuf chain through setXData and once
 * as a name with group values through SetXDataItems, and demands the same status and the same data
 * left on both. ItemsOf turns each chain into the items, so both ways start from one source. Held
 * and SameData then compare what the lines keep. Two further tests cover values that do not fit
 * their code and an object not open for write.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "platform/db/entities/Line.h"
#include "platform/db/filing/imp/GroupValue.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

using platform::db::GroupValue;

// Items given as groups must fare exactly as the chain of the same name and items: two lines
// holding the same data take one each, and every answer and every group left must agree.
class ExtendedDataItems : public dbtest::DrawingTest {
protected:
    // The names are registered first, since data under an unregistered name is refused. Both lines
    // exist by now, as member initializers run before this body.
    ExtendedDataItems() {
        for (const ACHAR* app : {L"APP_A", L"APP_B", L"APP_C"}) dbtest::Register(*db, app);
        for (const AcDbObjectId& id : {byChain, byItems}) {
            AcDbEntityPointer entity(id, AcDb::kForWrite);
            // Both lines start with two applications, APP_B before APP_A, so that changing or
            // removing one can be seen to leave the other, and its place, alike on both.
            Write(*entity, acutBuildList(1001, L"APP_B", 1071, 7, 1001, L"APP_A", 1070, 1, 1000,
                                         L"a", 1040, 0.0, 0));
        }
    }

    static Acad::ErrorStatus Write(AcDbEntity& entity, resbuf* chain) {
        const Acad::ErrorStatus es = entity.setXData(chain);
        acutRelRb(chain);
        return es;
    }

    // The chain's items after its one name, as the chain reads.
    static std::vector<GroupValue> ItemsOf(const resbuf* chain) {
        std::vector<GroupValue> items;
        // Starts after the first node, which holds the application name and is passed separately.
        for (const resbuf* node = chain->rbnext; node != nullptr; node = node->rbnext) {
            GroupValue item;
            EXPECT_TRUE(platform::db::FromResBuf(*node, item));
            items.push_back(std::move(item));
        }
        return items;
    }

    // Opens the object for read itself, so a caller must have closed it from writing first.
    static std::vector<platform::db::XDataApp> Held(const AcDbObjectId& id) {
        const AcDbEntityPointer entity(id);
        return platform::db::XDataApps(*entity);
    }

    AcDbObjectId byChain = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    AcDbObjectId byItems = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
};

// Names, codes and values alike, reals and points bit for bit.
bool SameData(const std::vector<platform::db::XDataApp>& a,
              const std::vector<platform::db::XDataApp>& b) {
    // With == a -0.0 equals +0.0, so a line that kept the old zero would pass unseen; comparing
    // the bytes tells them apart. The kinds are compared first, which is why std::get on y cannot
    // throw below.
    const auto sameValue = [](const GroupValue& x, const GroupValue& y) {
        if (x.code != y.code || x.value.index() != y.value.index()) return false;
        if (const auto* p = std::get_if<AcGePoint3d>(&x.value))
            return std::memcmp(p, &std::get<AcGePoint3d>(y.value), sizeof *p) == 0;
        if (const auto* r = std::get_if<double>(&x.value))
            return std::memcmp(r, &std::get<double>(y.value), sizeof *r) == 0;
        return x.value == y.value;
    };
    // Given both ends of both ranges, std::equal also fails on different lengths, and the
    // applications must come in the same order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto& x, const auto& y) {
        return x.name == y.name && std::equal(x.items.begin(), x.items.end(), y.items.begin(),
                                              y.items.end(), sameValue);
    });
}

TEST_F(ExtendedDataItems, GivenAsGroupsTheyFareAsTheirChain) {
    char big[128] = {};
    // One byte apart: the chunk of 127 goes into the case of the longest chunk, the one of 128
    // into a case of its own, to test both sides of the limit.
    ads_binary chunk{128, big};
    ads_binary small{127, big};
    // The same for texts: 255 letters is the longest, 256 is one too many. The letter lies outside
    // ASCII, where it takes two bytes in UTF-8, so a limit counted in such bytes would show.
    const std::wstring longest(255, L'ж');
    const std::wstring tooLong(256, L'a');
    const std::wstring quarter(250, L'x');
    // The cases run in order on the same two lines and build on one another. For example, "another
    // text" turns a into b before "-0 for +0" writes a again, and APP_C is removed while not held
    // before a later case adds it.
    const struct {
        const char* what;
        resbuf* chain;
    } cases[] = {
        {"the items held", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0, 0)},
        {"the name in other letters",
         acutBuildList(1001, L"app_a", 1070, 1, 1000, L"a", 1040, 0.0, 0)},
        {"another text", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"b", 1040, 0.0, 0)},
        {"-0 for +0", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, -0.0, 0)},
        {"one item fewer", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 0)},
        {"a held application removed", acutBuildList(1001, L"APP_B", 0)},
        {"the removal of data not held", acutBuildList(1001, L"APP_C", 0)},
        {"a new application", acutBuildList(1001, L"APP_C", 1000, L"", 1071, 70000, 0)},
        {"a list",
         acutBuildList(1001, L"APP_C", 1002, L"{", 1070, 2, 1002, L"{", 1002, L"}", 1002, L"}", 0)},
        {"the longest text and chunk",
         acutBuildList(1001, L"APP_C", 1000, longest.c_str(), 1004, &small, 0)},
        {"an unregistered application", acutBuildList(1001, L"NOT_THERE", 1070, 1, 0)},
        {"an unregistered application removed", acutBuildList(1001, L"NOT_THERE", 0)},
        {"an empty name", acutBuildList(1001, L"", 1070, 1, 0)},
        {"a group that is no extended data", acutBuildList(1001, L"APP_A", 40, 1.0, 0)},
        {"a text of 256 letters", acutBuildList(1001, L"APP_A", 1000, tooLong.c_str(), 0)},
        {"a binary chunk of 128 bytes", acutBuildList(1001, L"APP_A", 1004, &chunk, 0)},
        {"an open brace", acutBuildList(1001, L"APP_A", 1002, L"{", 1070, 1, 0)},
        {"a closing brace alone", acutBuildList(1001, L"APP_A", 1002, L"}", 0)},
        {"another control text", acutBuildList(1001, L"APP_A", 1002, L"[", 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<GroupValue> items = ItemsOf(c.chain);
        // Points into the chain, so the chain may be released only after the last use of the name.
        const ACHAR* name = c.chain->resval.rstring;
        AcDbEntityPointer first(byChain, AcDb::kForWrite);
        AcDbEntityPointer second(byItems, AcDb::kForWrite);
        // Asked before either line is written, while both still hold the same data.
        EXPECT_EQ(platform::db::HoldsXDataItems(*second, name, items),
                  platform::db::HoldsXData(*first, c.chain));
        // SetXDataItems may change the vector it is given, so a copy is kept to show that a
        // refusal leaves the items as they were.
        const std::vector<GroupValue> given = items;
        const Acad::ErrorStatus written = platform::db::SetXDataItems(*second, name, items);
        EXPECT_EQ(written, first->setXData(c.chain));
        if (written != Acad::eOk) {
            EXPECT_EQ(items, given) << "refused, the items are kept";
        }
        acutRelRb(c.chain);
        // Both must be closed before Held opens them again for read.
        first.close();
        second.close();
        EXPECT_TRUE(SameData(Held(byChain), Held(byItems)));
    }
    // Together past the limit: 65 texts of 250 letters.
    resbuf* chain = acutBuildList(1001, L"APP_C", 0);
    resbuf* tail = chain;
    // Each turn hangs one more text on the end. No text is too long by itself, but 65 times 250
    // makes 16250 letters under one application, and the refusal is for the sum.
    for (int i = 0; i < 65; ++i) tail = tail->rbnext = acutBuildList(1000, quarter.c_str(), 0);
    AcDbEntityPointer first(byChain, AcDb::kForWrite);
    AcDbEntityPointer second(byItems, AcDb::kForWrite);
    std::vector<GroupValue> items = ItemsOf(chain);
    EXPECT_EQ(platform::db::SetXDataItems(*second, L"APP_C", items), Acad::eXdataSizeExceeded);
    EXPECT_EQ(first->setXData(chain), Acad::eXdataSizeExceeded);
    acutRelRb(chain);
}

// What no chain can carry: a value of another kind than its code's.
TEST_F(ExtendedDataItems, AValueOfAnotherKindThanItsCodeIsRefused) {
    const std::vector<platform::db::XDataApp> before = Held(byItems);
    // Each value is of a kind its code does not take: a text for 1070, a real for 1000, a 16-bit
    // integer for 1071, a point for 1040 and no value at all for 1002.
    std::vector<std::vector<GroupValue>> cases = {
        {{1070, std::wstring(L"1")}}, {{1000, 1.5}},
        {{1071, Adesk::Int16{1}}},    {{1040, AcGePoint3d(1, 2, 3)}},
        {{1002, std::monostate{}}},
    };
    AcDbEntityPointer entity(byItems, AcDb::kForWrite);
    for (std::vector<GroupValue>& items : cases) {
        EXPECT_EQ(platform::db::SetXDataItems(*entity, L"APP_A", items), Acad::eInvalidInput);
        // Asking whether such items are held must answer no, even though it has no status to
        // refuse them with.
        EXPECT_FALSE(platform::db::HoldsXDataItems(*entity, L"APP_C", items));
    }
    // The refused writes must have left APP_A as it was, which can be read only after the closing.
    entity.close();
    EXPECT_TRUE(SameData(Held(byItems), before));
}

TEST_F(ExtendedDataItems, AnObjectOpenForReadIsRefused) {
    const std::vector<platform::db::XDataApp> before = Held(byItems);
    AcDbEntityPointer entity(byItems, AcDb::kForRead);
    // The item itself is valid and APP_C is registered, so the open mode alone is the reason for
    // the refusal.
    std::vector<GroupValue> items = {{1070, Adesk::Int16{1}}};
    EXPECT_EQ(platform::db::SetXDataItems(*entity, L"APP_C", items), Acad::eNotOpenForWrite);
    EXPECT_TRUE(SameData(platform::db::XDataApps(*entity), before));
}

}  // namespace
