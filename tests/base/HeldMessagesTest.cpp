// Messages held back: released in the order they came, or let go of unshown; either way the
// sink that was in force is in force again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/HeldMessages.h"

namespace {

class Recorder : public MessageSink {
public:
  Recorder() { SetMessageSink(this); }
  ~Recorder() override { SetMessageSink(nullptr); }
  void Warning(const std::string& text) override { shown.push_back("warning " + text); }
  void Info(const std::string& text) override { shown.push_back("info " + text); }
  std::vector<std::string> shown;
};

TEST(HeldMessages, ReleasedInOrderOrDroppedUnshown) {
  Recorder recorder;
  {
    HeldMessages held;
    ShowWarning("picture");
    ShowInfo("note");
    EXPECT_TRUE(recorder.shown.empty());
    held.Release();
    EXPECT_EQ(recorder.shown, (std::vector<std::string>{"warning picture", "info note"}));
    EXPECT_EQ(&Messages(), &recorder);
  }
  recorder.shown.clear();
  {
    HeldMessages held;
    ShowWarning("picture");
    held.Drop();
    EXPECT_EQ(&Messages(), &recorder);
    ShowWarning("page");
  }
  // Dropped stays dropped when the holder goes.
  EXPECT_EQ(recorder.shown, (std::vector<std::string>{"warning page"}));
}

// A line added goes to the last message held, in its box; with none held it goes nowhere.
TEST(HeldMessages, ALineAddedEndsTheLastMessage) {
  Recorder recorder;
  {
    HeldMessages held;
    held.AddToLast("printed");
    ShowWarning("picture");
    ShowWarning("file\nholds more");
    held.AddToLast("printed");
    held.Release();
  }
  EXPECT_EQ(recorder.shown, (std::vector<std::string>{"warning picture", "warning file\nholds more\nprinted"}));
}

}  // namespace
