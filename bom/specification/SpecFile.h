#pragma once
// The specification file of a document: a fresh copy of its template at its output path, the
// template restored from the module when it is missing.

namespace spec {

class CSpecDoc;

// False when the output has no folder, the user keeps an existing output, or a folder, the
// template or the copy cannot be made; each failure is told in a box.
bool CreateSpecFile(const CSpecDoc& document);
// Nothing to load yet; always true.
bool LoadSpecDoc(CSpecDoc& document);

}  // namespace spec
