/*
 * Applies the text page to the document's user texts. ApplyTextPage edits an existing DrawUserTxt,
 * or builds a new one on the layer UserTextLayer picks and adds it to the document.
 * TextCommandTarget prefers a selected user text over the one whose menu was opened.
 */
#include "document/UserTexts.h"

#include <memory>
#include <typeinfo>

#include "document/MONTAKDoc.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/Layer.h"

void SetOwnTextHeight(CMONTAKDoc& document, TextPageValues& values, double heightMm) {
  // A height of 2.5 mm becomes 0.0025 m.
  document.PlusTxtHeight = heightMm * 0.001;
  PickTextHeight(values, kOwnHeightChoice, document.PlusTxtHeight);
}

std::string UserTextLayer(const CMONTAKDoc& document) {
  std::string layer;
  // Every name is checked, so a later active layer wins: with SystemTxt and ShearPlanTxt both on,
  // the text goes on ShearPlanTxt.
  for (const char* name : {"SystemTxt", "ShearSectionTxt", "ShearPlanTxt"}) {
    const Layer* found = document.GetLayer(name);
    if (found && found->Active) layer = name;
  }
  return layer;
}

DrawUserTxt* ApplyTextPage(CMONTAKDoc& document, const TextPageValues& values, DrawObj* object) {
  DrawUserTxt* text = nullptr;
  std::unique_ptr<DrawUserTxt> made;
  if (IsUserText(object)) {
    text = static_cast<DrawUserTxt*>(object);
  } else {
    if (values.content.empty()) return nullptr;
    made = std::make_unique<DrawUserTxt>();
    text = made.get();
    text->Doc = &document;
    text->SetLayer(UserTextLayer(document));
  }
  text->SetPosition(Pt(values.x, values.y, 0.0));
  text->SetText(values.content);
  text->Color = values.colour;
  // An edited text keeps its height unless the user chose another.
  if (made || values.heightPicked) text->Height = TextHeightOfChoice(values.heightChoice, document.PlusTxtHeight);
  text->Italic = values.italic;
  text->Underline = values.underline;
  text->Strikeout = values.strikeout;
  if (made) {
    // A new text joins the document only here, after all its fields are set; if AddDrawing refuses
    // it, the result is null.
    if (!document.AddDrawing(std::move(made))) return nullptr;
  } else {
    document.MarkEdited(CMONTAKDoc::EditReach::kViews);
  }
  return text;
}

bool HoldsDrawing(const CMONTAKDoc& document, const DrawObj* object) {
  return document.GetDrawings().IndexOfPointer(object) >= 0;
}

DrawObj* TextCommandTarget(const CMONTAKDoc& document, DrawObj* menuText) {
  for (DrawObj* object : document.GetDrawings()) {
    // The exact typeid match skips objects of classes derived from DrawUserTxt.
    if (object && object->Selected && typeid(*object) == typeid(DrawUserTxt)) return object;
  }
  return menuText && HoldsDrawing(document, menuText) ? menuText : nullptr;
}

bool DeleteUserText(CMONTAKDoc& document, DrawObj* text) {
  return text && document.DeleteDrawing(text);
}
