// The print screen without a screen: its controls for the run shown, the
// validation of the sample choice, printing through a print system of the
// test's own that keeps each job's document (pages and job title checked
// with pdfinfo), no printer, a printer that does not take the job, a job
// given up or failing while drawn, Esc while printing, and the PDF files it
// saves with their names and failures.
#include "../../report/ReportTestSupport.h"

#include "KTCellBlockBase.h"
#include "MessageDialogs.h"
#include "NumberText.h"
#include "ModalAnswers.h"
#include "FileDialog.h"
#include "ReportPdf.h"
#include "FakePrintSystem.h"
#include "PrintTestSupport.h"
#include "TDefaultPrinter.h"
#include "TPainterReportDevice.h"
#include "TReportComposer.h"
#include "TReportPaintBox.h"
#include "TScreenPrintFormCombinedOrrinPlus.h"
#include "TSubjectRunWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The smallest rectangle that holds everything in the picture that is not
// white; an empty one when it is blank.
QRect InkBounds(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

class PrintScreenTest : public ReportTest::ReportFixture
{
protected:
    // The PDF save dialog: notes the proposed file, checks the dialog's
    // settings, and answers ChosenFile (empty: cancelled).
    class PdfSaveDialog : public FileDialog
    {
    public:
        explicit PdfSaveDialog(PrintScreenTest& test) : m_test(test) {}
        QString Execute(QWidget*, TMode mode, const FileDialogState& state) override
        {
            EXPECT_EQ(mode, SaveFile);
            EXPECT_EQ(state.InitialDir, GetConfigManager()->PdfDir);
            EXPECT_EQ(state.DefaultExt, QStringLiteral("pdf"));
            EXPECT_TRUE(state.OverwritePrompt);
            m_test.Proposed.append(QDir(state.InitialDir).filePath(state.FileName));
            return m_test.ChosenFile;
        }

    private:
        PrintScreenTest& m_test;
    };

    void SetUp() override
    {
        ReportFixture::SetUp();
        ReportTest::Calculate(*session, ReportTest::MarkedPlate());
        GetConfigManager()->PdfDir = dir.path() + QLatin1Char('/');
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            Dialogs.append(request.Text);
            return Answers.isEmpty() ? mrOk : Answers.takeFirst();
        });
        // Every job on a printer whose print system keeps each document as a
        // PDF file of its own; the jobs are drawn in a folder of their own.
        printSystem->Folder = dir.path();
        SetPrinterFactory([this] { return PrinterOfTheTest(1200); });
        SetFileDialog(std::make_shared<PdfSaveDialog>(*this));
    }
    void TearDown() override
    {
        watcher.reset();
        TSubjectRunWindow::SetShowAfterMs(1000);
        TSubjectRunWindow::SetClock({});
        form.reset();
        SetFileDialog(nullptr);
        SetPrinterFactory({});
        SetMessageDialogPresenter(nullptr);
        ReportFixture::TearDown();
    }

    // The screen as the Print command makes it, without showing it.
    void Make(bool hasSubjectBlocks = true)
    {
        form = TScreenPrintFormCombinedOrrinPlus::Create();
        form->resize(860, 547);
        form->SetReportData(session.get(), 12);
        form->FillSubjectList();
        for (QRadioButton* radio : {form->assayRb, form->allSubjRb, form->singleSubjRb})
            radio->setEnabled(hasSubjectBlocks);
    }
    // The subjects of the run: the default format's 22.
    int Subjects() const { return session->SubjectResults().RowCount() - 1; }
    QString Today() const
    {
        const QDate day = QDate::currentDate();
        return day.toString(QStringLiteral("dd")) + ShortMonthName(day.month()) + day.toString(QStringLiteral("yy"));
    }

    QTemporaryDir dir;
    std::unique_ptr<TScreenPrintFormCombined> form;
    QStringList Dialogs;
    QList<TModalResult> Answers;
    QStringList Proposed;
    QString ChosenFile;
    std::shared_ptr<FakePrintSystem> printSystem = std::make_shared<FakePrintSystem>();
    QTemporaryDir drafts;
    // The jobs the print system took.
    int Jobs() const { return printSystem->Jobs; }
    std::optional<JobPrinter> PrinterOfTheTest(int resolution)
    {
        JobPrinter printer = TestJobPrinter(printSystem, resolution);
        printer.DraftFolder = drafts.path();
        return printer;
    }

    // Looks at the run through every subject whenever it lets events
    // through; act returns true once it has done its part.
    void WhileRunning(std::function<bool(TSubjectRunWindow& run)> act)
    {
        // The window shows with the second subject, however fast the run.
        TSubjectRunWindow::SetShowAfterMs(0);
        watcher = std::make_unique<QTimer>();
        watcher->setInterval(0);
        QObject::connect(watcher.get(), &QTimer::timeout, [this, act = std::move(act)] {
            TSubjectRunWindow* run = form ? form->SubjectRun() : nullptr;
            if (run && act(*run))
                watcher->stop();
        });
        watcher->start();
    }
    std::unique_ptr<QTimer> watcher;
};

