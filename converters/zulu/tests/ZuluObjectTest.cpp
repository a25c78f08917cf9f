/*
 * Checks what the base class of network objects does by itself, through a minimal subclass: it
 * keeps an id and a type, copies both, and has no results to give. The last test starts the
 * library's application object.
 */
#include <gtest/gtest.h>

#include "converters/zulu/ZuluBridgeApp.h"
#include "converters/zulu/ZuluObject.h"

namespace {

// The least a kind must give: every operation but the results.
class PlainKind : public zuluRunner::CZuluObject {
public:
    using CZuluObject::CZuluObject;
    bool CreateObject(zuluRunner::ZuluNetwork) const override { return false; }
    void Data2Net(zuluRunner::ZuluNetwork) const override {}
    void Net2Data(zuluRunner::ZuluNetwork) override {}
    bool Data2Info(CStringRecord&) const override { return true; }
    bool Info2Data(const CStringRecord&) override { return false; }
    bool Data2Grid(CMFCPropertyGridCtrl*, int&) const override { return false; }
    bool Grid2Data(CMFCPropertyGridCtrl*, const int&) override { return false; }
};

TEST(ZuluObject, IdAndTypeCopyAndSet) {
    // The one-argument constructor takes the type and leaves the id at -1; with two arguments the
    // id comes first.
    PlainKind unset(6);
    EXPECT_EQ(unset.GetId(), -1);
    EXPECT_EQ(unset.GetObjType(), 6);
    PlainKind object(-1L, 3);
    EXPECT_EQ(object.GetId(), -1);
    long id = 12;
    object.SetId(id);
    EXPECT_EQ(object.GetId(), 12);
    const PlainKind copy(object);
    EXPECT_EQ(copy.GetId(), 12);
    EXPECT_EQ(copy.GetObjType(), 3);
    // Assignment takes over the type as well as the id, so the 6 becomes 3.
    unset = object;
    EXPECT_EQ(unset.GetId(), 12);
    EXPECT_EQ(unset.GetObjType(), 3);
    EXPECT_EQ(zuluRunner::CZuluObject::ObjTypeKey, CString(L"ObjType"));
    EXPECT_EQ(zuluRunner::CZuluObject::IDkey, CString(L"ID"));
}

TEST(ZuluObject, BaseHasNoResults) {
    PlainKind object(5);
    CStringRecord results{{L"Расход", L"1"}};
    // Returning false is not enough: the record is emptied too, so entries from an earlier object
    // cannot pass for results of this one.
    EXPECT_FALSE(object.GetResults(results));
    EXPECT_TRUE(results.empty());
    object.ResetResults();
    EXPECT_EQ(object.GetObjType(), 5);
}

TEST(ZuluObject, LibraryApplicationStarts) {
    EXPECT_TRUE(ZuluBridgeApp().InitInstance());
    EXPECT_EQ(ZuluBridgeApp().m_pszAppName, nullptr);
}

}  // namespace
