#pragma once
// What the joint-drawing tests draw on: a design context of their own (C20/25, B500B); a
// project design whose document is the fake document, with every joint bound to it; the fake
// document with the document's layers, text styles and dimension styles (entry 0 first, then
// the application ones, all active), one new joint of each system in system order (wall–slab c
// selected) at scale 1:10; its plan view at 1000 pixels per metre with the origin at
// device (2000, 2000); and the recording device.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "drawing/DimensionStyle.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"
#include "model/DesignContext.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointDocument.h"
#include "model/JointSSD.h"
#include "model/JointSSF.h"
#include "model/JointWSC.h"
#include "model/JointWSE.h"
#include "model/JointWWA.h"
#include "model/JointSystems.h"
#include "model/JointWWB.h"
#include "model/Material.h"
#include "model/ProjectDesign.h"
#include "model/QSRS.h"
#include "model/TestDesignContext.h"
#include "FakeDevice.h"
#include "FakeDoc.h"
#include "FakeView.h"
#include "ShearResultEdit.h"
#include "RequiredJoint.h"

// The model's view of the fake document: its section scale.
class FakeJointDocument : public JointDocument {
public:
  explicit FakeJointDocument(const FakeDoc& doc) : doc_(doc) {}
  double GetSectionScale() const override { return doc_.GetSectionScale(); }
  std::string GetReportText(int n) const override { return "text " + std::to_string(n); }

private:
  const FakeDoc& doc_;
};

// The application layers, text styles and dimension styles of a document, after entry 0.
inline void AddDocumentStyles(FakeDoc& doc) {
  doc.layers.clear();
  Layer zero;
  zero.Name = "Layer001";
  doc.layers.push_back(zero);
  const std::array<std::pair<const char*, int>, 15> layers{{{"CJoints", 3}, {"Montak", 3}, {"Reinf", 1},
      {"Dim", 1}, {"Section", 4}, {"DimSection", 1}, {"JointsVEd", 3}, {"QSRS", 1}, {"DimQSRS", 1},
      {"SystemTxt", 3}, {"ShearSectionTxt", 3}, {"ShearPlanTxt", 3}, {"ShearPlan", 4}, {"ShearDimPlan", 1},
      {"ShearQSRSPlan", 1}}};
  for (const auto& [name, thickness] : layers) {
    Layer l;
    l.Name = name;
    l.LineThickness = thickness;
    l.Application = true;
    doc.layers.push_back(l);
  }
  doc.RebuildLayerMap();

  doc.textStyles.clear();
  TextStyle first;
  first.Name = "TextStyle001";
  doc.textStyles.push_back(first);
  for (const char* name : {"CJoints", "Montak", "Reinf", "Dim", "DimSectionSmall", "SectionSmall", "DimSection",
                           "Section", "Header", "Changing"}) {
    TextStyle s;
    s.Name = name;
    s.Height = 0.0035;
    s.Width = 0.0014;
    doc.textStyles.push_back(s);
  }
  doc.dimStyles.clear();
  DimensionStyle firstDim;
  firstDim.Name = "DimStyle001";
  doc.dimStyles.push_back(firstDim);
  for (const char* name : {"CJoints", "Montak", "Reinf", "DimSectionSmall"}) {
    DimensionStyle d;
    d.Name = name;
    d.Decimals = 0;
    d.MeasurementFactor = 1000;
    doc.dimStyles.push_back(d);
  }
}

class JointDrawingFixture : public ::testing::Test {
protected:
  void SetUp() override {
    previous = SetDesignContext(&context);
    AddTestMaterials(context);
    project.Document = &jointDocument;

    AddDocumentStyles(doc);
    for (const JointSystem& system : kJointSystems) {
      std::unique_ptr<CJoint> joint = system.make(&project);
      if (!joint) continue;  // as a new document: no joint where the factory makes none
      joints.push_back(std::move(joint));
      doc.joints.push_back(joints.back().get());
    }
    doc.selJoint = kWSC;
    doc.activeView = &view;
    view.document = &doc;
    view.device = &device;
    view.origin = Pt(2000, 2000, 0);
    view.pixelsPerMetre = 1000.0;
  }
  void TearDown() override { SetDesignContext(previous); }

  // The selected joint.
  CJoint& Joint() { return RequiredJoint(doc, doc.selJoint); }
  // Selects the joint of a system.
  CJoint& Select(JointSystemCode system) {
    doc.selJoint = system;
    return RequiredJoint(doc, system);
  }

  DesignContext context;
  DesignContext* previous = nullptr;
  FakeDoc doc;
  FakeJointDocument jointDocument{doc};
  ProjectDesign project;  // the design of the joints: shear-force line, QSR options, document
  FakeView view;
  FakeDevice device;
  std::vector<std::unique_ptr<CJoint>> joints;  // one of each system, in row order
};
