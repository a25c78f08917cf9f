/*
 * Checks the extended data of one line entity: how it is written, read, refused, sized and
 * transformed. The tests build resbuf chains, hand them to a helper that writes and frees them,
 * and read the result back as group codes, as numbers or as raw bytes, whichever the check needs.
 * Writing replaces the data of the applications a chain names and leaves the others, so later
 * writes in a test build on earlier ones. The size tests work out byte totals against a limit of
 * 16,383 for the whole entity.
 */
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/strings/Utf8.h"
#include "platform/db/entities/Line.h"
#include "platform/db/objects/XDataApps.h"
#include "platform/db/tests/SampleDrawing.h"

namespace {

class ExtendedData : public dbtest::DrawingTest {
protected:
    // The line is a member with an initializer, so it is already in the database when this body
    // runs. The names must be registered before a test writes data under them, as an unregistered
    // one is refused.
    ExtendedData() {
        dbtest::Register(*db, L"APP_A");
        dbtest::Register(*db, L"APP_B");
    }

    // Takes over the chain and frees it whether or not the write succeeds, so a caller must not
    // use or free it afterwards. The entity is closed on return, which lets the reading helpers
    // open it again.
    Acad::ErrorStatus Set(resbuf* chain) {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        const Acad::ErrorStatus es = entity->setXData(chain);
        acutRelRb(chain);
        return es;
    }

    // The codes of the chain the entity gives for the application (all when null).
    std::vector<int> Codes(const ACHAR* app) {
        // An application without data gives a null chain, the loop does not run, and the result is
        // empty. The tests use that to see that data is gone.
        AcDbEntityPointer entity(line);
        resbuf* chain = entity->xData(app);
        std::vector<int> codes;
        for (const resbuf* node = chain; node != nullptr; node = node->rbnext)
            codes.push_back(node->restype);
        acutRelRb(chain);
        return codes;
    }

    // APP_A's items after its name: a point's coordinates, or a number.
    std::vector<std::vector<double>> Values() {
        AcDbEntityPointer entity(line);
        resbuf* chain = entity->xData(L"APP_A");
        std::vector<std::vector<double>> values;
        // Starts at the second node, since the first holds the application's name. A null chain
        // gives no values.
        for (const resbuf* node = chain != nullptr ? chain->rbnext : nullptr; node != nullptr;
             node = node->rbnext) {
            // Codes 1010 to 1013 carry points. Whatever else comes is read as a real, so this
            // helper suits only data made of points and reals; an integer or a text would be read
            // from the wrong member of the union.
            if (node->restype >= 1010 && node->restype <= 1013)
                values.push_back(
                    {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]});
            else
                values.push_back({node->resval.rreal});
        }
        acutRelRb(chain);
        return values;
    }

    // Every group of every application, its value as it lies in memory.
    std::vector<std::string> Bits() {
        AcDbEntityPointer entity(line);
        std::vector<std::string> bits;
        for (const platform::db::XDataApp& app : platform::db::XDataApps(*entity)) {
            bits.push_back(platform::WideToUtf8(app.name));
            for (const platform::db::GroupValue& item : app.items) {
                // The code goes in front of the value, so the same value under another code, such
                // as 1 under 1070 and under 1071, gives different strings.
                std::string text = std::to_string(item.code) + ":";
                std::visit(
                    [&](const auto& value) {
                        using Value = std::decay_t<decltype(value)>;
                        // The bytes are taken as they are because comparing doubles with == would
                        // call 0.0 and -0.0 equal, while their bytes differ in the sign. A wide
                        // string keeps its characters elsewhere, so it is added as text instead.
                        if constexpr (std::is_same_v<Value, std::wstring>)
                            text += platform::WideToUtf8(value);
                        else if constexpr (std::is_trivially_copyable_v<Value>)
                            text.append(reinterpret_cast<const char*>(&value), sizeof value);
                    },
                    item.value);
                bits.push_back(std::move(text));
            }
        }
        return bits;
    }

    AcDbObjectId line = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
};

TEST_F(ExtendedData, EachApplicationsDataIsReplacedWholeAndTheOthersStay) {
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 0)), Acad::eOk);
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_B", 1071, 7, 0)), Acad::eOk);
    // The name is given in small letters on purpose: looking up an application's data does not
    // depend on case.
    EXPECT_EQ(Codes(L"app_a"), (std::vector<int>{1001, 1070, 1000}));
    EXPECT_EQ(Codes(nullptr), (std::vector<int>{1001, 1070, 1000, 1001, 1071}));
    // Neither the 1070 nor the 1000 group survives: a write does not merge with what the
    // application held before.
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_A", 1040, 2.5, 0)), Acad::eOk);
    EXPECT_EQ(Codes(L"APP_A"), (std::vector<int>{1001, 1040}));
    // A name with nothing after it removes that application's data. The name itself must go too,
    // so the chain read back for it is empty.
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_A", 0)), Acad::eOk);
    EXPECT_TRUE(Codes(L"APP_A").empty());
    EXPECT_EQ(Codes(nullptr), (std::vector<int>{1001, 1071}));
}

