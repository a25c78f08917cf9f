#pragma once
// The title section: the identifier of the exported table and the exchange mode.

#include "converters/start/StartBaseObject.h"

namespace start {

class CTitle : public CStartBaseObject {
public:
    // Int-sized: an unset mode reads as -1.
    enum MODE : int { FROM_START = 0, TO_START = 1 };

    CTitle();
    CTitle(const CTitle& other);
    CTitle& operator=(const CTitle& other);
    ~CTitle() override;

    bool Init() override;

    bool SetId(const std::wstring& id);
    const std::wstring& GetId() const { return m_id.GetStr(); }
    // Only 0 and 1; anything else keeps the mode and gives false.
    bool SetMode(int mode);
    MODE GetMode() const { return static_cast<MODE>(m_mode.GetInt()); }
    const wchar_t* GetModeStr() const;

private:
    void ListKeys();

    CStartTag m_id;
    CStartTag m_mode;
};

}  // namespace start
