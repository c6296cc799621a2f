#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/MONTAK.h"
#include "app/PrinterState.h"

namespace {

// A document that records what the printer operations did to it.
class FakeDocument : public PrinterDocument {
public:
  PaperSetup GetPaperSetup() const override { return setup; }
  void SetPaperSetup(const PaperSetup& s) override {
    setup = s;
    calls.push_back("setup");
  }
  void UpdatePrinterPaperMetrics() override { calls.push_back("metrics"); }

  PaperSetup setup;
  std::vector<std::string> calls;
};

// A printing system with a fixed list of printers and a default one.
class FakeSystem : public PrinterSystem {
public:
  std::string GetDefaultPrinterName() override { return defaultPrinter; }
  bool SelectPrinterByName(const std::string& name, PrinterSettings& settings) override {
    for (const std::string& known : printers)
      if (known == name) {
        settings.DeviceName = name;
        return true;
      }
    return false;
  }
  bool GetDefaultPaper(std::int16_t& paperSize, std::int16_t& paperSource) override {
    ++paperAsked;
    if (defaultPaper == 0) return false;
    paperSize = defaultPaper;
    paperSource = defaultSource;
    return true;
  }

  std::string defaultPrinter;
  std::vector<std::string> printers;
  std::int16_t defaultPaper = 0;  // none
  std::int16_t defaultSource = kPaperSourceAuto;
  int paperAsked = 0;
};

class PrinterStateTest : public ::testing::Test {
protected:
  void SetUp() override { ResetApp(); }
  void TearDown() override { ResetApp(); }
};

}  // namespace