// The progress window's line: the subject about to be saved or printed.
int SubjectOnProgress(const TSubjectRunWindow& run, const QString& verb)
{
    const QRegularExpression line(QStringLiteral("^") + verb +
                                  QStringLiteral(" the report of subject (\\d+) of 22$"));
    const QRegularExpressionMatch match = line.match(run.Dialog()->labelText());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// What the Print command opens: the four-tube screen, modal, the assay report
// previewed at its height; without subject blocks the report radios are off.
// Only the report type, the print option and the buttons are shown.
TEST_F(PrintScreenTest, ShowPrintScreenForTheRun)
{
    for (const bool subjects : {true, false}) {
        SCOPED_TRACE(subjects);
        ModalAnswers answers({[&](QDialog& dialog) {
            auto& screen = DialogAs<TScreenPrintFormCombinedOrrinPlus>(dialog);
            EXPECT_EQ(TScreenPrintForm::Current(), &screen);
            EXPECT_TRUE(screen.assayRb->isChecked());
            for (QRadioButton* radio : {screen.assayRb, screen.allSubjRb, screen.singleSubjRb})
                EXPECT_EQ(radio->isEnabled(), subjects);
            EXPECT_FALSE(screen.singleSubjCbox->isEnabled());
            EXPECT_EQ(screen.singleSubjCbox->count(), Subjects());
            EXPECT_EQ(screen.singleSubjCbox->itemText(1), session->SubjectResults().Cell(0, 2));
            EXPECT_EQ(screen.width(), 860);
            for (QWidget* hidden : std::initializer_list<QWidget*>{screen.lblSampleType, screen.cbVialonTwoSample,
                                                                    screen.cbVialon3Sample, screen.cbOrrinSample,
                                                                    screen.cbPrintAllReports})
                EXPECT_TRUE(hidden->isHidden()) << hidden->objectName();
            for (QWidget* shown : std::initializer_list<QWidget*>{screen.lblReportType, screen.lblPrintOptions,
                                                                   screen.cbPrintStdCurveAndPlateFormat,
                                                                   screen.printPb, screen.btnSaveToFile,
                                                                   screen.btnCloseWindow})
                EXPECT_FALSE(shown->isHidden()) << shown->objectName();
            EXPECT_EQ(screen.printPb->text(), QStringLiteral("Print"));
            EXPECT_EQ(screen.btnSaveToFile->text(), QStringLiteral("&Save As PDF"));
            // The preview: the report's height on the paint box and 100.
            QImage measure(screen.PaintBox1->width(), 1, QImage::Format_RGB32);
            TPainterReportDevice::SetPageResolution(measure, screen.PaintBox1->logicalDpiX());
            QPainter painter(&measure);
            const int height = screen.DrawPreview(painter);
            EXPECT_GT(height, 0);
            EXPECT_EQ(screen.PaintBox1->height(), height + 100);
            // Its pages are the PDF's: "1 of 2" on the first.
            EXPECT_EQ(GetPrintingInfo()->PageBreaks.size(), 1);
            return int(QDialog::Rejected);
        }});
        EXPECT_EQ(ShowPrintScreen(nullptr, *session, 12, subjects, {}), nullptr);
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(TScreenPrintForm::Current(), nullptr);
    }
}

// The single-subject radio enables the combo, the others disable it; each
// redraws the preview for its report (one subject: shorter, no page break).
TEST_F(PrintScreenTest, ReportRadiosAndTheSubjectCombo)
{
    Make();
    const int assayHeight = form->PaintBox1->height();
    form->singleSubjRb->click();
    EXPECT_TRUE(form->singleSubjCbox->isEnabled());
    EXPECT_EQ(form->GetSubjectRange(true), 1);
    EXPECT_EQ(form->GetSubjectRange(false), 1);
    EXPECT_LT(form->PaintBox1->height(), assayHeight);
    form->singleSubjCbox->setCurrentIndex(1);
    form->singleSubjCboxChange();
    EXPECT_EQ(form->GetSubjectRange(false), 2);
    form->allSubjRb->click();
    EXPECT_FALSE(form->singleSubjCbox->isEnabled());
    form->assayRb->click();
    EXPECT_FALSE(form->singleSubjCbox->isEnabled());
    EXPECT_EQ(form->GetSubjectRange(true), 1);
    EXPECT_EQ(form->GetSubjectRange(false), Subjects());
    EXPECT_EQ(form->PaintBox1->height(), assayHeight);
    // A subject outside the results drops the action.
    form->singleSubjRb->click();
    form->singleSubjCbox->setCurrentIndex(-1);
    EXPECT_EQ(form->GetSubjectRange(true), 0);
}

// The preview shows its pages whole at the window's size, in English and in
// German: once the window is shown and laid out, and after every resize, the
// paint box is as wide as the scroll box's viewport, and the report drawn on
// it (the standards, the raw data, the long paragraphs of the guide and the
// "New Page" rules of page 2, the chart-and-plate page) leaves the paint
// box's last columns white. A window narrower than the page shows it
// smaller, and the paint box as tall as the smaller report.
TEST_F(PrintScreenTest, PreviewShowsThePagesWholeAtTheWindowsWidth)
{
    constexpr int kBlankColumns = 4;
    constexpr int kBlankRows = 10;
    for (const char* language : {"LOCALE_ENGLISH", "LOCALE_GERMAN"}) {
        SCOPED_TRACE(language);
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(language));
        session = ReportTest::CalculatedRun(ReportTest::MarkedPlate());
        ModalAnswers answers({[&](QDialog& dialog) {
            auto& screen = DialogAs<TScreenPrintFormCombinedOrrinPlus>(dialog);
            screen.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
            screen.cbPrintStdCurveAndPlateFormat->click();
            // As shown, then wider, narrower than the page, and back.
            for (const int width : {0, 1100, 790, 860}) {
                SCOPED_TRACE(width);
                if (width > 0)
                    screen.resize(width, screen.height());
                QApplication::processEvents();
                EXPECT_EQ(screen.PaintBox1->width(), screen.ScrollBox1->viewport()->width());
                const QImage shown = screen.PaintBox1->grab().toImage();
                const QRect ink = InkBounds(shown);
                EXPECT_GT(ink.right(), shown.width() / 2);
                EXPECT_LT(ink.right(), shown.width() - kBlankColumns);
                // Its height follows the scale: the report's foot a little
                // above the box's, no more than the 100 pixels below it.
                EXPECT_LT(ink.bottom(), shown.height() - kBlankRows);
                EXPECT_GE(ink.bottom(), shown.height() - 100);
            }
            return int(QDialog::Rejected);
        }});
        EXPECT_EQ(ShowPrintScreen(nullptr, *session, 12, true, {}), nullptr);
        EXPECT_TRUE(answers.AllGiven());
        GetPrintingInfo()->PrintStdCurveAndPlate = false;
    }
}

