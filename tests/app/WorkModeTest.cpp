// The steps of a change of ribbon category and the input pages of each joint system.
#include <gtest/gtest.h>

#include "app/WorkMode.h"

#include <fstream>
#include <iterator>
#include <string>

#include "model/JointSystems.h"
#include "SystemTables.h"

TEST(WorkModeTest, StepsByCategory) {
  struct Row {
    const char* name;
    int category;
    bool runReport;
    WorkModeSteps steps;  // hide input, close reports, close settings, show input, run report
  };
  const Row rows[] = {
      {"print preview closes everything", kCategoryPrintPreview, true, {true, true, true, false, false}},
      {"file closes everything", kCategoryFile, true, {true, true, true, false, false}},
      {"input shows the input sheet", kCategoryInput, true, {false, true, true, true, false}},
      {"report on a category change runs the report", kCategoryReport, true, {true, false, true, false, true}},
      {"report without a change keeps the report windows", kCategoryReport, false, {true, false, true, false, false}},
      {"settings keep their dialogs", kCategorySettings, true, {true, true, false, false, false}},
      {"help closes everything", kCategoryHelp, false, {true, true, true, false, false}},
      {"the print-preview context category like file", 32921, true, {true, true, true, false, false}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetWorkModeSteps(row.category, row.runReport), row.steps);
  }
}

TEST(WorkModeTest, InputPagesBySystem) {
  struct Row {
    const char* name;
    JointSystemCode selJoint;
    InputPages pages;  // corbel page, shear page
  };
  static constexpr Row rows[] = {
      {"wall-wall a", kWWA, {false, false}},  {"wall-wall b", kWWB, {false, false}},
      {"wall-slab c", kWSC, {false, true}},   {"slab-slab d", kSSD, {false, true}},
      {"wall-slab e", kWSE, {false, true}},   {"slab-slab f", kSSF, {false, true}},
      {"corbel", kCOR, {true, false}},
  };
  static_assert(HasOneRowPerJointSystem(rows, &Row::selJoint), "the pages of every joint system");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetInputPages(row.selJoint), row.pages);
  }
}

// Every joint system of the registry has its pages there; none has none.
TEST(WorkModeTest, InputPagesFollowTheRegistry) {
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    EXPECT_EQ(GetInputPages(system.code), (InputPages{system.CorbelPage(), system.shearPage}));
  }
  EXPECT_EQ(GetInputPages(JointSystemCode::kNone), InputPages{});
}

// Each system's help topic names a page of the English help, and its anchor where it has one.
TEST(WorkModeTest, EachSystemHasAHelpTopicInTheHelp) {
  for (const JointSystem& system : kJointSystems) {
    SCOPED_TRACE(system.key.text);
    const std::string topic = system.helpTopic;
    const std::size_t hash = topic.find('#');
    const std::string page = topic.substr(0, hash);
    std::ifstream in(std::string(MONTAK_SOURCE_DIR) + "/help/" + page);
    ASSERT_TRUE(in) << page;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (hash != std::string::npos) {
      EXPECT_NE(text.find("id=\"" + topic.substr(hash + 1) + "\""), std::string::npos);
    }
  }
}
