#include "app/OfficeWriter.h"

#include "app/BrowserPageSetup.h"

void CWriter::ResetDefaults() {
  *this = CWriter();
}

float CWriter::GetFontSize() const { return PageSetupFontSize(TextHeight); }
