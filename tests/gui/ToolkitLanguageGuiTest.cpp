#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GuiTesting.h"
#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "ui/MainFrm.h"
#include "ui/WxStartupHost.h"

namespace {

// The locale category's name as the C library has it now.
std::string LocaleOf(int category) {
  const char* name = std::setlocale(category, nullptr);
  return name ? name : "";
}

}  // namespace

// A run in each interface language, started under a German environment: the toolkit's own
// buttons (GTK's message boxes and file dialogs) speak the interface language, while numbers
// keep the C locale: written with "." and read back the same.
TEST(ToolkitLanguageGui, ButtonsFollowTheInterfaceAndNumbersStayC) {
  struct Case {
    const char* args;
    const char* yes;     // GTK's "_Yes" of its message boxes
    const char* cancel;  // GTK's "_Cancel"
  };
  const Case cases[] = {{"-de", "_Ja", "_Abbrechen"}, {"-en", "_Yes", "_Cancel"}};
  const std::string environment = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    WxStartupHost host;
    ASSERT_TRUE(StartWithRibbon(host, c.args));
    EXPECT_STREQ(g_dgettext("gtk30", "_Yes"), c.yes);
    EXPECT_STREQ(g_dgettext("gtk30", "_Cancel"), c.cancel);

    EXPECT_EQ(LocaleOf(LC_NUMERIC), "C");
    char written[32];
    std::snprintf(written, sizeof written, "%.3f", 2.125);
    EXPECT_STREQ(written, "2.125");
    EXPECT_EQ(std::strtod("2.125", nullptr), 2.125);
    EXPECT_EQ(wxString::Format("%.1f", 0.5), "0.5");
    double read = 0;
    EXPECT_TRUE(wxString("0.25").ToDouble(&read));
    EXPECT_EQ(read, 0.25);
    // The program's own number form: the interface's separator, put in by the program.
    EXPECT_EQ(FormatNumber(2.5, 1, false, '.'), "2.5");

    if (CMainFrame* frame = host.GetMainFrame()) {
      frame->GetDocument()->SetModifiedFlag(false);
      frame->Close(true);
    }
    Settle();
    theApp().ExitInstance();
  }
  if (environment.empty()) unsetenv("LC_ALL");
  else setenv("LC_ALL", environment.c_str(), 1);
  ResetApp();
}