TEST_F(PrinterStateTest, CopyPrinterSettingsToDocument) {
  struct Case {
    const char* name;
    bool hasPrinter;
    PrinterSettings printer;
    PaperSetup expected;
  };
  // The document starts as portrait A4, automatic source (off, 9, 7).
  const Case cases[] = {
      {"landscape A4", true, {"", 2, 9, 7}, {true, 9, 7}},
      {"portrait A3, manual feed", true, {"", 1, 8, 4}, {false, 8, 4}},
      {"landscape Letter", true, {"", 2, 1, 7}, {true, 1, 7}},
      {"no printer keeps the document's", false, {}, {false, 9, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().Printer.reset();
    if (c.hasPrinter) theApp().Printer = c.printer;
    FakeDocument doc;
    theApp().CopyPrinterSettingsToDocument(&doc);
    EXPECT_EQ(doc.setup.Landscape, c.expected.Landscape);
    EXPECT_EQ(doc.setup.PaperSize, c.expected.PaperSize);
    EXPECT_EQ(doc.setup.PaperSource, c.expected.PaperSource);
    // The paper metrics come from the printer first, in every case.
    ASSERT_FALSE(doc.calls.empty());
    EXPECT_EQ(doc.calls.front(), "metrics");
  }
  // Without an active document nothing happens.
  theApp().Printer = PrinterSettings{"", 2, 8, 7};
  theApp().CopyPrinterSettingsToDocument(nullptr);
  EXPECT_EQ(theApp().Printer->PaperSize, 8);
}

TEST_F(PrinterStateTest, ApplyDocumentPrinterSettings) {
  struct Case {
    const char* name;
    PaperSetup document;
    int orientation;
    int paperSize;
    int paperSource;
  };
  const Case cases[] = {
      {"landscape A5", {true, 11, 7}, 2, 11, 7},
      {"portrait Legal, lower tray", {false, 5, 2}, 1, 5, 2},
      {"landscape A3", {true, 8, 15}, 2, 8, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().Printer = PrinterSettings{"Office", 1, 9, 7};
    FakeDocument doc;
    doc.setup = c.document;
    theApp().ApplyDocumentPrinterSettings(&doc);
    ASSERT_TRUE(theApp().Printer);
    EXPECT_EQ(theApp().Printer->Orientation, c.orientation);
    EXPECT_EQ(theApp().Printer->PaperSize, c.paperSize);
    EXPECT_EQ(theApp().Printer->PaperSource, c.paperSource);
    EXPECT_EQ(theApp().Printer->DeviceName, "Office");  // the printer stays
    EXPECT_TRUE(doc.calls.empty());                 // the document is only read
  }
  // No active document: nothing changes.
  theApp().ApplyDocumentPrinterSettings(nullptr);
  EXPECT_EQ(theApp().Printer->PaperSize, 8);
  // No printer settings yet: the default printer's are made, with the document's page.
  theApp().Printer.reset();
  FakeDocument doc;
  doc.setup = {false, 11, 2};
  theApp().ApplyDocumentPrinterSettings(&doc);
  ASSERT_TRUE(theApp().Printer);
  EXPECT_EQ(theApp().Printer->GetPaperSetup(), doc.setup);
  EXPECT_EQ(theApp().Printer->DeviceName, "");
}

// A project opened at the start, before the printing system was asked, gives the printer its
// page; the first print then asks for the printer defaults (the default printer's Letter,
// landscape), which leave that page, and takes the printed page back into the document: the
// page is the document's own, no change. Before, the defaults became the printer's page, the
// project was printed on them and took them as a change.
TEST_F(PrinterStateTest, AProjectOpenedBeforeTheFirstPrintKeepsItsPage) {
  const PaperSetup pages[] = {{false, 8, 1}, {true, 9, 7}, {false, 9, 15}};
  for (const PaperSetup& page : pages) {
    SCOPED_TRACE(::testing::Message() << page.Landscape << " " << page.PaperSize << " " << page.PaperSource);
    ResetApp();
    FakeDocument doc;
    doc.setup = page;
    theApp().ApplyDocumentPrinterSettings(&doc);  // opened
    FakeSystem system;
    system.defaultPaper = 1;
    theApp().TakePrinterDefaults(system);  // the first print
    EXPECT_EQ(theApp().PrinterSetup, (PaperSetup{true, 1, 7}));
    ASSERT_TRUE(theApp().Printer);
    EXPECT_EQ(theApp().Printer->GetPaperSetup(), page);  // printed on
    theApp().CopyPrinterSettingsToDocument(&doc);        // taken back
    EXPECT_EQ(doc.setup, page);
  }
}

TEST_F(PrinterStateTest, SetPrinterOrientation) {
  theApp().Printer = PrinterSettings{};
  theApp().SetPrinterOrientation(true);
  EXPECT_EQ(theApp().Printer->Orientation, 2);
  theApp().SetPrinterOrientation(false);
  EXPECT_EQ(theApp().Printer->Orientation, 1);
  theApp().Printer.reset();
  theApp().SetPrinterOrientation(true);
  EXPECT_FALSE(theApp().Printer);  // no printer settings are made up
}

// The system's default printer is never switched: saving and restoring change nothing.
TEST_F(PrinterStateTest, DefaultPrinterIsLeftAlone) {
  theApp().Printer = PrinterSettings{"Office", 2, 9, 7};
  EXPECT_TRUE(theApp().RestoreDefaultPrinter());  // before any switch
  theApp().SaveDefaultPrinter();
  EXPECT_TRUE(theApp().RestoreDefaultPrinter());
  EXPECT_EQ(theApp().SavedDefaultPrinter, "");
  EXPECT_EQ(theApp().UserPrinter, "");
  EXPECT_EQ(theApp().Printer->DeviceName, "Office");
  EXPECT_EQ(theApp().Printer->Orientation, 2);
}

TEST_F(PrinterStateTest, SelectPrinterKeepsFirstDefaultAsUserPrinter) {
  FakeSystem system;
  system.defaultPrinter = "Office";
  system.printers = {"Office", "Plotter", "Laser"};
  theApp().Printer = PrinterSettings{"", 2, 8, 7};

  ASSERT_TRUE(theApp().SelectPrinter("Plotter", system));
  EXPECT_EQ(theApp().UserPrinter, "Office");
  EXPECT_EQ(theApp().Printer->DeviceName, "Plotter");
  EXPECT_EQ(theApp().Printer->Orientation, 2);  // the setup goes along
  EXPECT_EQ(theApp().Printer->PaperSize, 8);

  // A later change of the system's default leaves the user's printer.
  system.defaultPrinter = "Laser";
  ASSERT_TRUE(theApp().SelectPrinter("Laser", system));
  EXPECT_EQ(theApp().UserPrinter, "Office");
  ASSERT_TRUE(theApp().SelectUserPrinter(system));
  EXPECT_EQ(theApp().Printer->DeviceName, "Office");

  // Selecting the printer that is already chosen gives the same again.
  ASSERT_TRUE(theApp().SelectPrinter("Office", system));
  EXPECT_EQ(theApp().Printer->DeviceName, "Office");

  // A name the system does not know: false, the printer stays.
  EXPECT_FALSE(theApp().SelectPrinter("Nowhere", system));
  EXPECT_EQ(theApp().Printer->DeviceName, "Office");
}

TEST_F(PrinterStateTest, SelectUnknownPrinterWithoutSettingsMakesNone) {
  FakeSystem system;
  EXPECT_FALSE(theApp().SelectPrinter("Nowhere", system));
  EXPECT_FALSE(theApp().Printer);
  EXPECT_EQ(theApp().UserPrinter, "");  // no default printer: nothing to remember
}

// The printer defaults are landscape with the default printer's paper and bin. The printing
// system is asked once in a run (asking loads its stack and may wait): a second call, also
// after the printer changed, asks nothing.
TEST_F(PrinterStateTest, PrinterDefaultsAreAskedOnce) {
  struct Case {
    const char* name;
    std::int16_t paper;
    std::int16_t source;
    bool printerBefore;  // printer settings there already (a print dialog's)
    PaperSetup setup;
    PaperSetup printer;
  };
  const Case cases[] = {
      {"Letter, automatic", 1, 7, false, {true, 1, 7}, {true, 1, 7}},
      {"A3 from the upper tray", 8, 1, false, {true, 8, 1}, {true, 8, 1}},
      // The printer settings there are the user's: only the defaults change.
      {"A3 over the user's portrait A5", 8, 7, true, {true, 8, 7}, {false, 11, 7}},
      // No default paper: the defaults stay as they were, no printer settings are made up.
      {"no default paper", 0, 7, false, {false, 9, 7}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetApp();
    FakeSystem system;
    system.defaultPaper = c.paper;
    system.defaultSource = c.source;
    if (c.printerBefore) theApp().Printer = PrinterSettings{"Plotter", 1, 11, 7};
    ASSERT_FALSE(theApp().PrinterDefaultsAsked);
    theApp().TakePrinterDefaults(system);
    EXPECT_EQ(system.paperAsked, 1);
    EXPECT_TRUE(theApp().PrinterDefaultsAsked);
    EXPECT_EQ(theApp().PrinterSetup, c.setup);
    if (c.paper == 0) {
      EXPECT_FALSE(theApp().Printer);
      continue;
    }
    ASSERT_TRUE(theApp().Printer);
    EXPECT_EQ(theApp().Printer->GetPaperSetup(), c.printer);
    system.defaultPaper = 5;
    theApp().TakePrinterDefaults(system);
    EXPECT_EQ(system.paperAsked, 1);
    EXPECT_EQ(theApp().PrinterSetup, c.setup);
  }
}

// What the queue's states say of a job sent: a job that waits for a person (held, its printer
// stopped, its processing stopped) is not printed, one cancelled or aborted neither; one
// waiting for a printer at work, arriving or printing is under way.
TEST(QueuedJobs, TheQueuesStatesSayWhetherTheJobPrints) {
  struct Case {
    const char* name;
    QueuedJob job;
    QueueVerdict verdict;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"not found", {0, none, 3}, QueueVerdict::kUnknown},
      {"pending at an idle printer", {kIppJobPending, none, 3}, QueueVerdict::kUnderWay},
      {"pending at a printer at work", {kIppJobPending, none, 4}, QueueVerdict::kUnderWay},
      {"pending at a stopped printer (cupsdisable)", {kIppJobPending, {"none"}, kIppPrinterStopped},
       QueueVerdict::kPrinterStopped},
      {"held until released (job-hold-until indefinite)", {kIppJobHeld, {"job-hold-until-specified"}, 3},
       QueueVerdict::kHeld},
      {"held at a stopped printer", {kIppJobHeld, {"job-hold-until-specified"}, kIppPrinterStopped},
       QueueVerdict::kHeld},
      {"held while its data arrive", {kIppJobHeld, {"job-incoming"}, 3}, QueueVerdict::kUnderWay},
      {"printing", {kIppJobProcessing, {"job-printing"}, 4}, QueueVerdict::kUnderWay},
      {"processing stopped", {kIppJobStopped, {"printer-stopped"}, kIppPrinterStopped},
       QueueVerdict::kPrinterStopped},
      {"cancelled in the queue", {kIppJobCancelled, {"job-canceled-by-user"}, 3}, QueueVerdict::kEndedUnprinted},
      {"aborted by the backend's failure", {kIppJobAborted, {"aborted-by-system"}, 3},
       QueueVerdict::kEndedUnprinted},
      {"completed", {kIppJobCompleted, {"job-completed-successfully"}, 3}, QueueVerdict::kPrinted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JudgeQueuedJob(c.job), c.verdict);
  }
}
