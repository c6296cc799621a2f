// Fuzz target: the document file. The input is read as the bytes of a document file into a
// new document, which writes itself; that text is read into another new document, which
// writes itself again. The two writes must be the same: whatever the reader made of the
// input, the file it writes reads back to the same document.
#include <string>

#include "FuzzSupport.h"
#include "document/MONTAKDoc.h"

namespace {

// The document's file text, with the view record it read.
std::string Written(CMONTAKDoc& doc) {
  return doc.BuildDocText(doc.ViewRecords.GetCount() > 0 ? &doc.ViewRecords[0] : nullptr);
}

std::string ReadAndWrite(const std::string& text) {
  CMONTAKDoc doc;
  doc.ReadDocText(text, "fuzz.mtk");
  return Written(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string first = ReadAndWrite(DecodeUtf16LE(fuzz::AsText(data, size)));
  const std::string second = ReadAndWrite(first);
  if (second != first) {
    std::fprintf(stderr, "written:\n%s\nread and written again:\n%s\n", first.c_str(), second.c_str());
    FUZZ_CHECK(second == first);
  }
  return 0;
}
