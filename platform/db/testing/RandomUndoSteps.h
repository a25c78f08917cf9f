#pragma once
// Random steps over a drawing for tests that hold an index to a plain walk: each step undoes,
// redoes, or makes a group of a few random changes, and is checked after.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>

#include "platform/db/objects/UndoLog.h"

namespace dbtest {

class RandomUndoSteps {
public:
    explicit RandomUndoSteps(unsigned seed) : m_random(seed) {}

    // A number below n.
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
    }

    // change() is called up to `changes` times a group, check() after every step; a failed
    // check ends the run.
    template <class Change, class Check>
    void run(platform::db::UndoLog& log, int steps, std::size_t changes, Change change,
             Check check) {
        for (int step = 0; step < steps; ++step) {
            SCOPED_TRACE(step);
            const std::size_t what = pick(12);
            if (what == 0 && log.undoCount() > 0) {
                ASSERT_EQ(log.undo(), Acad::eOk);
            } else if (what == 1 && log.redoCount() > 0) {
                ASSERT_EQ(log.redo(), Acad::eOk);
            } else {
                log.beginGroup();
                for (std::size_t n = 1 + pick(changes); n > 0; --n) change(step);
                log.endGroup();
            }
            check();
            if (::testing::Test::HasFailure()) return;
        }
    }

private:
    std::mt19937 m_random;
};

}  // namespace dbtest