TEST_F(ExtendedData, ChainsThatAreNotExtendedDataAreRefusedAndChangeNothing) {
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_A", 1070, 1, 0)), Acad::eOk);
    char big[128] = {};
    // 128 bytes is one more than a binary chunk in extended data may hold.
    ads_binary chunk{128, big};
    const struct {
        const char* what;
        resbuf* chain;
        Acad::ErrorStatus expected;
    } cases[] = {
        {"no application first", acutBuildList(1070, 1, 0), Acad::eInvalidInput},
        {"an unregistered application", acutBuildList(1001, L"NOT_THERE", 1070, 1, 0),
         Acad::eRegappIdNotFound},
        {"an open brace", acutBuildList(1001, L"APP_A", 1002, L"{", 1070, 1, 0),
         Acad::eInvalidInput},
        {"a closing brace alone", acutBuildList(1001, L"APP_A", 1002, L"}", 0),
         Acad::eInvalidInput},
        {"another control text", acutBuildList(1001, L"APP_A", 1002, L"[", 0), Acad::eInvalidInput},
        {"a group that is no extended data", acutBuildList(1001, L"APP_A", 40, 1.0, 0),
         Acad::eInvalidInput},
        {"a text of 256 bytes",
         acutBuildList(1001, L"APP_A", 1000, std::wstring(256, L'a').c_str(), 0),
         Acad::eInvalidInput},
        {"a Cyrillic text of 256 letters",
         acutBuildList(1001, L"APP_A", 1000, std::wstring(256, L'ж').c_str(), 0),
         Acad::eInvalidInput},
        {"a binary chunk of 128 bytes", acutBuildList(1001, L"APP_A", 1004, &chunk, 0),
         Acad::eInvalidInput},
    };
    // The chains were built with the table, and each is spent by its one call to Set. The second
    // check makes sure that the 1070 group written at the start is still there after a refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Set(c.chain), c.expected);
        EXPECT_EQ(Codes(L"APP_A"), (std::vector<int>{1001, 1070}));
    }
    // This text takes 510 bytes in UTF-8 and is still accepted, while 256 letters were refused
    // above. The limit on a single text therefore counts letters, unlike the limit on the entity's
    // total size, which counts bytes.
    EXPECT_EQ(Set(acutBuildList(1001, L"APP_A", 1000, std::wstring(255, L'ж').c_str(), 0)),
              Acad::eOk);
}

// Whether a chain would change nothing is told before it is written: the answer is true just
// where the write leaves every group as it was, bit for bit, and is refused nowhere.
TEST_F(ExtendedData, AChainIsHeldJustWhereWritingItChangesNothing) {
    // Registered but never given data, so removing it is a valid chain that changes nothing.
    dbtest::Register(*db, L"APP_C");
    const ads_point p{1, 2, 3};
    // Differs from p in z alone, and that z of -0.0 replaces a 3; the case must be told apart from
    // the held point.
    const ads_point q{1, 2, -0.0};
    // Builds a new chain on every call, because Set frees the one it is given.
    const auto start = [&] {
        return acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0, 1010, p, 0);
    };
    const struct {
        const char* what;
        resbuf* chain;
        bool held;
    } cases[] = {
        {"the same items", start(), true},
        {"the name in other letters",
         acutBuildList(1001, L"app_a", 1070, 1, 1000, L"a", 1040, 0.0, 1010, p, 0), true},
        {"both applications as held",
         acutBuildList(1001, L"APP_B", 1071, 7, 1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0,
                       1010, p, 0),
         true},
        {"the removal of data not held", acutBuildList(1001, L"APP_C", 0), true},
        {"another text", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"b", 1040, 0.0, 1010, p, 0),
         false},
        {"-0 for +0", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, -0.0, 1010, p, 0),
         false},
        {"a point's -0", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0, 1010, q, 0),
         false},
        {"another code", acutBuildList(1001, L"APP_A", 1071, 1, 1000, L"a", 1040, 0.0, 1010, p, 0),
         false},
        {"one item fewer", acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0, 0), false},
        {"one item more",
         acutBuildList(1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0, 1010, p, 1070, 2, 0), false},
        {"the other application changed",
         acutBuildList(1001, L"APP_B", 1071, 8, 1001, L"APP_A", 1070, 1, 1000, L"a", 1040, 0.0,
                       1010, p, 0),
         false},
        {"a held application removed", acutBuildList(1001, L"APP_B", 0), false},
        {"an unregistered application removed", acutBuildList(1001, L"NOT_THERE", 0), false},
        {"no application first", acutBuildList(1070, 1, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both applications are written again for each case, since the case before may have
        // changed or removed them. APP_B goes first and the chain under test is not involved yet.
        ASSERT_EQ(Set(acutBuildList(1001, L"APP_B", 1071, 7, 0)), Acad::eOk);
        ASSERT_EQ(Set(start()), Acad::eOk);
        const std::vector<std::string> before = Bits();
        bool held = false;
        Acad::ErrorStatus written = Acad::eOk;
        {
            AcDbEntityPointer entity(line, AcDb::kForWrite);
            // The question has to come before the write: afterwards the entity would hold the
            // chain's data in any case where the write succeeded, and the answer would say
            // nothing.
            held = platform::db::HoldsXData(*entity, c.chain);
            written = entity->setXData(c.chain);
        }
        acutRelRb(c.chain);
        EXPECT_EQ(held, c.held);
        // A held chain must not be refused. When held is false, either outcome of the write is
        // allowed here.
        EXPECT_TRUE(!held || written == Acad::eOk) << "a held chain is refused";
        // The data must be unchanged exactly when the chain was held or the write was refused. For
        // "-0 for +0" held is false and the write succeeds, so the bytes must differ; for "no
        // application first" the write is refused, so they must match.
        EXPECT_EQ(Bits() == before, held || written != Acad::eOk);
    }
}