// No sample type: 260; with one subject, "Print All Reports" checked and
// shown (the screen of the combined editions): 193. Nothing is printed.
TEST_F(PrintScreenTest, SampleChoiceIsValidated)
{
    Make();
    form->cbOrrinSample->setChecked(false);
    form->cbPrintAllReports->setChecked(false);
    form->printPb->click();
    EXPECT_EQ(Messages, QStringList{TxtPleaseSelectTheAppropriateSample()});
    EXPECT_EQ(Jobs(), 0);

    Messages.clear();
    GetConfigManager()->CriteriaFixed = 0;
    form = TScreenPrintFormCombined::Create();
    form->SetReportData(session.get(), 12);
    form->FillSubjectList();
    ASSERT_FALSE(form->cbPrintAllReports->isHidden());
    ASSERT_TRUE(form->cbPrintAllReports->isChecked());
    form->singleSubjRb->click();
    form->printPb->click();
    form->btnSaveToFile->click();
    EXPECT_EQ(Messages, QStringList(2, TxtPrintAllReportsCannotBe()));
    EXPECT_TRUE(TxtPrintAllReportsCannotBe().contains(QStringLiteral("cannot be selected for Single Subject")));
    EXPECT_EQ(Jobs(), 0);
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// The assay report printed: one job of two pages (three with the print
// option) under the run's title; one subject: one page under the subject's.
// Each job reaches the print system whole, once.
TEST_F(PrintScreenTest, PrintingOnAPrinter)
{
    Make();
    form->printPb->click();
    ASSERT_EQ(Jobs(), 1);
    // The print system is given the job's title as the job's name.
    EXPECT_EQ(printSystem->Titles, QStringList{QStringLiteral("Brontica Grouped Data Run Number:R17.")});
    EXPECT_EQ(printSystem->Destinations, QStringList{QStringLiteral("TestPrinter")});
    EXPECT_EQ(PdfPages(dir.filePath(QStringLiteral("job1.pdf"))), 2);
    EXPECT_EQ(PdfInfo(dir.filePath(QStringLiteral("job1.pdf")), QStringLiteral("Title")),
              QStringLiteral("Brontica Grouped Data Run Number:R17."));
    EXPECT_EQ(form->printPb->text(), QStringLiteral("Print"));
    EXPECT_FALSE(GetPrintingInfo()->Printing);

    form->cbPrintStdCurveAndPlateFormat->click();
    EXPECT_TRUE(GetPrintingInfo()->PrintStdCurveAndPlate);
    form->printPb->click();
    EXPECT_EQ(PdfPages(dir.filePath(QStringLiteral("job2.pdf"))), 3);

    form->cbPrintStdCurveAndPlateFormat->click();
    form->singleSubjRb->click();
    form->singleSubjCbox->setCurrentIndex(1);
    form->printPb->click();
    EXPECT_EQ(PdfPages(dir.filePath(QStringLiteral("job3.pdf"))), 1);
    EXPECT_EQ(PdfInfo(dir.filePath(QStringLiteral("job3.pdf")), QStringLiteral("Title")),
              QStringLiteral("Brontica Patient Data ID: ") + form->SubjectBlockName(2));

    form->allSubjRb->click();
    form->printPb->click();
    EXPECT_EQ(Jobs(), 3 + Subjects());
    EXPECT_EQ(PdfInfo(dir.filePath(QStringLiteral("job5.pdf")), QStringLiteral("Title")),
              QStringLiteral("Brontica Patient Data ID: ") + form->SubjectBlockName(2) + QLatin1Char('.'));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|'));
}

// Without a default printer the command says so and nothing changes.
TEST_F(PrintScreenTest, NoDefaultPrinter)
{
    SetPrinterFactory([] { return std::optional<JobPrinter>(); });
    Make();
    form->printPb->click();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().contains(QStringLiteral("no default printer")));
    EXPECT_EQ(form->printPb->text(), QStringLiteral("Print"));
    EXPECT_TRUE(form->Panel1->isEnabled());
    EXPECT_FALSE(GetPrintingInfo()->Printing);
    EXPECT_TRUE(Entries(dir.path()).isEmpty());
}

