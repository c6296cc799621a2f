#pragma once
// A fresh application object with the shipped materials, element catalog and shear-element
// catalog of the source tree, as its loaders read them, and a project design with a document
// that the tests bind their joints to.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MONTAK.h"
#include "model/JointFixture.h"
#include "model/ProjectDesign.h"

class ShippedDataFixture : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    CMONTAKApp& app = theApp();
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    materialsLoaded = app.LoadMaterials(root / "material" / "material.txt");
    catalogLoaded = app.LoadElementCatalog(root / "section" / "montak.txt");
    app.LoadQsrsCatalog(root / "section" / "qsrs.txt");
    project.Document = &document;
  }
  void TearDown() override { ResetApp(); }

  FakeDocument document;
  ProjectDesign project;
  bool materialsLoaded = false;
  bool catalogLoaded = false;
};
