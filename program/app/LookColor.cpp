#include "app/LookColor.h"

#include "app/MONTAK.h"

ColorRef LookColorOf(int look, int variant) {
  const bool second = variant == 1;
  switch (look) {
    case 361: return second ? Rgb(143, 193, 232) : Rgb(196, 229, 255);  // Office 2003
    case 362: return second ? Rgb(222, 222, 222) : Rgb(240, 240, 240);  // Visual Studio 2005
    case 363: return second ? Rgb(236, 239, 252) : Rgb(240, 240, 240);  // Visual Studio 2008
    case 364: return second ? Rgb(191, 219, 255) : Rgb(216, 228, 242);  // Office 2007 blue
    case 365: return second ? Rgb(186, 190, 197) : Rgb(201, 206, 213);  // Office 2007 black
    case 366: return second ? Rgb(208, 212, 221) : Rgb(232, 235, 242);  // Office 2007 silver
    case 367: return Rgb(196, 202, 217);                                // Office 2007 aqua
    case 368: return second ? Rgb(255, 255, 255) : Rgb(223, 233, 246);  // Windows 7
    default: return Rgb(210, 210, 210);
  }
}

ColorRef GetLookColor(int variant) { return LookColorOf(theApp().Settings.ApplicationLook, variant); }
