#include <glib.h>
#include <gtest/gtest.h>
#include <wx/app.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "GuiTesting.h"
#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "base/NumberFormat.h"
#include "document/MONTAKDoc.h"
#include "ui/MainFrm.h"
#include "ui/ToolkitLanguage.h"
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

// The system's own words that a message carries (a full disk: "could not be written: …") come
// in the interface language and in UTF-8, as every text of the program, also where the
// environment's locale has another character set: in the C locale a German run wrote "Auf dem
// Ger?t ist kein Speicherplatz mehr verfügbar".
TEST(ToolkitLanguageGui, TheSystemsWordsComeInTheRunsLanguageAndInUtf8) {
  const std::string ctype = LocaleOf(LC_CTYPE), messages = LocaleOf(LC_MESSAGES);
  const char* language = std::getenv("LANGUAGE");
  const std::string languageBefore = language ? language : "";
  ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
  UseToolkitLanguage("de");
  EXPECT_STREQ(std::strerror(ENOSPC), "Auf dem Ger\u00e4t ist kein Speicherplatz mehr verf\u00fcgbar");
  UseToolkitLanguage("en");
  EXPECT_STREQ(std::strerror(ENOSPC), "No space left on device");
  std::setlocale(LC_CTYPE, ctype.c_str());
  std::setlocale(LC_MESSAGES, messages.c_str());
  if (language) setenv("LANGUAGE", languageBefore.c_str(), 1);
  else unsetenv("LANGUAGE");
}
