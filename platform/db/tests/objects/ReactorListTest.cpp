// The transient reactors' list: the first reactor kept in place, the others after it, each
// once and in the order it came, through removals of the first, of later ones and of one not
// listed, and a notice told only to those still listed when their turn comes.

#include <gtest/gtest.h>

#include <vector>

#include "platform/db/objects/imp/ReactorList.h"

namespace {

using platform::db::ReactorList;

struct Listener {
    int number = 0;
};

std::vector<int> Order(const ReactorList<Listener>& list) {
    std::vector<int> numbers;
    list.forEach([&](Listener* listener) { numbers.push_back(listener->number); });
    return numbers;
}

TEST(ReactorList, EachReactorIsListedOnceInTheOrderItCame) {
    Listener a{1}, b{2}, c{3};
    ReactorList<Listener> list;
    EXPECT_TRUE(list.empty());
    list.add(&a);
    list.add(&b);
    list.add(&a);
    list.add(nullptr);
    list.add(&c);
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_TRUE(list.contains(&b));
    EXPECT_FALSE(list.contains(nullptr));
}

TEST(ReactorList, RemovingTheFirstLeavesTheOthersInTheirOrder) {
    Listener a{1}, b{2}, c{3}, d{4};
    ReactorList<Listener> list;
    for (Listener* listener : {&a, &b, &c}) list.add(listener);
    EXPECT_FALSE(list.remove(&d));
    EXPECT_TRUE(list.remove(&a));
    EXPECT_EQ(Order(list), (std::vector<int>{2, 3}));
    EXPECT_TRUE(list.remove(&c));
    EXPECT_FALSE(list.remove(&c));
    list.add(&a);
    EXPECT_EQ(Order(list), (std::vector<int>{2, 1}));
    EXPECT_TRUE(list.remove(&b));
    EXPECT_TRUE(list.remove(&a));
    EXPECT_TRUE(list.empty());
    list.add(&d);
    EXPECT_EQ(Order(list), (std::vector<int>{4}));
}

TEST(ReactorList, ANoticeSkipsTheReactorsRemovedOnTheWayAndNotTheOnesAdded) {
    for (const int count : {1, 2, 8, 9, 12}) {
        SCOPED_TRACE(count);
        std::vector<Listener> listeners(static_cast<std::size_t>(count));
        ReactorList<Listener> list;
        for (int i = 0; i < count; ++i) {
            listeners[static_cast<std::size_t>(i)].number = i;
            list.add(&listeners[static_cast<std::size_t>(i)]);
        }
        Listener late{99};
        std::vector<int> told;
        platform::db::TellListedReactors(list, [&](Listener& listener) {
            told.push_back(listener.number);
            if (listener.number == 0) {
                list.remove(&listeners.back());
                list.add(&late);
            }
        });
        std::vector<int> expected;
        for (int i = 0; i < count - 1; ++i) expected.push_back(i);
        if (count == 1) expected = {0};
        EXPECT_EQ(told, expected);
        expected.push_back(99);
        if (count == 1) expected = {99};
        EXPECT_EQ(Order(list), expected);
    }
}

}  // namespace
