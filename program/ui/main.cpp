#include "ui/App.h"

wxIMPLEMENT_APP(MontakWxApp);
