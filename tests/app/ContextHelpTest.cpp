/*
 * Checks how a help control and a joint case choose a help topic, and how that topic is placed in
 * the folder of a help file. The placement is checked in two forms: a file URI and a plain file
 * path. In the shown cases, control 1123 with case 3 gets an anchor that carries the case number.
 * Cases 0 and 7 of the same control get the plain corbel anchor. The other controls get the intro
 * page.
 */
#include "app/ContextHelp.h"

#include <gtest/gtest.h>

namespace {

TEST(ContextHelp, TopicOfControlAndCase) {
  struct Case {
    const char* name;
    int control;
    int jointCase;
    const char* topic;
  };
  const Case cases[] = {
      {"corbel help, case 3", 1123, 3, "systems.htm#corbel3"},
      {"corbel help, base type (case 0)", 1123, 0, "systems.htm#corbel"},
      {"corbel help, another case", 1123, 7, "systems.htm#corbel"},
      {"another control, case 3", 1122, 3, "intro.htm"},
      {"another control, case 0", 0, 0, "intro.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ContextHelpTopic(c.control, c.jointCase), c.topic);
  }
}

TEST(ContextHelp, UriKeepsTheAnchorAndEncodesThePath) {
  struct Case {
    const char* name;
    const char* helpFile;
    const char* topic;
    const char* uri;
    const char* file;
  };
  // The topic takes the place of the help file's name in its folder. The URI percent-encodes the
  // path, so a blank becomes %20, the UTF-8 bytes of ä become %C3%A4, and a '#' in a folder
  // becomes %23 so that it cannot start an anchor. The topic's own anchor stays as it is. The file
  // form keeps the path raw and drops the anchor.
  const Case cases[] = {
      {"anchor kept", "/opt/montak/help/de/montak.htm", "systems.htm#corbel3",
       "file:///opt/montak/help/de/systems.htm#corbel3", "/opt/montak/help/de/systems.htm"},
      {"no anchor", "/opt/montak/help/montak.htm", "intro.htm", "file:///opt/montak/help/intro.htm",
       "/opt/montak/help/intro.htm"},
      {"blank and umlaut encoded", "/home/a b/Hilfe ä/x.htm", "systems.htm#corbel",
       "file:///home/a%20b/Hilfe%20%C3%A4/systems.htm#corbel", "/home/a b/Hilfe ä/systems.htm"},
      {"'#' in a folder is no anchor", "/x/#1/h.htm", "intro.htm", "file:///x/%231/intro.htm", "/x/#1/intro.htm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HelpTopicUri(c.helpFile, c.topic), c.uri);
    EXPECT_EQ(HelpTopicFile(c.helpFile, c.topic), c.file);
  }
}

}  // namespace
