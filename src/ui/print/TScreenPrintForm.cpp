#include "TScreenPrintForm.h"

#include "BronticaCanvas.h"
#include "CatalogueGetters.h"
#include "ControlDump.h"
#include "ControlTranslation.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "FileDialog.h"
#include "GuardedSlot.h"
#include "KTCellBlockBase.h"
#include "MessageDialogs.h"
#include "ProgramStrings.h"
#include "ReportPdf.h"
#include "RunSession.h"
#include "TBronticaCombinedData.h"
#include "TBronticaConfigManager.h"
#include "TBronticaPrintingInfo.h"
#include "TDefaultPrinter.h"
#include "TPainterReportDevice.h"
#include "TReportComposer.h"
#include "TReportPaintBox.h"
#include "TSubjectRunWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The preview is as tall as the report and this much more.
constexpr int kPreviewExtraHeight = 100;
// The window's size at design.
constexpr int kDesignWidth = 774;
constexpr int kDesignHeight = 547;
// The paint box's least width: the design window's, less its frame.
constexpr int kLeastPaintBoxWidth = kDesignWidth - 8;
// The preview's page: A4's width.
constexpr int kPageWidthMm = 210;
// The print button's caption while a job prints.
constexpr int kPrintingFontSize = 10;

TScreenPrintForm* s_current = nullptr;

// The program's save dialog for a PDF: "*.pdf" in the folder, the proposed
// name offered, a name typed without an extension gets ".pdf", and an
// existing file is replaced only when the user says so. Empty on cancel.
QString AskPdfFileName(QWidget* parent, const QString& folder, const QString& proposed)
{
    FileDialogState state;
    state.InitialDir = folder;
    state.Filter = QStringLiteral("*.pdf");
    state.DefaultExt = QStringLiteral("pdf");
    state.FileName = QFileInfo(proposed).fileName();
    state.OverwritePrompt = true;
    return ExecuteFileDialog(parent, FileDialog::SaveFile, state);
}

// The printing flag for the time of one job, off again whatever happens.
class PrintingScope
{
public:
    PrintingScope() { GetPrintingInfo()->Printing = true; }
    ~PrintingScope() { GetPrintingInfo()->Printing = false; }
    PrintingScope(const PrintingScope&) = delete;
    PrintingScope& operator=(const PrintingScope&) = delete;
};
}

TScreenPrintForm::TScreenPrintForm()
{
    setObjectName(QStringLiteral("ScreenPrintForm"));
    BuildControls();
    ConnectHandlers();
    s_current = this;
}

TScreenPrintForm::~TScreenPrintForm()
{
    if (s_current == this)
        s_current = nullptr;
}

TScreenPrintForm* TScreenPrintForm::Current()
{
    return s_current;
}

void TScreenPrintForm::BuildControls()
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(kDesignWidth, kDesignHeight);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto makeRadio = [this](const char* name) {
        auto* radio = new QRadioButton(Panel1);
        radio->setObjectName(QString::fromLatin1(name));
        return radio;
    };
    assayRb = makeRadio("assayRb");
    allSubjRb = makeRadio("allSubjRb");
    singleSubjRb = makeRadio("singleSubjRb");
    assayRb->setChecked(true);
    singleSubjCbox = new QComboBox(Panel1);
    singleSubjCbox->setObjectName(QStringLiteral("singleSubjCbox"));
    singleSubjCbox->setEnabled(false);
    singleSubjCbox->setMinimumContentsLength(12);
    auto makeButton = [this](const char* name) {
        auto* button = new QPushButton(Panel1);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    printPb = makeButton("printPb");
    btnSaveToFile = makeButton("btnSaveToFile");
    btnCloseWindow = makeButton("btnCloseWindow");

    // The report radios under each other (their captions are long in some
    // languages), the subject list beside the last; the buttons at the top
    // right. Rows 3 and 4 are the sample types' and the print options'.
    auto* grid = new QGridLayout(Panel1);
    grid->addWidget(assayRb, 0, 1);
    grid->addWidget(allSubjRb, 1, 1);
    grid->addWidget(singleSubjRb, 2, 1);
    grid->addWidget(singleSubjCbox, 2, 2);
    grid->setColumnStretch(3, 1);
    grid->addWidget(printPb, 0, 4);
    grid->addWidget(btnSaveToFile, 0, 5);
    grid->addWidget(btnCloseWindow, 0, 6);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Base, Qt::white);
    ScrollBox1->setPalette(white);
    PaintBox1 = new TReportPaintBox(ScrollBox1);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->resize(kLeastPaintBoxWidth, kDesignHeight);
    ScrollBox1->setWidget(PaintBox1);
    ScrollBox1->setWidgetResizable(false);
    // The viewport settles its size only once the window is laid out and
    // shown, and changes it with every scroll bar shown or hidden: the paint
    // box follows it there rather than the window's own resizes.
    ScrollBox1->viewport()->installEventFilter(this);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(Panel1);
    root->addWidget(ScrollBox1, 1);
}

