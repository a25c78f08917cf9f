#pragma once
// The pairs of a DXF file one at a time, from text in memory or from a file read in pieces,
// so that a large drawing is never held as text and as pairs at once.

#include <string>
#include <string_view>

#include "platform/base/files/WholeFile.h"
#include "platform/db/filing/DxfPair.h"

namespace platform::db {

class DxfPairReader {
public:
    // Reads the text, which must outlive the reader.
    explicit DxfPairReader(std::string_view text);
    // Reads the open file from where it stands.
    explicit DxfPairReader(platform::ChunkedFileReader& file);

    // The next pair into `pair`, whose text keeps its room from one pair to the next; false
    // at the end of the pairs (after an EOF pair) and on an error, which `error` then names.
    bool next(DxfPair& pair);
    const std::wstring& error() const { return m_error; }
    // The number of lines read so far: the last line's number once the pairs are at an end.
    unsigned line() const { return m_line; }
    // From here on the texts' \U+ and \M+ escapes are read as the characters they stand for,
    // as files before 2007 keep them.
    void readCodePageEscapes() { m_codePageEscapes = true; }
    // Whether the file's first line ended with CR LF.
    bool endsLinesWithCrLf() const { return m_crLf; }

private:
    bool start();
    // A value's line ends at its LF, and at the CR before it only in a file whose lines end
    // with CR LF: elsewhere the CR is the value's, as it is written back.
    bool nextLine(std::string_view& line, bool value);
    // Where the line at the position ends once more of the file is read, its last line
    // ending at the file's end; false when no line is left.
    bool lineEndReadingMore(size_t& end);
    // False at the end of the file or on a read error.
    bool readMore();
    bool atEnd();

    platform::ChunkedFileReader* m_file = nullptr;
    std::string m_buffer;
    std::string_view m_text;
    size_t m_position = 0;
    unsigned m_line = 0;
    bool m_started = false;
    bool m_finished = false;
    bool m_crLf = false;
    bool m_codePageEscapes = false;
    std::wstring m_error;
};

}  // namespace platform::db