// The same in Greek: the message is the language's.
TEST_F(PrintScreenTest, NoDefaultPrinterIsSaidInTheLanguageInUse)
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_GREEK"));
    SetPrinterFactory([] { return std::optional<JobPrinter>(); });
    Make();
    form->printPb->click();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().startsWith(QStringLiteral(u"Δεν υπάρχει προεπιλεγμένος εκτυπωτής.")))
        << qPrintable(Messages.first());
}

// Esc while a job prints asks "Cancel Printing?"; Yes aborts the job ("Printing
// aborted"), the job is reported as not printing (202) and the run of jobs
// ends, counting the subjects printed before it: nothing of the job
// reaches the print system, and its document is gone. No keeps it printing,
// and the whole job goes. Esc with no job does nothing.
TEST_F(PrintScreenTest, EscCancelsPrinting)
{
    Make();
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_TRUE(Dialogs.isEmpty());

    form->allSubjRb->click();
    // The key waits until the first page is done.
    QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Answers = {mrYes, mrOk};
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    form->singleSubjCbox->setCurrentIndex(0);
    form->printPb->click();
    EXPECT_EQ(Dialogs, (QStringList{QStringLiteral("Cancel Printing?"), TxtPrintingAborted()}));
    EXPECT_EQ(Messages, QStringList{TxtPrinterIsNotCurrentlyPrinting() + QStringLiteral("\r\n") +
                                    TxtPrintingEndedEarly(0, Subjects())});
    EXPECT_TRUE(printSystem->Titles.isEmpty()) << printSystem->Titles.join(QLatin1Char('|'));
    EXPECT_TRUE(Entries(drafts.path()).isEmpty());
    EXPECT_FALSE(GetPrintingInfo()->Printing);
    EXPECT_TRUE(form->Panel1->isEnabled());

    Dialogs.clear();
    Messages.clear();
    form->assayRb->click();
    QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    Answers = {mrNo};
    form->printPb->click();
    EXPECT_EQ(Dialogs, QStringList{QStringLiteral("Cancel Printing?")});
    EXPECT_TRUE(Messages.isEmpty());
    ASSERT_EQ(Jobs(), 1);
    EXPECT_EQ(PdfPages(dir.filePath(QStringLiteral("job1.pdf"))), 3);
    EXPECT_TRUE(Entries(drafts.path()).isEmpty());
}

// A job that fails while it is drawn (the chart's picture, there when the
// job began, is gone by its third page) is thrown away: the composer's
// message is said, and nothing of the job reaches the print system.
TEST_F(PrintScreenTest, AJobFailingWhileDrawnIsThrownAway)
{
    Make();
    form->cbPrintStdCurveAndPlateFormat->click();
    int draftsWhileDrawn = -1;
    // Runs with the events let through after the first page.
    QTimer::singleShot(0, [&] {
        draftsWhileDrawn = int(Entries(drafts.path()).size());
        GetConfigManager()->ChartBMP = QImage();
    });
    form->printPb->click();
    EXPECT_EQ(draftsWhileDrawn, 1);
    EXPECT_EQ(Messages, QStringList{QStringLiteral("printChartOnCanvas(): ChartBMP=nil")});
    EXPECT_TRUE(printSystem->Titles.isEmpty()) << printSystem->Titles.join(QLatin1Char('|'));
    EXPECT_TRUE(Entries(drafts.path()).isEmpty());
    EXPECT_FALSE(GetPrintingInfo()->Printing);
}

// A printer that does not take the job (it refuses jobs, or is gone): the
// message, in the language in use, names the printer, says that nothing was
// printed and gives the print system's reason. A run over every subject
// ends with its first job, saying that none was printed.
TEST_F(PrintScreenTest, APrinterThatDoesNotTakeTheJobIsSaid)
{
    struct Case
    {
        const char* language;
        bool everySubject;
        const char16_t* opening;
    };
    const Case cases[] = {
        {"LOCALE_ENGLISH", false, u"The printer TestPrinter did not accept the job: nothing of it was printed."},
        {"LOCALE_GREEK", true, u"Ο εκτυπωτής TestPrinter δεν δέχτηκε την εργασία εκτύπωσης"},
    };
    printSystem->Refusal = QStringLiteral("The printer or class is not currently accepting jobs.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(c.language));
        Messages.clear();
        printSystem->Titles.clear();
        Make();
        if (c.everySubject)
            form->allSubjRb->click();
        form->printPb->click();
        ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1Char('|'));
        EXPECT_TRUE(Messages.first().startsWith(QString::fromUtf16(c.opening))) << Messages.first();
        const QString reason = QLatin1Char(' ') + printSystem->Refusal;
        EXPECT_TRUE(c.everySubject ? Messages.first().endsWith(reason + QStringLiteral("\r\n") +
                                                               TxtPrintingEndedEarly(0, Subjects()))
                                   : Messages.first().endsWith(reason))
            << Messages.first();
        EXPECT_EQ(printSystem->Titles.size(), 1);
        EXPECT_EQ(Jobs(), 0);
        EXPECT_TRUE(Entries(drafts.path()).isEmpty());
        EXPECT_TRUE(form->Panel1->isEnabled());
    }
}

