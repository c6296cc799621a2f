// The command strings and accelerators: the reader, the ribbon-label rule, the German set
// built in and the English set of the resource archive (its source file).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/CommandStrings.h"
#include "model/JointSystems.h"
#include "model/Language.h"

namespace {

// The English set as the resource archive carries it.
CommandStrings EnglishStrings() {
  std::ifstream file(std::string(MONTAK_SOURCE_DIR) + "/resources-en/strings.txt", std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  CommandStrings set;
  std::string error;
  EXPECT_TRUE(set.Read(text.str(), error)) << error;
  return set;
}

}  // namespace

TEST(CommandStringsTest, RibbonLabelRule) {
  struct Row {
    const char* name;
    const char* text;
    std::optional<std::string> label;
  };
  const Row rows[] = {
      {"short name after the line break", "Create a new joint system.\nNew joint system", "New joint system"},
      {"only the first line break counts", "\nMONTAK\nMONTAK\xC2\xAE Design", "MONTAK\nMONTAK\xC2\xAE Design"},
      {"no line break: the whole string", "About MONTAK\xC2\xAE Design", "About MONTAK\xC2\xAE Design"},
      {"line break last: the text stays", "Display the license agreement\n", std::nullopt},
      {"empty string: the text stays", "", std::nullopt},
      {"one character after the break", "x\ny", "y"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(RibbonLabelOf(row.text), row.label);
  }
}

TEST(CommandStringsTest, ReadsStringsEscapesAndAccelerators) {
  CommandStrings set;
  std::string error;
  ASSERT_TRUE(set.Read("; a comment\r\n[STRINGS]\r\n33037\tCreate.\\nNew\r\n\r\n415\tt\\\\x\\ty\r\n"
                       "[ACCELERATORS]\r\nCtrl+N\t33037\r\n-\t22783",
                       error))
      << error;
  ASSERT_NE(set.Find(33037), nullptr);
  EXPECT_EQ(*set.Find(33037), "Create.\nNew");
  EXPECT_EQ(*set.Find(415), "t\\x\ty");
  EXPECT_EQ(set.GetPrompt(33037), "Create.");
  EXPECT_EQ(set.GetPrompt(415), "t\\x\ty");
  EXPECT_EQ(set.GetSwapped(33037), "New\nCreate.");
  EXPECT_EQ(set.GetRibbonLabel(33037), "New");
  EXPECT_EQ(set.GetAccelerators(), (std::vector<Accelerator>{{"Ctrl+N", 33037}, {"-", 22783}}));
}

TEST(CommandStringsTest, MissingIdsGiveNothing) {
  CommandStrings set;
  std::string error;
  ASSERT_TRUE(set.Read("[STRINGS]\n1\tone\n", error));
  EXPECT_EQ(set.Find(2), nullptr);
  EXPECT_EQ(set.GetPrompt(2), "");
  EXPECT_EQ(set.GetSwapped(2), "");
  EXPECT_EQ(set.GetRibbonLabel(2), std::nullopt);
}

TEST(CommandStringsTest, BrokenLinesAreRefusedWithTheirLine) {
  struct Row {
    const char* name;
    const char* text;
    const char* error;
  };
  const Row rows[] = {
      {"line before a block", "1\tone\n", "line 1: a line before [STRINGS] or [ACCELERATORS]"},
      {"no tab", "[STRINGS]\n1 one\n", "line 2: no tab"},
      {"id not a number", "[STRINGS]\n1a\tone\n", "line 2: the id is not a number"},
      {"id twice", "[STRINGS]\n1\tone\n1\ttwo\n", "line 3: the id 1 twice"},
      {"unknown escape", "[STRINGS]\n1\ta\\qb\n", "line 2: a backslash that is not \\n, \\t or \\\\"},
      {"backslash last", "[STRINGS]\n1\tab\\\n", "line 2: a backslash that is not \\n, \\t or \\\\"},
      {"command not a number", "[ACCELERATORS]\nCtrl+N\tnew\n", "line 2: the command is not a number"},
      {"no keys", "[ACCELERATORS]\n\t33037\n", "line 2: no keys"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CommandStrings set;
    std::string error;
    EXPECT_FALSE(set.Read("[STRINGS]\n7\tkept?\n", error) && set.Read(row.text, error));
    EXPECT_EQ(error, row.error);
    EXPECT_TRUE(set.GetStrings().empty());
    EXPECT_TRUE(set.GetAccelerators().empty());
  }
}

TEST(CommandStringsTest, SetsHoldTheSameIdsButTheNineGermanOnes) {
  const CommandStrings& german = BuiltInCommandStrings();
  const CommandStrings english = EnglishStrings();
  const std::set<int> germanOnly{1080, 1141, 32883, 32894, 32972, 32999, 33000, 33001, 33006};
  // One per joint system's command and 132 others, and the tooltips of the report toolbar's
  // Copy and Find (57634, 57636).
  const std::size_t strings = kSystemCount + 132u + 2u;
  EXPECT_EQ(english.GetStrings().size(), strings);
  EXPECT_EQ(german.GetStrings().size(), strings + germanOnly.size());
  for (const auto& [id, text] : german.GetStrings()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(english.Find(id) == nullptr, germanOnly.count(id) == 1);
  }
  for (int id : germanOnly) EXPECT_EQ(english.Find(id), nullptr) << id;
}

TEST(CommandStringsTest, TextsOfTheRibbonAndTheJointSystems) {
  const CommandStrings& german = BuiltInCommandStrings();
  const CommandStrings english = EnglishStrings();
  EXPECT_EQ(english.GetRibbonLabel(33037), "New joint system");
  EXPECT_EQ(english.GetRibbonLabel(33039), "Save joint system");
  EXPECT_EQ(english.GetRibbonLabel(33053), "Print joint system");
  EXPECT_EQ(english.GetRibbonLabel(32854), "Display the license agreement");
  EXPECT_EQ(*german.Find(32811), "Betonierfugensystem Wand-Wand (DBVM Fall a)\nWand-Wand (Fall a)");
  EXPECT_EQ(*english.Find(32811), "Select joint system: Wall-Wall (DBV-B Case a)\nWall-Wall (Case a)");
  EXPECT_EQ(german.GetSwapped(32811), "Wand-Wand (Fall a)\nBetonierfugensystem Wand-Wand (DBVM Fall a)");
  EXPECT_EQ(german.GetRibbonLabel(32950), "vEd l\xC3\xA4ngs zur Fuge");
  EXPECT_EQ(german.GetRibbonLabel(32801), "Zoomleiste");
}

TEST(CommandStringsTest, AcceleratorTables) {
  const std::vector<Accelerator> english = EnglishStrings().GetAccelerators();
  std::vector<Accelerator> german = BuiltInCommandStrings().GetAccelerators();
  // The German table holds one more entry, Enter for 33047.
  ASSERT_EQ(german.size(), english.size() + 1);
  EXPECT_EQ(german.back(), (Accelerator{"Enter", 33047}));
  german.pop_back();
  EXPECT_EQ(german, english);
  EXPECT_EQ(english.size(), 23u);
  EXPECT_EQ(english[8], (Accelerator{"Ctrl+N", 33037}));
}