// The application's name and `count` texts of `length` letters.
resbuf* Texts(const ACHAR* app, int count, size_t length) {
    resbuf* head = acutBuildList(1001, app, 0);
    resbuf* tail = head;
    const std::wstring piece(length, L'x');
    // The assignments run from right to left: the new node is linked behind the tail and then
    // becomes the tail. With a count of 0 the chain is the name alone, which would remove the
    // application's data.
    for (int i = 0; i < count; ++i) tail = tail->rbnext = acutBuildList(1000, piece.c_str(), 0);
    return head;
}

TEST_F(ExtendedData, AllApplicationsTogetherStayWithinSixteenKilobytes) {
    // A text counts its code, its length and its bytes: 254 bytes for 250 letters.
    EXPECT_EQ(Set(Texts(L"APP_A", 65, 250)), Acad::eXdataSizeExceeded);
    EXPECT_TRUE(Codes(L"APP_A").empty());
    // 60 texts make 10 + 60 * 254 = 15,250 bytes, which fit. The 65 texts above make 16,520, which
    // do not.
    ASSERT_EQ(Set(Texts(L"APP_A", 60, 250)), Acad::eOk);
    // Six texts of 200 letters add 10 + 6 * 204 = 1,234 bytes. Beside the 15,250 of APP_A that is
    // 16,484, too many, although APP_B alone is small. Four texts add 826 and give 16,076, which
    // fits.
    EXPECT_EQ(Set(Texts(L"APP_B", 6, 200)), Acad::eXdataSizeExceeded);
    EXPECT_EQ(Set(Texts(L"APP_B", 4, 200)), Acad::eOk);
}

// A text's bytes are those of its UTF-8 form: a Cyrillic letter 2, the euro sign 3, a
// character past the basic plane 4, a lone surrogate 3 (it is stored as U+FFFD).
TEST_F(ExtendedData, TextsCountTheBytesOfTheirUtf8Form) {
    // 10 for the application, 254 for each text of 250 letters: 16,266; a last text of 113
    // bytes, with its code and length, makes 16,383, the most there may be.
    std::wstring last = L"\U0001F600\u20AC\u0436";
    // Appended by a cast because a lone surrogate cannot be written as a universal character name
    // in a literal. The letters so far take 4 + 3 + 2 + 3 = 12 bytes, and 101 more make the 113.
    last += static_cast<wchar_t>(0xD800);
    last += std::wstring(101, L'x');
    // The chain that is one byte too long goes first, while the line has no data. Its refusal must
    // leave nothing behind, so the second pass starts from the same empty state.
    for (const bool oneMore : {true, false}) {
        SCOPED_TRACE(oneMore);
        resbuf* chain = Texts(L"APP_A", 64, 250);
        resbuf* tail = chain;
        while (tail->rbnext != nullptr) tail = tail->rbnext;
        tail->rbnext = acutBuildList(1000, (oneMore ? last + L"x" : last).c_str(), 0);
        EXPECT_EQ(Set(chain), oneMore ? Acad::eXdataSizeExceeded : Acad::eOk);
        // 66 codes are the name, the 64 long texts and the last one.
        EXPECT_EQ(Codes(L"APP_A").size(), oneMore ? 0u : 66u);
    }
}

