#pragma once
// The colours of the application look (ApplicationLook, 361 to 368): dialogs, pages and the
// dialog bar take their background from it. The palette follows the look at once, and the
// next run starts with the look chosen last (366, silver, at first).
#include "drawing/ColorRef.h"

// Variant 0: the dialog background; variant 1: the look's second colour (the dialog bar).
ColorRef LookColorOf(int look, int variant);
// The colour of the current look (theApp().Settings.ApplicationLook).
ColorRef GetLookColor(int variant);
