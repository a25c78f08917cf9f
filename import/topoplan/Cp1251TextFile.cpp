/*
 * Encodes each text to windows-1251 and writes the bytes to a binary stream, whose failed state
 * carries any error to the caller.
 */
#include "import/topoplan/Cp1251TextFile.h"

#include "platform/base/files/DiskPath.h"
#include "platform/base/strings/TextEncoding.h"

namespace topoplan {

Cp1251TextFile::Cp1251TextFile(const CString& path)
    : m_file(platform::DiskPath(path.GetString()), std::ios::binary | std::ios::trunc) {}

void Cp1251TextFile::Write(const CString& text) {
    if (m_file.fail()) return;
    const platform::TextConversion<std::string> bytes =
        platform::EncodeText(std::wstring_view(text.GetString(), text.GetLength()), "windows-1251");
    // The text is encoded as a whole, so one unsupported character keeps all of it out of the
    // file.
    if (!bytes.ok()) {
        m_file.setstate(std::ios::failbit);
        return;
    }
    m_file.write(bytes.value.data(), static_cast<std::streamsize>(bytes.value.size()));
}

void Cp1251TextFile::EndLine() { m_file.write("\r\n", 2); }

void Cp1251TextFile::Close() {
    // Closing a stream that is not open would itself set the failed state.
    if (m_file.is_open()) m_file.close();
}

}  // namespace topoplan
