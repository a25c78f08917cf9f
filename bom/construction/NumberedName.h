#pragma once
// A new name of the form prefix plus number that no existing name takes: the smallest
// number above those counted, passing over each one in turn.

#include <algorithm>
#include <vector>

#include "platform/base/strings/CString.h"

// The number after the prefix when the name begins with it and goes on, 0 otherwise.
int NumberAfterPrefix(const CString& name, const CString& prefix);
// The prefix followed by the first number that the sorted numbers leave free.
CString NumberedName(const CString& prefix, std::vector<int> numbers);

// `nameOf` gives the name of an entry of the range: the key of a map entry, or the name
// field of a record.
template <class Iterator, class NameOf>
void MakeNumberedName(Iterator first, Iterator last, CString& name, NameOf nameOf) {
    std::vector<int> numbers;
    for (; first != last; ++first) {
        const int number = NumberAfterPrefix(nameOf(*first), name);
        if (number > 0) numbers.push_back(number);
    }
    name = NumberedName(name, std::move(numbers));
}
