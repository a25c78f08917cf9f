/*
 * Checks the list class that owns a chain of resbuf nodes, and the function that turns points into
 * such a chain. Most checks change the list and then compare its type codes in order, which shows
 * both a lost node and a wrong link. Nodes taken out of a list belong to the test, which releases
 * them or gives them back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plinth/common/PointChain.h"
#include "plinth/xdata/RbList.h"

namespace {

// Follows rbnext to the null that ends the chain, so an empty list gives an empty vector.
std::vector<int> codesOf(const ArxDbgRbList& list) {
    std::vector<int> codes;
    for (const resbuf* node = list.data(); node != nullptr; node = node->rbnext)
        codes.push_back(node->restype);
    return codes;
}

// The final 0 ends the argument list and makes no node. Whoever receives the chain must own it.
resbuf* chainOf123() { return acutBuildList(1070, 1, 1071, 2, 1040, 3.0, 0); }

TEST(RbList, EndsAreAddedAppendedAndDetached) {
    ArxDbgRbList list(chainOf123());
    EXPECT_EQ(list.length(), 3);
    list.addHead(acutNewRb(1000));
    list.addTail(acutNewRb(1041));
    EXPECT_EQ(codesOf(list), (std::vector<int>{1000, 1070, 1071, 1040, 1041}));
    ArxDbgRbList other(acutBuildList(1042, 1.0, 0));
    list.append(other);
    // Appending moves the nodes over, which leaves the source list empty.
    EXPECT_TRUE(other.isEmpty());
    list.removeHead();
    list.removeTail();
    EXPECT_EQ(codesOf(list), (std::vector<int>{1070, 1071, 1040, 1041}));
    resbuf* tail = list.detachTail();
    EXPECT_EQ(tail->rbnext, nullptr);
    acutRelRb(tail);
    // Adding after a detach shows that the list's end moved back to 1040 and doesn't still refer
    // to the released node.
    list.addTail(acutNewRb(1005));
    EXPECT_EQ(codesOf(list), (std::vector<int>{1070, 1071, 1040, 1005}));
}

TEST(RbList, DetachRefusesWhatIsNotInTheList) {
    ArxDbgRbList list(chainOf123());
    resbuf* stranger = acutNewRb(1070);
    EXPECT_EQ(list.detach(stranger), nullptr);
    EXPECT_EQ(list.detach(nullptr), nullptr);
    EXPECT_EQ(ArxDbgRbList().detachHead(), nullptr);
    acutRelRb(stranger);
    resbuf* second = list.data()->rbnext;
    // Both ends of the run are included: 1071 and 1040 leave together, cut off from the list, and
    // 1070 stays.
    resbuf* run = list.detach(second, second->rbnext);
    EXPECT_EQ(run->rbnext->rbnext, nullptr);
    acutRelRb(run);
    EXPECT_EQ(codesOf(list), (std::vector<int>{1070}));
    list.addTail(acutNewRb(1000));
    EXPECT_EQ(codesOf(list), (std::vector<int>{1070, 1000}));
    list.remove(list.data());
    list.remove(list.data());
    EXPECT_TRUE(list.isEmpty());
}

TEST(RbList, CopiesAreDeepAndKeepBinaryChunks) {
    char bytes[] = {1, 2, 3, 4};
    ads_binary chunk{4, bytes};
    ArxDbgRbList list(acutBuildList(1004, &chunk, 1000, L"t", 0));
    ArxDbgRbList copy(list);
    ASSERT_EQ(copy.length(), 2);
    EXPECT_NE(copy.data(), list.data());
    EXPECT_EQ(copy.data()->resval.rbinary.clen, 4);
    EXPECT_EQ(std::memcmp(copy.data()->resval.rbinary.buf, bytes, 4), 0);
    EXPECT_STREQ(copy.data()->rbnext->resval.rstring, L"t");
    ArxDbgRbList assigned;
    assigned = list;
    // Assigning a list to itself must not free the nodes it is about to copy.
    assigned = assigned;
    EXPECT_EQ(assigned.length(), 2);
}

TEST(RbList, GroupsThatAreNotCopiedAreLeftOut) {
    // The RTNIL node is dropped by the copy and its neighbours are joined, so three nodes become
    // two.
    ArxDbgRbList list(acutBuildList(1070, 1, RTNIL, 1000, L"t", 0));
    EXPECT_EQ(codesOf(ArxDbgRbList(list)), (std::vector<int>{1070, 1000}));
}

TEST(RbList, OrphanAndAdopt) {
    ArxDbgRbList list(chainOf123());
    // The list gives up the chain without freeing it, and adopting it makes the list its owner
    // again.
    resbuf* chain = list.orphanData();
    EXPECT_TRUE(list.isEmpty());
    list.adoptData(chain);
    EXPECT_EQ(list.length(), 3);
    list.removeAll();
    EXPECT_TRUE(list.isEmpty());
}

TEST(PointChain, OneThreeDPointNodePerPoint) {
    AcGePoint3dArray points;
    points.append(AcGePoint3d(1, 2, 3));
    points.append(AcGePoint3d(4, 5, 6));
    ArxDbgRbList chain(pointChainOf(points));
    EXPECT_EQ(codesOf(chain), (std::vector<int>{RT3DPOINT, RT3DPOINT}));
    EXPECT_EQ(chain.data()->rbnext->resval.rpoint[2], 6.0);
    // No points give a null chain, not an empty node.
    EXPECT_EQ(pointChainOf(AcGePoint3dArray()), nullptr);
}

}  // namespace
