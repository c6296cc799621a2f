#pragma once
// Document fake for drawing tests: lists of layers and styles a test fills, the drawing
// scale, the black-and-white switch, the interface language (English, "." as decimal
// separator, texts by number), the joint list (not owned), SelJoint and the current display
// switches as plain fields. Lookups answer entry 0 for a name not held, as the document does.
#include <map>
#include <string>
#include <vector>

#include "drawing/DimensionStyle.h"
#include "drawing/DisplayFlags.h"
#include "drawing/DrawDoc.h"
#include "drawing/Layer.h"
#include "drawing/RCS.h"
#include "drawing/TextStyle.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

class FakeDoc : public DrawDoc {
public:
  double GetDrawingScale() const override { return drawingScale; }
  bool IsBlackAndWhite() const override { return blackAndWhite; }

  const Layer* GetLayer(const std::string& name) const override {
    if (layers.empty()) return nullptr;
    for (const Layer& l : layers)
      if (l.Name == name) return &l;
    return &layers[0];
  }
  const Layer* LookupLayer(const std::string& name) override {
    const int i = layerMap.emplace(name, 0).first->second;
    return i >= 0 && i < static_cast<int>(layers.size()) ? &layers[i] : nullptr;
  }
  void RebuildLayerMap() override {
    layerMap.clear();
    for (std::size_t i = 0; i < layers.size(); ++i) layerMap[layers[i].Name] = static_cast<int>(i);
  }
  TextStyle* GetTextStyle(const std::string& name) override {
    if (textStyles.empty()) return nullptr;
    for (TextStyle& s : textStyles)
      if (s.Name == name) return &s;
    return &textStyles[0];
  }
  const DimensionStyle* GetDimStyle(const std::string& name) const override {
    if (dimStyles.empty()) return nullptr;
    for (const DimensionStyle& s : dimStyles)
      if (s.Name == name) return &s;
    return &dimStyles[0];
  }
  Pt CurrentRcsToWorld(const Pt& p) override { return p; }
  Pt WorldToCurrentRcs(const Pt& p) override { return currentRcs ? RCS(*currentRcs).WorldToLocal(p) : p; }
  DrawView* GetActiveMainView() override { return activeView; }
  int GetInterfaceLanguage() const override { return interfaceLanguage; }
  std::string GetText(unsigned n) const override {
    const auto it = texts.find(n);
    return it == texts.end() ? std::string() : it->second;
  }
  char GetDecimalSeparator() const override { return decimalSeparator; }
  JointSystemCode GetSelSystem() const override { return selJoint; }
  CJoint* GetJoint(JointSystemCode system) const override {
    for (CJoint* joint : joints)
      if (joint && system != JointSystemCode::kNone && joint->GetType() == system) return joint;
    return nullptr;
  }
  const DisplayFlags& GetDisplayFlags() const override { return displayFlags; }
  // Puts a joint in the place of the joint of its system in the list.
  void ReplaceJoint(CJoint* joint) {
    for (CJoint*& held : joints)
      if (held && held->GetType() == joint->GetType()) held = joint;
  }

  double drawingScale = 10.0;
  bool blackAndWhite = false;
  std::vector<Layer> layers;
  std::vector<TextStyle> textStyles;
  std::vector<DimensionStyle> dimStyles;
  std::map<std::string, int> layerMap;
  DrawView* activeView = nullptr;
  const RCS* currentRcs = nullptr;  // the current reference system; none: world coordinates
  int interfaceLanguage = 0;  // English
  char decimalSeparator = '.';
  std::map<unsigned, std::string> texts;  // language texts by number; others are empty
  std::vector<CJoint*> joints;            // the joint list in system order; not owned
  JointSystemCode selJoint = kWWA;        // SelJoint
  DisplayFlags displayFlags;              // the current set: the system preset
};
