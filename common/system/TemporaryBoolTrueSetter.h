#pragma once
// Raises a flag for the life of a scope, e.g. "updating" while a view is rebuilt.

namespace cmnCommonFuncs {

class CTemporaryBoolTrueSetter {
public:
    explicit CTemporaryBoolTrueSetter(bool& flag) : m_flag(&flag) { *m_flag = true; }
    // Clears the flag whatever it held before: the flags guarded this way
    // are never nested.
    ~CTemporaryBoolTrueSetter() { *m_flag = false; }
    CTemporaryBoolTrueSetter(const CTemporaryBoolTrueSetter&) = delete;
    CTemporaryBoolTrueSetter& operator=(const CTemporaryBoolTrueSetter&) = delete;

private:
    bool* m_flag;
};

}  // namespace cmnCommonFuncs