// Saved PDFs: the assay report has 2 pages (3 with the option), one subject
// 1; the name proposed is the day and the run number, the next one gets the
// next letter; the folder chosen is remembered.
TEST_F(PrintScreenTest, SaveAsPdf)
{
    Make();
    ChosenFile = dir.filePath(QStringLiteral("assay.pdf"));
    form->btnSaveToFile->click();
    EXPECT_EQ(PdfPages(ChosenFile), 2);
    ASSERT_EQ(Proposed.size(), 1);
    EXPECT_EQ(Proposed.first(), dir.filePath(Today() + QStringLiteral("_R17a.pdf")));

    form->cbPrintStdCurveAndPlateFormat->click();
    ChosenFile = dir.filePath(Today() + QStringLiteral("_R17a.pdf"));
    form->btnSaveToFile->click();
    EXPECT_EQ(PdfPages(ChosenFile), 3);
    EXPECT_EQ(Proposed.last(), dir.filePath(Today() + QStringLiteral("_R17a.pdf")));
    form->btnSaveToFile->click();
    EXPECT_EQ(Proposed.last(), dir.filePath(Today() + QStringLiteral("_R17b.pdf")));

    form->cbPrintStdCurveAndPlateFormat->click();
    form->singleSubjRb->click();
    ChosenFile = dir.filePath(QStringLiteral("one.pdf"));
    form->btnSaveToFile->click();
    EXPECT_EQ(PdfPages(ChosenFile), 1);

    // A cancelled dialog writes nothing and keeps the folder.
    QTemporaryDir other;
    GetConfigManager()->PdfDir = other.path() + QLatin1Char('/');
    ChosenFile.clear();
    form->btnSaveToFile->click();
    EXPECT_TRUE(Entries(other.path()).isEmpty());
    EXPECT_EQ(GetConfigManager()->PdfDir, other.path() + QLatin1Char('/'));
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|'));
}

// Each subject on a PDF of its own in the PDF folder, named after it; a name
// with "/" stays in the folder. Then "All files saved to" the folder.
TEST_F(PrintScreenTest, EverySubjectInAFileOfItsOwn)
{
    session->Data().GetCurrentCriteria()->Samples().GetItem(1)->SetName(QStringLiteral("a/b"), false);
    Make();
    form->allSubjRb->click();
    form->btnSaveToFile->click();
    const QString first = Today() + QLatin1Char('_') + form->SubjectBlockName(1) + QStringLiteral("a.pdf");
    const QString second = Today() + QStringLiteral("_aba.pdf");
    const QStringList files = Entries(dir.path());
    EXPECT_EQ(files.size(), Subjects());
    EXPECT_TRUE(files.contains(first));
    EXPECT_TRUE(files.contains(second));
    EXPECT_EQ(PdfPages(dir.filePath(first)), 1);
    EXPECT_EQ(PdfPages(dir.filePath(second)), 1);
    EXPECT_EQ(Messages, QStringList{TxtAllFilesSavedTo(GetConfigManager()->PdfDir)});
    EXPECT_TRUE(Proposed.isEmpty());
}

// A PDF folder that is missing or a file: the failure is reported with the
// file's name, never as saved, and nothing is left behind; a report that
// cannot be drawn (no chart picture) is reported with the composer's text.
TEST_F(PrintScreenTest, FailingPdfFolder)
{
    Make();
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString& folder : {dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("plain"))}) {
        SCOPED_TRACE(folder);
        Messages.clear();
        GetConfigManager()->PdfDir = folder + QLatin1Char('/');
        form->allSubjRb->click();
        form->btnSaveToFile->click();
        ASSERT_EQ(Messages.size(), 1);
        EXPECT_TRUE(Messages.first().startsWith(TxtCouldNotCreate() + QLatin1Char(' ') + folder)) << Messages.first();
        EXPECT_FALSE(Messages.first().startsWith(TxtAllFilesSavedTo(QString())));
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("plain")});
    }

    Messages.clear();
    GetConfigManager()->PdfDir = dir.path() + QLatin1Char('/');
    GetConfigManager()->ChartBMP = QImage();
    form->cbPrintStdCurveAndPlateFormat->setChecked(true);
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    form->assayRb->setChecked(true);
    ChosenFile = dir.filePath(QStringLiteral("chart.pdf"));
    form->btnSaveToFile->click();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().contains(QStringLiteral("printChartOnCanvas(): ChartBMP=nil")));
    EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("plain")});
    EXPECT_FALSE(GetPrintingInfo()->PdfMode);
}

// A save into a folder chosen in the dialog that fails leaves the PDF folder
// where it was: the next save of every subject goes there, not to the folder
// that just failed. A save that succeeds makes its folder the PDF folder.
TEST_F(PrintScreenTest, OnlyASuccessfulSaveMovesThePdfFolder)
{
    Make();
    const QString pdfFolder = dir.path() + QLatin1Char('/');
    const QString missing = dir.filePath(QStringLiteral("missing"));
    ChosenFile = missing + QStringLiteral("/assay.pdf");
    form->btnSaveToFile->click();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().startsWith(TxtCouldNotCreate() + QLatin1Char(' ') + ChosenFile)) << Messages.first();
    EXPECT_EQ(GetConfigManager()->PdfDir, pdfFolder);

    Messages.clear();
    form->allSubjRb->click();
    form->btnSaveToFile->click();
    EXPECT_EQ(Messages, QStringList{TxtAllFilesSavedTo(pdfFolder)});
    EXPECT_EQ(Entries(dir.path()).size(), Subjects());

    QTemporaryDir other;
    form->assayRb->click();
    ChosenFile = other.filePath(QStringLiteral("assay.pdf"));
    form->btnSaveToFile->click();
    EXPECT_EQ(PdfPages(ChosenFile), 2);
    EXPECT_EQ(GetConfigManager()->PdfDir, other.path() + QLatin1Char('/'));
}

}

