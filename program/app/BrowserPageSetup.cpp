#include "app/BrowserPageSetup.h"

#include <algorithm>

#include "base/NumberFormat.h"

float PageSetupFontSize(float height) {
  const float size = height * 1.25f / 0.9f * 2834.65f;
  // A NaN height (never stored, but not to be printed as NaN) gives the lower limit.
  if (!(size >= 6.0f)) return 6.0f;
  return std::min(size, 24.0f);
}

int PageSetupFontPoints(float height) { return ClampToInt(PageSetupFontSize(height)); }

bool BrowserPageSetup::WriteToRegistry() {
  Font = "font-family: " + FontName + "; font-size: " + std::to_string(GetFontPoints()) +
         "pt; color: rgb(0,0,0);";
  return true;
}

bool BrowserPageSetup::SaveRegistry() { return true; }

bool BrowserPageSetup::RestoreRegistry() { return true; }

float BrowserPageSetup::GetFontSize() const { return PageSetupFontSize(TextHeight); }

int BrowserPageSetup::GetFontPoints() const { return PageSetupFontPoints(TextHeight); }