void TScreenPrintForm::AddToPanel(QWidget* control, int row, int column, int rowSpan, int columnSpan)
{
    static_cast<QGridLayout*>(Panel1->layout())->addWidget(control, row, column, rowSpan, columnSpan);
}

void TScreenPrintForm::ConnectHandlers()
{
    for (QRadioButton* radio : {assayRb, allSubjRb, singleSubjRb})
        connect(radio, &QRadioButton::clicked, this, GuardedSlot([this, radio] { allSubjRbClick(radio); }));
    connect(singleSubjCbox, qOverload<int>(&QComboBox::activated), this,
            GuardedSlot([this] { singleSubjCboxChange(); }));
    connect(printPb, &QPushButton::clicked, this, GuardedSlot([this] { printPbClick(); }));
    connect(btnSaveToFile, &QPushButton::clicked, this, GuardedSlot([this] { btnSaveToFileClick(); }));
    connect(btnCloseWindow, &QPushButton::clicked, this, GuardedSlot([this] { btnCloseWindowClick(); }));
    PaintBox1->OnPaint = [this](QPainter& painter) { PaintBox1Paint(painter); };
}

void TScreenPrintForm::FormCreate()
{
    SetControlText(printPb, TxtPrint102());
    SetControlText(assayRb, TxtAllSubjectsGroupReport());
    SetControlText(allSubjRb, TxtAllSubjectsIndividualReport());
    SetControlText(singleSubjRb, TxtSingleSubjectReport());
    SetControlText(btnCloseWindow, TxtClosePrintWindow());
    SetControlText(btnSaveToFile, TxtSaveAs());
    setWindowTitle(TxtPrint102());
    singleSubjCbox->setProperty("fontCharset", printPb->property("fontCharset"));
}

// ---- Preview ----

void TScreenPrintForm::SetReportData(RunSession* session, int columnStep)
{
    m_session = session;
    m_columnStep = columnStep;
    RedrawPreview();
}

void TScreenPrintForm::RedrawPreview()
{
    if (!m_session)
        return;
    // The report's height measured on an image with the page's width and
    // the paint box's resolution; the drawing itself is clipped away.
    QImage measure(PreviewPageWidth(), 1, QImage::Format_RGB32);
    TPainterReportDevice::SetPageResolution(measure, PaintBox1->logicalDpiX());
    {
        QPainter painter(&measure);
        m_reportHeight = DrawPreviewPage(painter);
    }
    FitPaintBoxHeight();
    PaintBox1->update();
}

void TScreenPrintForm::FitPaintBoxHeight()
{
    if (!m_session)
        return;
    const int height = int(std::ceil(m_reportHeight * PreviewScale()));
    PaintBox1->resize(PaintBox1->width(), height + kPreviewExtraHeight);
}

int TScreenPrintForm::PreviewPageWidth() const
{
    return kPageWidthMm * BronticaCanvas::PxPerMm(PaintBox1->logicalDpiX());
}

double TScreenPrintForm::PreviewScale() const
{
    return std::min(1.0, double(PaintBox1->width()) / PreviewPageWidth());
}

void TScreenPrintForm::PaintBox1Paint(QPainter& painter)
{
    if (!m_session)
        return;
    // A report that cannot be drawn (a missing picture) has been reported
    // by the handler that asked for the redraw; painting shows what it can.
    try {
        DrawPreview(painter);
    } catch (const std::exception&) {
    }
}

int TScreenPrintForm::DrawPreview(QPainter& painter)
{
    const double scale = PreviewScale();
    painter.save();
    const auto restore = qScopeGuard([&painter] { painter.restore(); });
    painter.scale(scale, scale);
    return int(std::ceil(DrawPreviewPage(painter) * scale));
}

