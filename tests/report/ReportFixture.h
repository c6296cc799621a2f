#pragma once
// The report writer of a fake document on the shipped materials, catalogs and language
// files: one joint of each system designed at its defaults in the fixture's project design,
// the writer's document the fake one, the current file a project in a folder of the test's
// own. Pages are checked by an
// independent reader (html5lib) through check_report_html.py.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "app/ShippedDataFixture.h"
#include "base/TextFile.h"
#include "report/Protocol.h"
#include "report/ReportFile.h"
#include "report/ReportDocument.h"
#include "RequiredJoint.h"

class FakeReportDocument : public ReportDocument {
public:
  const CJoint* GetReportJoint() const override { return joint; }
  ReportPage GetReportPage() const override { return page; }
  void SetModifiedFlag(bool modified) override {
    ++modifiedCalls;
    lastModified = modified;
  }
  bool ReadReportFileEntry(const std::string& path, ReportFileEntry& entry) const override {
    const auto it = files.find(path);
    if (it == files.end()) return false;
    entry = it->second;
    return true;
  }

  CJoint* joint = nullptr;
  ReportPage page;
  int modifiedCalls = 0;
  bool lastModified = false;
  std::map<std::string, ReportFileEntry> files;
};

class ReportFixture : public ShippedDataFixture {
protected:
  void SetUp() override {
    ShippedDataFixture::SetUp();
    ASSERT_TRUE(materialsLoaded);
    ASSERT_TRUE(catalogLoaded);
    CMONTAKApp& app = theApp();
    app.Settings.SetExePath(MONTAK_SOURCE_DIR);
    app.LoadLanguageFile();
    folder = ScratchPath("report");
    std::filesystem::create_directories(folder);
    app.Settings.SetCurrentFilePath((folder / "Wall 1.mtk").string());
    report.DocumentPath = (folder / "Wall 1.mtk").string();
    doc.page.Project = "Project";
    doc.page.Element = "Wall_1";
    doc.page.Engineer = "Engineer";
    doc.page.Contact = "Contact";
    report.Document = &doc;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ShippedDataFixture::TearDown();
  }

  // A new joint of the system in the fixture's project, designed at its defaults with the
  // line load vEd (kN/m), which its constant shear-force line carries.
  std::unique_ptr<CJoint> Joint(JointSystemCode system, double vEd = 20.0, int shearKind = kShearReinfNone) {
    std::unique_ptr<CJoint> joint = MadeJoint(system);
    joint->SetProject(&project);
    joint->ShearReinfType = shearKind;
    joint->vz = vEd;
    joint->SelectElement(0, -1, -1);
    joint->Design();
    return joint;
  }

  // A new joint of the system with shear reinforcement of the kind, Ø10 bars at 150 mm in its
  // element, designed against the fixture's shear-force line (line) as it stands; vz is the
  // load of the joint's check.
  std::unique_ptr<CJoint> ShearJointOnLine(JointSystemCode system, int kind, double B2, double vz) {
    std::unique_ptr<CJoint> joint = MadeJoint(system);
    joint->SetProject(&project);
    joint->ShearLine = line;
    joint->ShearReinfType = kind;
    joint->B2 = B2;
    joint->vz = vz;
    joint->selds = joint->Element.ds = 0.010;
    joint->sele = joint->Element.e = 0.15;
    joint->SelectElement(0, -1, -1);
    joint->Design();
    return joint;
  }

  // The report of joint in language (0 English, 1 German, 2 Croatian).
  std::string Report(CJoint& joint, int language = 0) {
    doc.joint = &joint;
    report.Language = language;
    report.WriteProtocol();
    return report.Buffer;
  }

  // Writes text as a report file of the test's folder and reads it with html5lib: "OK" and
  // the summary line, or what the reader found.
  std::string Html5libVerdict(const std::string& text, const std::string& name) {
    const std::filesystem::path path = folder / name;
    if (!WriteReportFile(path, text)) return "not written";
    const std::string command = std::string(MONTAK_PYTHON) + " " + MONTAK_SOURCE_DIR +
                                "/tests/report/check_report_html.py \"" + path.string() + "\" 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return "checker not started";
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = ::pclose(pipe);
    return (status == 0 ? "OK " : "FAILED ") + output;
  }

  std::filesystem::path folder;
  FakeReportDocument doc;
  Protocol report;
  Function line;  // the shear-force line ShearJointOnLine gives its joint
};
