#include "app/PaperSetup.h"

#include "base/RecordValues.h"
#include "base/TextFile.h"

void PaperSetup::WriteText(TextWriter& out) const {
  out << Landscape << ' ' << static_cast<int>(PaperSize) << ' ' << static_cast<int>(PaperSource) << ' ';
}

bool PaperSetup::ReadText(TextStream& in) {
  PaperSetup read = *this;
  if (!ReadSwitch(in, read.Landscape) || !ReadInt16(in, read.PaperSize) || !ReadInt16(in, read.PaperSource))
    return false;
  *this = read;
  return true;
}