namespace {

// The foot of the lowest word on each page of the PDF, in points from the
// top, as pdftotext finds the words: a word the printer clipped away is
// still found where it was drawn.
QList<double> LowestWordPerPage(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    QList<double> lowest;
    const QRegularExpression tag(QStringLiteral("<page |<word [^>]*yMax=\"([0-9.]+)\""));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).isEmpty())
            lowest.append(0);
        else if (!lowest.isEmpty())
            lowest.last() = std::max(lowest.last(), match.captured(1).toDouble());
    }
    return lowest;
}

// The printed report, a passed and a failed run (the warning's two parts on
// every page, the plate-washing note) with the chart-and-plate page, in the
// eight languages, on a 600-dpi printer with 4.2 mm unprintable at each
// edge: no word on any page below the printable foot (the printer would
// leave it out). A guide that would run past it gets a page of its own,
// counted in "of N".
TEST_F(PrintScreenTest, PrintedPagesKeepAboveTheFootInEveryLanguage)
{
    const char* const languages[] = {"LOCALE_ENGLISH", "LOCALE_GERMAN",  "LOCALE_FRENCH",     "LOCALE_SPANISH",
                                     "LOCALE_ITALIAN", "LOCALE_GREEK",   "LOCALE_PORTUGUESE", "LOCALE_POLISH"};
    constexpr double kMarginMm = 4.2;
    SetPrinterFactory([this] {
        std::optional<JobPrinter> printer = PrinterOfTheTest(600);
        printer->Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
        return printer;
    });
    // The printable foot in points from the paper's top.
    const double foot = (297 - kMarginMm) / 25.4 * 72;
    int ownGuidePages = 0;
    for (const char* language : languages) {
        for (const bool passed : {true, false}) {
            SCOPED_TRACE(QString::fromLatin1(language) + (passed ? " passed" : " failed"));
            GetTranslationFrm()->LoadLocale(QString::fromLatin1(language));
            session = ReportTest::CalculatedRun(ReportTest::MarkedPlate());
            if (!passed)
                ReportTest::MarkRunFailed(*session);
            Make();
            form->cbPrintStdCurveAndPlateFormat->click();
            form->printPb->click();
            ASSERT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|'));
            const QString file = dir.filePath(QStringLiteral("job%1.pdf").arg(Jobs()));
            const int pages = PdfPages(file);
            ASSERT_GE(pages, 3);
            ownGuidePages += pages - 3;
            const QList<double> lowest = LowestWordPerPage(file);
            ASSERT_EQ(lowest.size(), pages);
            for (int page = 0; page < pages; ++page)
                EXPECT_LE(lowest[page], foot) << "page " << page + 1 << ": a word down to "
                                              << lowest[page] / 72 * 25.4 << " mm";
            GetPrintingInfo()->PrintStdCurveAndPlate = false;
        }
    }
    // Greek's long warning and guide do not fit under the plate at 600 dpi.
    EXPECT_GT(ownGuidePages, 0);
}

}

// Saving every subject shows its progress ("Saving the report of subject n
// of 22", a window of the print screen, whose buttons are off meanwhile); Stop ends the run after the file
// in hand: every file written is whole and the message counts them and
// names the folder. The same with Esc on the progress window.
TEST_F(PrintScreenTest, SavingEverySubjectShowsProgressAndStops)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        QTemporaryDir folder;
        GetConfigManager()->PdfDir = folder.path() + QLatin1Char('/');
        Messages.clear();
        Make();
        form->allSubjRb->click();
        int shownSubject = 0;
        bool panelOff = false;
        WhileRunning([&](TSubjectRunWindow& run) {
            QProgressDialog* dialog = run.Dialog();
            // Shown, the progress window takes the keyboard.
            if (!dialog->isVisible() || !dialog->isActiveWindow())
                return false;
            shownSubject = SubjectOnProgress(run, QStringLiteral("Saving"));
            panelOff = !form->btnSaveToFile->isEnabled() && !form->printPb->isEnabled() &&
                       !form->btnCloseWindow->isEnabled();
            EXPECT_EQ(dialog->parentWidget(), form.get());
            // Esc as the screen gives it: through the window, where the
            // shortcuts are looked at first.
            if (escape)
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
            else
                dialog->findChild<QPushButton*>(QStringLiteral("btnStopRun"))->click();
            return true;
        });
        form->btnSaveToFile->click();
        EXPECT_GE(shownSubject, 2);
        EXPECT_TRUE(panelOff);
        const QStringList files = Entries(folder.path());
        EXPECT_GE(files.size(), 1);
        EXPECT_LT(files.size(), Subjects());
        for (const QString& file : files)
            EXPECT_EQ(PdfPages(QDir(folder.path()).filePath(file)), 1) << qPrintable(file);
        EXPECT_EQ(Messages,
                  QStringList{TxtSavingStopped(int(files.size()), Subjects(), GetConfigManager()->PdfDir)});
        EXPECT_TRUE(Messages.first().startsWith(QStringLiteral("Saving stopped: ")));
        EXPECT_TRUE(Messages.first().endsWith(folder.path() + QLatin1Char('/'))) << qPrintable(Messages.first());
        EXPECT_EQ(form->SubjectRun(), nullptr);
        EXPECT_TRUE(form->btnSaveToFile->isEnabled());
        EXPECT_TRUE(form->Panel1->isEnabled());
        EXPECT_FALSE(GetPrintingInfo()->PdfMode);
    }
}

