#pragma once
// A named and numbered list of net markings from which a system is built.

#include <string>
#include <vector>

namespace wl::BaseModel {

class CSystemTemplate {
public:
    static const int s_Version = 1;

    CSystemTemplate() = default;
    CSystemTemplate(const std::wstring& name, int num, bool closed,
                    const std::vector<std::wstring>& nets);

    const std::wstring& GetName() const { return m_Name; }
    void SetName(const std::wstring& name) { m_Name = name; }
    int GetNum() const { return m_Num; }
    void SetNum(int num) { m_Num = num; }
    bool IsClosed() const { return m_Closed; }
    void SetClosed(bool closed) { m_Closed = closed; }
    const std::vector<std::wstring>& GetNets() const { return m_Nets; }
    void SetNets(const std::vector<std::wstring>& nets) { m_Nets = nets; }
    void SetNet(const std::wstring& marking) { m_Nets.push_back(marking); }

    bool operator==(const CSystemTemplate&) const = default;

private:
    std::wstring m_Name;
    int m_Num = 0;
    bool m_Closed = true;
    std::vector<std::wstring> m_Nets;
};

}  // namespace wl::BaseModel
