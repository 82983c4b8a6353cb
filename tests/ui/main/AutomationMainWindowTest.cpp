// The batch automation through the real main window: real data files in a
// temporary folder, the timer's step called directly.
#include "AutomationFolders.h"
#include "CalcCurveFixture.h"
#include "FakePrintSystem.h"
#include "MainWindowAutomationHost.h"
#include "RunSession.h"
#include "SessionTestSupport.h"
#include "SystemLocale.h"
#include "TAutomationFrm.h"
#include "TAutomationProcess.h"
#include "TScreenPrintFormCombined.h"
#include "TStdPanel.h"
#include "TfrmMainCombinedOrrinPlus.h"
#include "UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

class AutomationInMainWindow : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        SystemLocale::setOverride(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ASSERT_TRUE(root.isValid());
        form = TfrmMainCombinedOrrinPlus::Create();
        host = std::make_unique<MainWindowAutomationHost>(*form);
        GetAutomationProcess()->SetHost(host.get());
        // The files the tests write are whole at once: taken on first sight.
        GetAutomationProcess()->SetSettlingTime(0);
        options = {Folder("Input"), Folder("PDF"), Folder("Backup"), Folder("Errors"), Folder("Logs"), false};
        ASSERT_TRUE(QDir().mkpath(Folder("Input")));
    }
    void TearDown() override
    {
        SetPrinterFactory({});
        FreeAutomationProcess();
        host.reset();
        form.reset();
        TStdPanel::SetBlockList(0);
        SystemLocale::clearOverride();
        UiTest::TearDown();
    }

    QString Folder(const char* name) const { return root.path() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/'); }
    TAutomationFrm& Window() { return GetAutomationProcess()->Window(); }
    QStringList Listing(const char* folder) const
    {
        return QDir(Folder(folder)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // A calculable run saved as a data file under each name, made in a
    // window of its own.
    void WriteGoodFiles(const QStringList& names)
    {
        auto maker = TfrmMainCombinedOrrinPlus::Create();
        FillRunDetails(*maker);
        PastePlate(maker->Session(), CalcCurveFixture::PlateText());
        Control<QPushButton>(*maker, "defFormatPb")->click();
        for (const QString& name : names)
            maker->Session().SaveDataFile(Folder("Input") + name);
    }
    void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(Folder("Input") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void TickUntilIdle()
    {
        for (int i = 0; i < 20 && !Listing("Input").filter(QStringLiteral(".tdf")).isEmpty(); ++i)
            GetAutomationProcess()->TimerTick();
    }

    QTemporaryDir root;
    std::unique_ptr<TfrmMainCombinedOrrinPlus> form;
    std::unique_ptr<MainWindowAutomationHost> host;
    TAutomationStartOptions options;
};

// Three good data files, a damaged one, an empty one and a sub-folder: each
// good run is loaded, calculated and saved under its file's name as run
// number; every file ends in the backup folder; the folder stays, told once.
TEST_F(AutomationInMainWindow, WorksAFolderOfDataFilesThrough)
{
    WriteGoodFiles({QStringLiteral("a.tdf"), QStringLiteral("c.tdf"), QStringLiteral("e.tdf")});
    WriteFile(QStringLiteral("b.tdf"), "[GeneralInfo]\nnot a data file\n");
    WriteFile(QStringLiteral("d.tdf"), QByteArray());
    ASSERT_TRUE(QDir(Folder("Input")).mkdir(QStringLiteral("sub")));

    ASSERT_TRUE(form->btnStartAutomationClick(options));
    EXPECT_FALSE(form->isEnabled());
    TickUntilIdle();

    EXPECT_EQ(Window().SucceededCount(), 3);
    EXPECT_EQ(Window().FailedCount(), 2);
    const QStringList errors = Control<QPlainTextEdit>(Window(), "reErrorInformation")->toPlainText().split('\n');
    ASSERT_EQ(errors.size(), 3);
    EXPECT_TRUE(errors.at(0).endsWith(QStringLiteral(" : sub is not a file and stays in the input folder"))) << errors.at(0);
    EXPECT_TRUE(errors.at(1).contains(QStringLiteral(" : ***Error: b.tdf unsuccessfully processed. "))) << errors.at(1);
    EXPECT_TRUE(errors.at(2).contains(QStringLiteral(" : ***Error: d.tdf unsuccessfully processed. "))) << errors.at(2);
    EXPECT_EQ(Listing("Input"), QStringList({"sub"}));
    EXPECT_EQ(Listing("Backup"), QStringList({"a.tdf", "b.tdf", "c.tdf", "d.tdf", "e.tdf"}));
    const QStringList saved = Listing("PDF");
    ASSERT_EQ(saved.size(), 3);
    const QString date = saved.first().left(saved.first().indexOf(QLatin1Char('_')) + 1);
    EXPECT_EQ(saved, QStringList({date + "a.tdf.tdf", date + "c.tdf.tdf", date + "e.tdf.tdf"}));
    // The last run is on screen, calculated, and counts as saved.
    EXPECT_TRUE(form->Session().ResultsShown);
    EXPECT_TRUE(form->Session().DataSaved);
    EXPECT_EQ(form->Session().Details().RunNumber, QStringLiteral("e.tdf"));

    // What was saved loads again with its results' run number.
    RunSession check;
    check.LoadDataFile(Folder("PDF") + saved.at(1));
    EXPECT_EQ(check.Details().RunNumber, QStringLiteral("c.tdf"));
    EXPECT_EQ(check.Details().Operator, QStringLiteral("AN"));
}

// The window's Calc Curve resumes a waiting automation instead of
// calculating: formatting, then subject IDs, then the file is processed.
TEST_F(AutomationInMainWindow, CalcCurveResumesAPause)
{
    WriteGoodFiles({QStringLiteral("p.tdf")});
    TAutomationProcess& process = *GetAutomationProcess();
    process.Flags = 1 | TAutomationProcess::FlagDataFormatting | TAutomationProcess::FlagSubjectIds;
    ASSERT_TRUE(form->btnStartAutomationClick(options));
    auto* calc = Control<QPushButton>(*form, "calcCurvePb");

    process.TimerTick();
    EXPECT_EQ(process.WaitState, TAutomationProcess::WaitingForFormatting);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(calc->text(), QStringLiteral("Resume AutoCalc"));
    // The format is cleared for the user to lay one.
    EXPECT_FALSE(form->Session().CanCalculate());
    EXPECT_EQ(Errors(), QStringList({"Please apply Data Formatting."}));

    form->calcCurvePbClick();
    EXPECT_TRUE(process.IsRunning());
    EXPECT_FALSE(form->Session().ResultsShown);
    process.TimerTick();
    EXPECT_EQ(process.WaitState, TAutomationProcess::WaitingForSubjectIds);

    form->calcCurvePbClick();
    process.TimerTick();
    EXPECT_EQ(process.WaitState, TAutomationProcess::NotWaiting);
    EXPECT_EQ(Window().SucceededCount(), 1);
    EXPECT_TRUE(form->Session().ResultsShown);
    EXPECT_EQ(calc->text(), QStringLiteral("Calculat&e"));
    EXPECT_EQ(Listing("Backup"), QStringList({"p.tdf"}));
}

// The report as PDF beside the saved data file: the grouped assay report,
// or one file for each subject.
TEST_F(AutomationInMainWindow, WritesTheReportAsPdf)
{
    TAutomationProcess& process = *GetAutomationProcess();
    process.SaveToPdf = true;
    ASSERT_TRUE(form->btnStartAutomationClick(options));
    WriteGoodFiles({QStringLiteral("g.tdf")});
    process.TimerTick();
    ASSERT_EQ(Window().SucceededCount(), 1);
    QStringList pdfs = Listing("PDF").filter(QStringLiteral(".pdf"));
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().endsWith(QStringLiteral("_g.tdfa.pdf"))) << pdfs.first();
    QFile pdf(Folder("PDF") + pdfs.first());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    process.PrintOptions.ReportType = TAutomationPrintOptions::IndividualReports;
    WriteGoodFiles({QStringLiteral("i.tdf")});
    process.TimerTick();
    ASSERT_EQ(Window().SucceededCount(), 2);
    const int subjects = form->Session().SubjectResults().RowCount() - 1;
    EXPECT_GT(subjects, 1);
    pdfs = Listing("PDF").filter(QStringLiteral(".pdf"));
    EXPECT_EQ(pdfs.size(), 1 + subjects);
    const QString first = form->Session().SubjectResults().Cell(0, 1);
    EXPECT_EQ(pdfs.filter(QStringLiteral("_") + first + QStringLiteral("a.pdf")).size(), 1) << first;
}

// A printout that cannot be made, for want of a printer or because the
// printer does not take the job, fails the file, which is never counted as
// done; the error log says why, and the print screen is gone after it.
TEST_F(AutomationInMainWindow, APrintoutThatCannotBeMadeFailsTheFile)
{
    auto refusing = std::make_shared<FakePrintSystem>();
    refusing->Refusal = QStringLiteral("The printer or class is not currently accepting jobs.");
    const struct
    {
        const char* file;
        std::optional<JobPrinter> printer;
        QString said;
    } cases[] = {
        {"none.tdf", std::nullopt, QStringLiteral("There is no default printer.")},
        {"refused.tdf", TestJobPrinter(refusing), refusing->Refusal},
    };
    options.PrintData = true;
    ASSERT_TRUE(form->btnStartAutomationClick(options));
    int failed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        SetPrinterFactory([&c] { return c.printer; });
        WriteGoodFiles({QString::fromLatin1(c.file)});
        GetAutomationProcess()->TimerTick();
        EXPECT_EQ(Window().SucceededCount(), 0);
        EXPECT_EQ(Window().FailedCount(), ++failed);
        EXPECT_TRUE(Listing("Backup").contains(QString::fromLatin1(c.file)));
        const QString errors = Control<QPlainTextEdit>(Window(), "reErrorInformation")->toPlainText();
        EXPECT_TRUE(errors.contains(c.said)) << errors;
        EXPECT_TRUE(form->findChildren<TScreenPrintFormCombined*>().isEmpty());
    }
}

} // namespace
