/*
 * Wraps a std::vector and keeps its own figure for the reserved length, since the vector's
 * capacity may be larger than what was asked for. Methods that add elements change the vector
 * first and then raise that figure through reserveFor, while removals leave it alone. Index checks
 * are asserts, so they vanish in builds with NDEBUG and valid indices are the caller's duty.
 */
#pragma once
// The CAD program's growable array: a logical length that callers see, a physical length
// that was reserved, and the step by which it grows.

#include <algorithm>
#include <cassert>
#include <vector>

template <class T>
class AcArray {
public:
    explicit AcArray(int physicalLength = 0, int growLength = 8)
        : m_growLength(growLength > 0 ? growLength : 8) {
        m_items.reserve(physicalLength > 0 ? physicalLength : 0);
        m_physicalLength = physicalLength > 0 ? physicalLength : 0;
    }

    int length() const { return static_cast<int>(m_items.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return m_physicalLength; }
    int growLength() const { return m_growLength; }
    bool isEmpty() const { return m_items.empty(); }

    AcArray& setLogicalLength(int n) {
        // Growing adds value-initialized elements, zero for numbers, so T needs a default
        // constructor. A negative length counts as 0.
        m_items.resize(n > 0 ? n : 0);
        reserveFor(length());
        return *this;
    }
    AcArray& setPhysicalLength(int n) {
        // A physical length below the logical one cuts elements off the end. The vector's reserve
        // never gives memory back, so shrinking changes the reported figure, not the storage.
        if (n < length()) m_items.resize(n > 0 ? n : 0);
        m_physicalLength = n > 0 ? n : 0;
        m_items.reserve(m_physicalLength);
        return *this;
    }
    AcArray& setGrowLength(int n) {
        // A step of zero or less is ignored, because the loop in reserveFor would never end with
        // it.
        if (n > 0) m_growLength = n;
        return *this;
    }

    T& operator[](int i) {
        assert(i >= 0 && i < length());
        return m_items[i];
    }
    const T& operator[](int i) const {
        assert(i >= 0 && i < length());
        return m_items[i];
    }
    T& at(int i) { return (*this)[i]; }
    const T& at(int i) const { return (*this)[i]; }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }

    // Returns the index of the new element.
    int append(const T& value) {
        m_items.push_back(value);
        reserveFor(length());
        return length() - 1;
    }
    AcArray& append(const AcArray& other) {
        for (const T& value : other.m_items) append(value);
        return *this;
    }
    AcArray& insertAt(int i, const T& value) {
        // An index equal to the length is allowed and appends.
        assert(i >= 0 && i <= length());
        m_items.insert(m_items.begin() + i, value);
        reserveFor(length());
        return *this;
    }
    AcArray& removeAt(int i) {
        assert(i >= 0 && i < length());
        m_items.erase(m_items.begin() + i);
        return *this;
    }
    // This and removeLast need an array that is not empty.
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll() {
        m_items.clear();
        return *this;
    }
    // `end` is included: from five elements, 1 and 3 remove the middle three. Neither bound is
    // checked.
    AcArray& removeSubArray(int start, int end) {
        m_items.erase(m_items.begin() + start, m_items.begin() + end + 1);
        return *this;
    }
    // Removes the first element equal to `value` at or after `start`.
    bool remove(const T& value, int start = 0) {
        int index = 0;
        if (!find(value, index, start)) return false;
        removeAt(index);
        return true;
    }
    bool contains(const T& value, int start = 0) const {
        int ignored = 0;
        return find(value, ignored, start);
    }
    // A negative start counts as 0, and `index` is written only when the value is found.
    bool find(const T& value, int& index, int start = 0) const {
        for (int i = start < 0 ? 0 : start; i < length(); ++i) {
            if (m_items[i] == value) {
                index = i;
                return true;
            }
        }
        return false;
    }
    int find(const T& value) const {
        int index = -1;
        return find(value, index) ? index : -1;
    }
    AcArray& setAll(const T& value) {
        std::fill(m_items.begin(), m_items.end(), value);
        return *this;
    }
    AcArray& reverse() {
        std::reverse(m_items.begin(), m_items.end());
        return *this;
    }
    AcArray& swap(int i, int j) {
        std::swap(m_items[i], m_items[j]);
        return *this;
    }
    T* asArrayPtr() { return m_items.data(); }
    const T* asArrayPtr() const { return m_items.data(); }

    // Compares the elements only; arrays with different physical or grow lengths can be equal.
    bool operator==(const AcArray& other) const { return m_items == other.m_items; }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    // The reserved length grows in steps of the grow length, as the platform's does.
    void reserveFor(int needed) {
        while (m_physicalLength < needed) m_physicalLength += m_growLength;
        // From a physical length of 0 and a step of 8, the first element brings the figure to 8
        // and the ninth to 16.
        m_items.reserve(m_physicalLength);
    }

    std::vector<T> m_items;
    // Never below the logical length once a public method has returned.
    int m_physicalLength = 0;
    int m_growLength = 8;
};