// Closing a window by its frame while every subject is saved, as the window
// manager asks it (not as the program's own close()): the print screen's
// close stops the run after the file in hand and the screen closes once it
// has stopped; the progress window's close stops the run and leaves the
// print screen open. Either way the message counts the files saved.
TEST_F(PrintScreenTest, ClosingByTheFrameStopsTheSaveSafely)
{
    for (const bool printScreen : {true, false}) {
        SCOPED_TRACE(printScreen ? "print screen" : "progress window");
        QTemporaryDir folder;
        GetConfigManager()->PdfDir = folder.path() + QLatin1Char('/');
        Messages.clear();
        Make();
        // Modal to the program, as the Print command shows it.
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        form->allSubjRb->click();
        WhileRunning([&](TSubjectRunWindow& run) {
            if (!run.Dialog()->isVisible())
                return false;
            QWindowSystemInterface::handleCloseEvent(printScreen ? form->windowHandle()
                                                                 : run.Dialog()->windowHandle());
            return true;
        });
        form->btnSaveToFile->click();
        const int saved = int(Entries(folder.path()).size());
        EXPECT_GE(saved, 1);
        EXPECT_LT(saved, Subjects());
        EXPECT_EQ(Messages, QStringList{TxtSavingStopped(saved, Subjects(), GetConfigManager()->PdfDir)});
        EXPECT_EQ(form->isVisible(), !printScreen);
    }
}

// Printing every subject's report runs the same way: one job a subject,
// the progress window says which, and Stop ends the run after the job in
// hand with a message counting the subjects printed.
TEST_F(PrintScreenTest, PrintingEverySubjectShowsProgressAndStops)
{
    // Two pages a job: the job's own pauses between pages come in the run.
    Make();
    form->allSubjRb->click();
    GetPrintingInfo()->PrintStdCurveAndPlate = true;
    int shownSubject = 0;
    WhileRunning([&](TSubjectRunWindow& run) {
        if (!run.Dialog()->isVisible())
            return false;
        shownSubject = SubjectOnProgress(run, QStringLiteral("Printing"));
        run.Dialog()->findChild<QPushButton*>(QStringLiteral("btnStopRun"))->click();
        return true;
    });
    form->printPb->click();
    EXPECT_GE(shownSubject, 2);
    EXPECT_GE(Jobs(), 1);
    EXPECT_LT(Jobs(), Subjects());
    for (int job = 1; job <= Jobs(); ++job)
        EXPECT_EQ(PdfPages(dir.filePath(QStringLiteral("job%1.pdf").arg(job))), 2) << job;
    EXPECT_EQ(Messages, QStringList{TxtPrintingStopped(Jobs(), Subjects())});
    EXPECT_EQ(form->printPb->text(), QStringLiteral("Print"));
    EXPECT_TRUE(form->Panel1->isEnabled());
}

// A run that ends before its progress window has come up (the first file
// cannot be written, there is no printer, a short run done) says so in a
// message: the progress window must not come up when its second has passed,
// under that message, for a run that is over.
TEST_F(PrintScreenTest, AnEndedRunsWindowStaysAwayWhileItsMessageIsUp)
{
    for (const bool printing : {false, true}) {
        SCOPED_TRACE(printing);
        TSubjectRunWindow::SetShowAfterMs(300);
        Messages.clear();
        Make();
        form->show();
        form->allSubjRb->click();
        bool shownUnderMessage = false;
        // A message holds the program in its own loop until it is answered:
        // here a little longer than the progress window's wait.
        SetErrorPresenter([&](const QString& text) {
            Messages.append(text);
            QTest::qWait(600);
            const auto* dialog = form->findChild<QProgressDialog*>(QStringLiteral("SubjectRunProgress"));
            shownUnderMessage = shownUnderMessage || (dialog && dialog->isVisible());
        });
        QTemporaryDir folder;
        if (printing) {
            SetPrinterFactory([] { return std::optional<JobPrinter>(); });
            form->printPb->click();
        } else {
            GetConfigManager()->PdfDir = folder.filePath(QStringLiteral("gone")) + QLatin1Char('/');
            form->btnSaveToFile->click();
        }
        ASSERT_EQ(Messages.size(), 1) << Messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(shownUnderMessage) << qPrintable(Messages.first());
        EXPECT_TRUE(Entries(folder.path()).isEmpty());
    }

    // Two quick subjects: done before the window's second, then the message.
    TSubjectRunWindow run(form.get(), &TxtSavingTheReportOfSubject);
    EXPECT_TRUE(run.Step(1, 2));
    EXPECT_TRUE(run.Step(2, 2));
    run.Finish();
    QTest::qWait(600);
    EXPECT_FALSE(run.Dialog()->isVisible());
}

