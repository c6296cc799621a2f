// The name a save dialog gives, with the extension the program adds to a name typed without
// one: a file of the name with its extension is replaced only when the user says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "app/MONTAK.h"
#include "app/SavePath.h"
#include "base/Messages.h"

namespace {

class AnsweringSink : public MessageSink {
public:
  AnsweringSink() { SetMessageSink(this); }
  ~AnsweringSink() override { SetMessageSink(nullptr); }
  AnsweringSink(const AnsweringSink&) = delete;
  AnsweringSink& operator=(const AnsweringSink&) = delete;
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
  bool Question(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  bool answer = false;
  std::vector<std::string> questions;
};

class SavePathTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_ = ScratchPath("save");
    std::filesystem::create_directories(folder_);
    theApp().GuiLanguage = kLanguageEnglish;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  void Write(const std::string& name) { std::ofstream(folder_ / name) << "kept"; }

  std::filesystem::path folder_;
};

}  // namespace

// A name typed without the extension whose file with the extension exists is asked about, by
// its name with the extension; No keeps the file (nothing chosen), Yes takes it. A name with
// the extension, or one whose file does not exist, is not asked about (the dialog asked).
TEST_F(SavePathTest, ANameWithoutExtensionAsksBeforeItsFileIsReplaced) {
  Write("victim.mtk");
  Write("typed.mtk");
  std::filesystem::create_symlink(folder_ / "nowhere", folder_ / "link.pdf");
  struct Case {
    const char* name;
    std::string chosen;
    const char* extension;
    bool answer;
    std::string result;
    std::optional<std::string> question;
  };
  const Case cases[] = {
      {"existing, No", Path("victim"), ".mtk", false, "", "victim.mtk already exists. Replace it?"},
      {"existing, Yes", Path("victim"), ".mtk", true, Path("victim.mtk"), "victim.mtk already exists. Replace it?"},
      {"a link leading nowhere", Path("link"), ".pdf", false, "", "link.pdf already exists. Replace it?"},
      {"new name", Path("fresh"), ".pdf", false, Path("fresh.pdf"), std::nullopt},
      {"typed with its extension", Path("typed.mtk"), ".mtk", false, Path("typed.mtk"), std::nullopt},
      // A name with a dot: its extension is not the file type's, so the type's is added (the open
      // dialog's filter hid "v1.2"); a dot at the end goes before it.
      {"another extension", Path("victim.txt"), ".mtk", false, Path("victim.txt.mtk"), std::nullopt},
      {"a version in the name", Path("v1.2"), ".mtk", false, Path("v1.2.mtk"), std::nullopt},
      {"a dot at the end, existing", Path("victim."), ".mtk", false, "", "victim.mtk already exists. Replace it?"},
      {"dots at the end, Yes", Path("victim.."), ".mtk", true, Path("victim.mtk"), "victim.mtk already exists. Replace it?"},
      {"the type's extension in capitals", Path("Typed.MTK"), ".mtk", false, Path("Typed.MTK"), std::nullopt},
      {"a dotted folder", Path("v1.2") + "/Wall", ".pdf", false, Path("v1.2") + "/Wall.pdf", std::nullopt},
      {"nothing chosen", "", ".dxf", true, "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnsweringSink sink;
    sink.answer = c.answer;
    EXPECT_EQ(WithExtensionAsked(c.chosen, c.extension), c.result);
    EXPECT_EQ(sink.questions, c.question ? std::vector<std::string>{*c.question} : std::vector<std::string>{});
  }
}

// The German interface asks in German.
TEST_F(SavePathTest, TheQuestionIsInTheInterfaceLanguage) {
  Write("Wand.dxf");
  theApp().GuiLanguage = kLanguageGerman;
  AnsweringSink sink;
  EXPECT_EQ(WithExtensionAsked(Path("Wand"), ".dxf"), "");
  EXPECT_EQ(sink.questions, std::vector<std::string>{"Wand.dxf ist bereits vorhanden. Ersetzen?"});
}
