// The user-text page's rules: the height and colour lists, loading a text, the layer of a
// new text, Apply creating and editing texts, and Delete text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "document/UserTexts.h"
#include "drawing/DrawTxt.h"
#include "drawing/DrawUserTxt.h"
#include "base/NumberFormat.h"
#include "drawing/Layer.h"

namespace {

class TextPageRulesTest : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    doc = std::make_unique<CMONTAKDoc>(&host);
    doc->SetModifiedFlag(false);
  }
  void SetLayer(const std::string& name, bool on) {
    Layer* layer = doc->Layers.FindByName(name);
    ASSERT_NE(layer, nullptr) << name;
    layer->Active = on;
  }
  std::unique_ptr<CMONTAKDoc> doc;
};

TEST_F(TextPageRulesTest, Lists) {
  EXPECT_EQ(TextHeightEntries(0.0042, '.'), (std::vector<std::string>{"1.8", "2.5", "3.5", "5.0", "7.0", "4.2"}));
  EXPECT_EQ(TextHeightEntries(0.0035, ',').back(), "3,5");
  EXPECT_EQ(TextColourEntries({"black", "red", "green", "blue"}, 0x102030).back(), ColourToText(0x102030));

  struct Row {
    const char* name;
    double height;
    int choice;
  };
  const Row rows[] = {
      {"3.51 mm is the 3.5 preset", 0.00351, 2},
      {"3.6 mm is the own entry", 0.0036, 5},
      {"1.8 mm", 0.0018, 0},
      {"7 mm", 0.007, 4},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(TextHeightChoice(r.height), r.choice);
  }
  EXPECT_EQ(TextHeightOfChoice(1, 0.009), 0.0025);
  EXPECT_EQ(TextHeightOfChoice(5, 0.009), 0.009);
  EXPECT_EQ(TextHeightOfChoice(-1, 0.009), 0.0035);
  EXPECT_EQ(TextColourChoice(0x0000FF), 1);
  EXPECT_EQ(TextColourChoice(0xFF0000), 3);
  EXPECT_EQ(TextColourChoice(0x123456), 4);
  EXPECT_EQ(TextColourOfChoice(2, 0x123456, 7), 0x00FF00);
  EXPECT_EQ(TextColourOfChoice(4, 0x123456, 7), 0x123456);
  EXPECT_EQ(TextColourOfChoice(-1, 0x123456, 7), 7);
}

// The last of the three text layers that is on takes a new text.
TEST_F(TextPageRulesTest, LayerOfANewText) {
  SetLayer("SystemTxt", true);
  SetLayer("ShearSectionTxt", false);
  SetLayer("ShearPlanTxt", true);
  EXPECT_EQ(UserTextLayer(*doc), "ShearPlanTxt");
  SetLayer("ShearPlanTxt", false);
  EXPECT_EQ(UserTextLayer(*doc), "SystemTxt");
  SetLayer("SystemTxt", false);
  EXPECT_EQ(UserTextLayer(*doc), "");
}

TEST_F(TextPageRulesTest, CreateThenEdit) {
  const int count = doc->GetDrawings().GetCount();
  TextPageValues values;
  // An empty content places nothing.
  EXPECT_EQ(ApplyTextPage(*doc, values, nullptr), nullptr);
  EXPECT_EQ(doc->GetDrawings().GetCount(), count);
  EXPECT_FALSE(doc->IsModified());

  values.content = "Fuge A";
  values.x = 1.5f;
  values.y = -0.25f;
  values.italic = true;
  values.colourChoice = 1;
  values.colour = 0x0000FF;
  PickTextHeight(values, 3, doc->PlusTxtHeight);
  DrawUserTxt* text = ApplyTextPage(*doc, values, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(doc->GetDrawings().GetCount(), count + 1);
  EXPECT_EQ(doc->GetDrawings()[count], text);
  EXPECT_EQ(text->Content, "Fuge A");
  EXPECT_DOUBLE_EQ(text->At.x, 1.5);
  EXPECT_DOUBLE_EQ(text->At.y, -0.25);
  EXPECT_DOUBLE_EQ(text->Height, 0.005);
  EXPECT_TRUE(text->Italic);
  EXPECT_EQ(text->Color, 0x0000FF);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_GE(host.repaints, 1);

  // Edited: a height that is no preset (3.6 mm) stays unless another is picked.
  text->Height = 0.0036;
  TextPageValues edit;
  ASSERT_TRUE(LoadFromText(*text, edit));
  EXPECT_EQ(edit.heightChoice, 5);
  EXPECT_EQ(edit.content, "Fuge A");
  EXPECT_FLOAT_EQ(edit.x, 1.5f);
  edit.content = "Fuge B";
  edit.underline = true;
  EXPECT_EQ(ApplyTextPage(*doc, edit, text), text);
  EXPECT_EQ(doc->GetDrawings().GetCount(), count + 1);
  EXPECT_EQ(text->Content, "Fuge B");
  EXPECT_TRUE(text->Underline);
  EXPECT_DOUBLE_EQ(text->Height, 0.0036);
  PickTextHeight(edit, 0, doc->PlusTxtHeight);
  ApplyTextPage(*doc, edit, text);
  EXPECT_DOUBLE_EQ(text->Height, 0.0018);
  // The height button: the own height of the document.
  SetOwnTextHeight(*doc, edit, 12.0);
  EXPECT_DOUBLE_EQ(doc->PlusTxtHeight, 0.012);
  EXPECT_EQ(edit.heightChoice, 5);
  ApplyTextPage(*doc, edit, text);
  EXPECT_DOUBLE_EQ(text->Height, 0.012);
}

// Delete text: a text the document holds goes and the document is modified; an object it
// does not hold changes nothing.
TEST_F(TextPageRulesTest, DeleteUserText) {
  TextPageValues values;
  values.content = "weg";
  DrawUserTxt* text = ApplyTextPage(*doc, values, nullptr);
  ASSERT_NE(text, nullptr);
  doc->SetModifiedFlag(false);
  const int count = doc->GetDrawings().GetCount();
  DrawUserTxt foreign;
  EXPECT_FALSE(HoldsDrawing(*doc, &foreign));
  EXPECT_FALSE(DeleteUserText(*doc, &foreign));
  EXPECT_FALSE(DeleteUserText(*doc, nullptr));
  EXPECT_EQ(doc->GetDrawings().GetCount(), count);
  EXPECT_FALSE(doc->IsModified());
  EXPECT_TRUE(HoldsDrawing(*doc, text));
  EXPECT_TRUE(DeleteUserText(*doc, text));
  EXPECT_EQ(doc->GetDrawings().GetCount(), count - 1);
  EXPECT_TRUE(doc->IsModified());
}

// Another text class is not edited: Apply places a new text instead.
TEST_F(TextPageRulesTest, OtherTextClassGetsANewText) {
  DrawTxt other;
  TextPageValues values;
  EXPECT_FALSE(LoadFromText(other, values));
  values.content = "neu";
  const int count = doc->GetDrawings().GetCount();
  DrawUserTxt* made = ApplyTextPage(*doc, values, &other);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(doc->GetDrawings().GetCount(), count + 1);
  EXPECT_TRUE(other.Content.empty());
}

}  // namespace