// One chain may name several applications, and one twice: the later data stands, and the
// size is that of the data after the whole chain.
TEST_F(ExtendedData, AChainIsSizedAsTheDataItLeaves) {
    ASSERT_EQ(Set(Texts(L"APP_A", 60, 250)), Acad::eOk);
    // APP_B would not fit beside APP_A's old data, but the same chain makes APP_A small.
    resbuf* smaller = Texts(L"APP_B", 6, 200);
    resbuf* tail = smaller;
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    // Spelled in small letters, yet it must replace the data held under APP_A. The total is then
    // 1,234 bytes for APP_B and a few for APP_A. A check made after each application in turn would
    // refuse this chain at APP_B.
    tail->rbnext = acutBuildList(1001, L"app_a", 1070, 3, 0);
    ASSERT_EQ(Set(smaller), Acad::eOk);
    // APP_A comes first although the chain named it last: replacing an application's data keeps
    // its place.
    EXPECT_EQ(Codes(nullptr),
              (std::vector<int>{1001, 1070, 1001, 1000, 1000, 1000, 1000, 1000, 1000}));
    // Too big for one application, then taken out again in the same chain: nothing too big
    // is left, and APP_A goes.
    resbuf* takenBack = Texts(L"APP_A", 65, 250);
    tail = takenBack;
    while (tail->rbnext != nullptr) tail = tail->rbnext;
    tail->rbnext = acutBuildList(1001, L"APP_A", 0);
    ASSERT_EQ(Set(takenBack), Acad::eOk);
    EXPECT_TRUE(Codes(L"APP_A").empty());
    // The name and six texts from the earlier write: APP_B is not named in this chain and stays.
    EXPECT_EQ(Codes(L"APP_B").size(), 7u);
    // Small first and too big after: refused, and the data as it was.
    resbuf* growing = acutBuildList(1001, L"APP_B", 1070, 1, 0);
    // The first list has two nodes, the name and one number, so the second list is linked after
    // the number and names APP_B again.
    growing->rbnext->rbnext = Texts(L"APP_B", 65, 250);
    EXPECT_EQ(Set(growing), Acad::eXdataSizeExceeded);
    EXPECT_EQ(Codes(L"APP_B").size(), 7u);
}

// Ten along x after a quarter turn and the scaling.
AcGeMatrix3d TurnScaleAndShift(double scale) {
    // The rightmost factor acts first: scaling, then the turn, then the shift. With a scale of 2
    // the point (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10, 2, 0).
    return AcGeMatrix3d::translation(AcGeVector3d(10, 0, 0)) *
           AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d::kZAxis) *
           AcGeMatrix3d::scaling(scale);
}

void ExpectClose(const std::vector<std::vector<double>>& values,
                 const std::vector<std::vector<double>>& expected) {
    // A differing count ends this helper before the loops index expected with positions taken from
    // values. The tolerance absorbs the rounding of the rotation's sine and cosine.
    ASSERT_EQ(values.size(), expected.size());
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t k = 0; k < values[i].size(); ++k)
            EXPECT_NEAR(values[i][k], expected[i][k], 1e-12) << i;
}

TEST_F(ExtendedData, TransformingTheEntityCarriesItsWorldPointsAlong) {
    const ads_point p{1, 0, 0};
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_A", 1011, p, 1012, p, 1013, p, 1041, 2.0, 0)),
              Acad::eOk);
    {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        ASSERT_EQ(entity->transformBy(TurnScaleAndShift(2.0)), Acad::eOk);
    }
    // The position under 1011 takes the whole transformation. The displacement under 1012 is
    // scaled and turned but not shifted, the direction under 1013 is only turned and keeps its
    // length, and the distance under 1041 doubles from 2 to 4.
    ExpectClose(Values(), {{10, 2, 0}, {0, 2, 0}, {0, 1, 0}, {4}});
}

TEST_F(ExtendedData, TransformingMovesPositionsTurnsDirectionsAndScalesDistances) {
    const ads_point p{1, 0, 0};
    ASSERT_EQ(Set(acutBuildList(1001, L"APP_A", 1010, p, 1011, p, 1012, p, 1013, p, 1040, 2.0, 1041,
                                2.0, 1042, 2.0, 0)),
              Acad::eOk);
    {
        AcDbEntityPointer entity(line, AcDb::kForWrite);
        // Called directly rather than through transformBy, so only the extended data is under
        // test. The items under 1010 and 1040 are plain values and must come back unchanged, while
        // 1041 and 1042 both grow from 2 to 6.
        ASSERT_EQ(entity->xDataTransformBy(TurnScaleAndShift(3.0)), Acad::eOk);
    }
    ExpectClose(Values(), {{1, 0, 0}, {10, 3, 0}, {0, 3, 0}, {0, 1, 0}, {2}, {6}, {6}});
}

}  // namespace