int TScreenPrintForm::DrawPreviewPage(QPainter& painter)
{
    const int first = GetSubjectRange(true);
    const int last = GetSubjectRange(false);
    const bool assay = IsAssayReport();
    // The preview breaks its pages where the PDF does: the screen's coarse
    // millimetres would otherwise move the guide to a page of its own, or
    // not, on their own.
    const bool ownGuidePage = ReportPdfPageCount(*m_session, {first, last, assay}, m_columnStep) >
                              TReportComposer::PageCount(first, last, assay);
    TPainterReportDevice device(painter);
    // The page is A4 whatever the paint box's width: the report lays out its
    // results table and page numbers for it as on paper.
    device.SetHorzRes(PreviewPageWidth());
    device.SetPageHeight(ownGuidePage ? 1 : std::numeric_limits<int>::max());
    return DrawReport(device, *m_session, m_columnStep, first, last, assay, nullptr);
}

bool TScreenPrintForm::IsAssayReport() const
{
    return assayRb->isChecked();
}

int TScreenPrintForm::GetSubjectRange(bool first) const
{
    if (!m_session)
        return 0;
    const int rows = m_session->SubjectResults().RowCount();
    if (assayRb->isChecked())
        return first ? 1 : rows - 1;
    if (allSubjRb->isChecked() || singleSubjRb->isChecked()) {
        const int subject = singleSubjCbox->currentIndex() + 1;
        return subject >= 1 && subject <= rows - 1 ? subject : 0;
    }
    return 0;
}

int TScreenPrintForm::SubjectCount() const
{
    return m_session ? ReportSubjectCount(*m_session) : 0;
}

QString TScreenPrintForm::SubjectBlockName(int subject) const
{
    return m_session ? ReportSubjectName(*m_session, subject) : QString();
}

void TScreenPrintForm::allSubjRbClick(QRadioButton* sender)
{
    singleSubjCbox->setEnabled(sender == singleSubjRb);
    RedrawPreview();
}

void TScreenPrintForm::singleSubjCboxChange()
{
    RedrawPreview();
}

void TScreenPrintForm::TntFormResize()
{
    // The scroll box fills the window under the panel (the layout keeps it
    // so); the paint box takes its viewport's width, and its height is the
    // report's at the scale that width gives.
    const int width = std::max(ScrollBox1->viewport()->width(), kLeastPaintBoxWidth);
    if (width == PaintBox1->width())
        return;
    PaintBox1->resize(width, PaintBox1->height());
    FitPaintBoxHeight();
}

bool TScreenPrintForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ScrollBox1->viewport() && event->type() == QEvent::Resize)
        GuardExceptions([this] { TntFormResize(); });
    return QDialog::eventFilter(watched, event);
}

void TScreenPrintForm::btnCloseWindowClick()
{
    close();
}

// ---- Printing ----

void TScreenPrintForm::printPbClick()
{
    const QString caption = printPb->text();
    const QPalette palette = printPb->palette();
    const QFont font = printPb->font();
    const auto restore = qScopeGuard([&] {
        printPb->setText(caption);
        printPb->setPalette(palette);
        printPb->setFont(font);
    });
    printPb->setText(TxtPrinting());
    QPalette red = palette;
    red.setColor(QPalette::ButtonText, Qt::red);
    printPb->setPalette(red);
    QFont printing = font;
    printing.setPointSize(kPrintingFontSize);
    printPb->setFont(printing);
    printPb->repaint();

    if (allSubjRb->isChecked()) {
        // The sample types' run may have begun it already.
        if (m_run)
            PrintEachSubject();
        else
            RunWithProgress(SubjectRunKind::Printing, [this] { return PrintEachSubject(); });
        return;
    }
    const int first = GetSubjectRange(true);
    const int last = GetSubjectRange(false);
    if (first == 0 || last == 0)
        return;
    const QString title =
        assayRb->isChecked()
            ? QString(QStringLiteral("Brontica Grouped Data Run Number:") + m_session->Details().RunNumber +
                      QLatin1Char('.'))
            : QString(LoadProgramString(ProgramString::PrintJobTitlePrefix) + QLatin1Char(' ') +
                      SubjectBlockName(last));
    PrintJob(title, first, last);
}

