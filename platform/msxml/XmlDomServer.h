#pragma once
// A session's parser: when no library serves the document class, the one beside the program
// does, as the system's own parser is always there.

namespace platform::msxml {

// The file name of the parser's library.
inline constexpr wchar_t kXmlDomServerFile[] = L"MsXmlDom.so";

// False when the class names no server and the registry refuses the one beside the program.
bool EnsureXmlDomServer();

}  // namespace platform::msxml