// A run through every subject that a failure ends early says why, then how
// many subjects of all were saved or printed before it, in one message (in
// the automation's log while the automation runs): the subjects after those
// were not, and printing them all again would print some twice.
TEST_F(PrintScreenTest, ARunEndedEarlySaysHowFarItGot)
{
    enum class Ending { FolderGone, PrinterGone, JobFails, JobRefused };
    struct Case
    {
        const char* name;
        Ending ending;
        bool automation;
    };
    const Case cases[] = {
        {"the PDF folder goes after the first file", Ending::FolderGone, false},
        {"the same while the automation runs", Ending::FolderGone, true},
        {"the default printer goes after the first job", Ending::PrinterGone, false},
        {"the second job cannot start", Ending::JobFails, false},
        {"the second job is refused", Ending::JobRefused, false},
    };
    auto refusing = std::make_shared<FakePrintSystem>();
    refusing->Refusal = QStringLiteral("The printer or class is not currently accepting jobs.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("pdf"));
        const QString moved = root.filePath(QStringLiteral("moved"));
        ASSERT_TRUE(QDir().mkpath(folder));
        GetConfigManager()->PdfDir = folder + QLatin1Char('/');
        Messages.clear();
        int printers = 0;
        const int jobsBefore = Jobs();
        QStringList logged;
        if (c.automation) {
            GetConfigManager()->AutomationActive = 1;
            SetAutomationLogSink([&logged](const QString& line) { logged.append(line); });
        }
        const auto automationOff = qScopeGuard([] {
            GetConfigManager()->AutomationActive = 0;
            SetAutomationLogSink(nullptr);
        });
        SetPrinterFactory([&]() -> std::optional<JobPrinter> {
            ++printers;
            if (printers > 1 && c.ending == Ending::PrinterGone)
                return std::nullopt;
            std::optional<JobPrinter> printer = PrinterOfTheTest(1200);
            if (printers > 1 && c.ending == Ending::JobFails)
                printer->DraftFolder = root.filePath(QStringLiteral("missing"));
            if (printers > 1 && c.ending == Ending::JobRefused)
                printer->System = refusing;
            return printer;
        });
        Make();
        form->allSubjRb->click();

        QString reason;
        QString howFar;
        if (c.ending == Ending::FolderGone) {
            // The folder is moved away once it holds a file: the next one
            // cannot be written.
            WhileRunning([&](TSubjectRunWindow&) {
                if (Entries(folder).isEmpty())
                    return false;
                EXPECT_TRUE(QDir().rename(folder, moved));
                return true;
            });
            form->btnSaveToFile->click();
            const int saved = int(Entries(moved).size());
            EXPECT_GE(saved, 1);
            reason = TxtCouldNotCreate() + QLatin1Char(' ') + folder + QLatin1Char('/');
            howFar = TxtSavingEndedEarly(saved, Subjects(), folder + QLatin1Char('/'));
        } else {
            form->printPb->click();
            EXPECT_EQ(printers, 2);
            EXPECT_EQ(Jobs() - jobsBefore, 1);
            const QString printer = QStringLiteral("TestPrinter");
            reason = c.ending == Ending::PrinterGone ? TxtThereIsNoDefaultPrinter()
                     : c.ending == Ending::JobFails  ? TxtThePrinterNamedCannotStartPrinting().arg(printer)
                                                     : TxtThePrinterDidNotAcceptTheJob().arg(printer, refusing->Refusal);
            howFar = TxtPrintingEndedEarly(1, Subjects());
        }
        const QStringList& said = c.automation ? logged : Messages;
        ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('|'));
        EXPECT_TRUE(said.first().startsWith(reason)) << said.first();
        EXPECT_TRUE(said.first().endsWith(QStringLiteral("\r\n") + howFar)) << said.first();
        if (c.automation) {
            EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|'));
        }
        EXPECT_TRUE(Dialogs.isEmpty()) << Dialogs.join(QLatin1Char('|'));
        EXPECT_EQ(form->SubjectRun(), nullptr);
        EXPECT_TRUE(form->Panel1->isEnabled());
    }
}

// The progress window comes up once the run has gone a second by its clock,
// not before, however long the subjects still to come promise the run to
// be; a first subject that takes long brings it up while it is in hand.
TEST_F(PrintScreenTest, TheProgressWindowComesUpAfterASecond)
{
    Make();
    form->show();
    qint64 now = 0;
    TSubjectRunWindow::SetClock([&now] { return now; });
    {
        TSubjectRunWindow run(form.get(), &TxtSavingTheReportOfSubject);
        ASSERT_TRUE(run.Step(1, 22));
        // Longer than the 50 ms after which the toolkit's progress dialog
        // would guess the length of the whole run.
        QTest::qSleep(60);
        const std::pair<qint64, bool> steps[] = {{540, false}, {999, false}, {1000, true}};
        int subject = 1;
        for (const auto& [at, shown] : steps) {
            SCOPED_TRACE(at);
            now = at;
            ASSERT_TRUE(run.Step(++subject, 22));
            EXPECT_EQ(run.Dialog()->isVisible(), shown);
        }
    }
    {
        TSubjectRunWindow::SetShowAfterMs(50);
        now = 0;
        TSubjectRunWindow run(form.get(), &TxtSavingTheReportOfSubject);
        ASSERT_TRUE(run.Step(1, 22));
        now = 50;
        EXPECT_TRUE(QTest::qWaitFor([&run] { return run.Dialog()->isVisible(); }, 10000));
    }
}