bool TScreenPrintForm::PrintJob(const QString& title, int first, int last)
{
    std::optional<JobPrinter> target = MakeJobPrinter();
    if (!target) {
        SayFailure(TxtThereIsNoDefaultPrinter());
        return false;
    }
    TDefaultPrinter printer(std::move(*target));
    printer.SetTitle(title);
    return PrintSubjectRange(printer, first, last) != -1;
}

bool TScreenPrintForm::PrintEachSubject()
{
    auto printOne = [this](int subject) {
        const QString title = LoadProgramString(ProgramString::PrintJobTitlePrefix) + QLatin1Char(' ') +
                              SubjectBlockName(subject) + QLatin1Char('.');
        return PrintJob(title, subject, subject);
    };
    const TSubjectRunOutcome outcome = RunEverySubject(SubjectCount(), printOne, RunProgress());
    if (m_run)
        m_run->Add(outcome);
    return outcome.Complete();
}

int TScreenPrintForm::PrintSubjectRange(TDefaultPrinter& printer, int first, int last)
{
    PrintingScope printing;
    m_job = &printer;
    // Only Esc reaches the window while a job prints. A run through every
    // subject keeps the panel off between its jobs too.
    const bool panelEnabled = Panel1->isEnabled();
    Panel1->setEnabled(false);
    const auto done = qScopeGuard([this, panelEnabled] {
        m_job = nullptr;
        Panel1->setEnabled(panelEnabled);
    });
    printer.BetweenPages = [] { QApplication::processEvents(); };
    try {
        printer.BeginDoc();
        TPainterReportDevice device(printer.Canvas());
        device.SetPhysicalOffsetX(printer.PhysicalOffsetX());
        const int height = DrawReport(device, *m_session, m_columnStep, first, last, IsAssayReport(), &printer);
        printer.EndDoc();
        return height;
    } catch (...) {
        const QString message = ExceptionMessage(std::current_exception());
        printer.Abort();
        SayFailure(message == TDefaultPrinter::NotPrintingText() ? TxtPrinterIsNotCurrentlyPrinting() : message);
        return -1;
    }
}

void TScreenPrintForm::FormKeyDown(int key)
{
    if (key != Qt::Key_Escape)
        return;
    if (!m_job || !m_job->Printing()) {
        if (m_run)
            m_run->RequestStop();
        return;
    }
    if (ShowMessageDlg(QStringLiteral("Cancel Printing?"), mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0) == mrNo)
        return;
    m_job->Abort();
    ShowMessageDlg(TxtPrintingAborted(), mtInformation, TMsgDlgButtons{mbOK}, 0);
}

void TScreenPrintForm::keyPressEvent(QKeyEvent* event)
{
    // Esc never closes the window: it is the cancel of a print job.
    if (event->key() == Qt::Key_Escape) {
        GuardExceptions([this] { FormKeyDown(Qt::Key_Escape); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TScreenPrintForm::reject()
{
    // Closing the window during a run through every subject stops it after
    // the subject in hand; the window closes when it has stopped.
    if (m_run) {
        m_run->RequestStop();
        m_closeAfterRun = true;
        return;
    }
    // Closing the window waits for the job printing.
    if (!m_job)
        QDialog::reject();
}

void TScreenPrintForm::closeEvent(QCloseEvent* event)
{
    if (m_run) {
        m_run->RequestStop();
        m_closeAfterRun = true;
        event->ignore();
        return;
    }
    if (m_job) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// ---- PDF ----

void TScreenPrintForm::btnSaveToFileClick()
{
    if (!allSubjRb->isChecked()) {
        SaveReportPdf(-1);
        return;
    }
    RunWithProgress(SubjectRunKind::Saving, [this] { return SaveEverySubjectPdf(); });
}

void TScreenPrintForm::RunWithProgress(SubjectRunKind kind, const std::function<bool()>& work)
{
    const bool saving = kind == SubjectRunKind::Saving;
    TSubjectRunWindow run(this, saving ? &TxtSavingTheReportOfSubject : &TxtPrintingTheReportOfSubject);
    run.OnEscape = [this] { FormKeyDown(Qt::Key_Escape); };
    // The events let through between subjects must not start another
    // command of this window.
    const bool panelEnabled = Panel1->isEnabled();
    Panel1->setEnabled(false);
    m_run = &run;
    m_closeAfterRun = false;
    m_runFailure.clear();
    bool whole = false;
    {
        const auto done = qScopeGuard([this, &run, panelEnabled] {
            run.Finish();
            m_run = nullptr;
            Panel1->setEnabled(panelEnabled);
        });
        whole = work();
    }
    const TSubjectRunOutcome& outcome = run.Outcome();
    const QString& folder = GetConfigManager()->PdfDir;
    if (saving && whole) {
        ShowError(TxtAllFilesSavedTo(folder));
    } else if (outcome.Failed) {
        // Why the run ended, then how far it got: the subjects after those
        // counted were not saved or printed.
        const QString howFar = saving ? TxtSavingEndedEarly(outcome.Done, outcome.Count, folder)
                                      : TxtPrintingEndedEarly(outcome.Done, outcome.Count);
        ShowError(m_runFailure.isEmpty() ? howFar : m_runFailure + QStringLiteral("\r\n") + howFar);
    } else if (outcome.Stopped) {
        ShowError(saving ? TxtSavingStopped(outcome.Done, outcome.Count, folder)
                         : TxtPrintingStopped(outcome.Done, outcome.Count));
    }
    m_runFailure.clear();
    if (m_closeAfterRun) {
        m_closeAfterRun = false;
        close();
    }
}

void TScreenPrintForm::SayFailure(const QString& message)
{
    if (m_run)
        m_runFailure = message;
    else
        ShowError(message);
}

SubjectRunProgress TScreenPrintForm::RunProgress() const
{
    return m_run ? m_run->Progress() : SubjectRunProgress();
}

bool TScreenPrintForm::SaveEverySubjectPdf()
{
    if (!m_session)
        return true;
    TBronticaConfigManager& settings = *GetConfigManager();
    const TSubjectPdfsOutcome outcome =
        SaveEverySubjectReportPdf(*m_session, settings.PdfDir, QDate::currentDate(), RunProgress(), m_columnStep);
    if (m_run)
        m_run->Add(outcome);
    // Only a folder that took a file becomes the PDF folder.
    if (!outcome.Files.isEmpty())
        settings.PdfDir = QFileInfo(outcome.Files.last()).absolutePath() + QLatin1Char('/');
    if (outcome.Failed)
        SayFailure(PdfFailureText(outcome.FailedFile, outcome.Error));
    return outcome.Complete();
}

QString TScreenPrintForm::MakePdfFileName(const QString& folder, int subject) const
{
    const QString name = allSubjRb->isChecked() ? SubjectBlockName(subject) : m_session->Details().RunNumber;
    return MakeReportPdfFileName(folder, QDate::currentDate(), name);
}

QString TScreenPrintForm::PdfFailureText(const QString& fileName, const QString& reason) const
{
    return TxtCouldNotCreate() + QLatin1Char(' ') + fileName + QStringLiteral("\r\n") + reason;
}

bool TScreenPrintForm::SaveReportPdf(int subject)
{
    TBronticaConfigManager& settings = *GetConfigManager();
    TReportRange range;
    if (allSubjRb->isChecked() && subject > 0) {
        range = {subject, subject, false};
    } else {
        range = {GetSubjectRange(true), GetSubjectRange(false), IsAssayReport()};
        if (range.FirstSubject == 0 || range.LastSubject == 0)
            return true;
    }

    QString fileName;
    if (allSubjRb->isChecked()) {
        fileName = MakePdfFileName(settings.PdfDir, subject);
    } else if (settings.AutomationActive) {
        fileName = MakePdfFileName(settings.GetAutomationDirPDFFiles(), subject);
    } else {
        const QString proposed = MakePdfFileName(settings.PdfDir, subject);
        fileName = AskPdfFileName(this, settings.PdfDir, proposed);
        if (fileName.isEmpty())
            return true;
    }

    QString error;
    if (!::SaveReportPdf(*m_session, fileName, range, &error, m_columnStep)) {
        SayFailure(PdfFailureText(fileName, error));
        return false;
    }
    // Only a folder that took the file becomes the PDF folder.
    settings.PdfDir = QFileInfo(fileName).absolutePath() + QLatin1Char('/');
    return true;
}
