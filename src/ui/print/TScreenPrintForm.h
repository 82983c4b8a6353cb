#pragma once

#include "SubjectReportRun.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QRadioButton;
class QScrollArea;
class RunSession;
class TDefaultPrinter;
class TReportPaintBox;
class TSubjectRunWindow;

// The print screen: previews the report of the run on a white paint box in a
// scroll box, lets the user choose the report (the grouped assay report,
// each subject on a report of its own, or one subject), prints it on the
// default printer and saves it as PDF. The base of a family; the window the
// program makes is TScreenPrintFormCombinedOrrinPlus.
//
// Made in two steps (no virtual call from a constructor): the constructor
// builds the controls, FormCreate() sets them up.
class TScreenPrintForm : public QDialog
{
    Q_OBJECT

public:
    ~TScreenPrintForm() override;

    // Set-up: captions, then the control dump.
    virtual void FormCreate();

    // The run whose report is shown (not owned) and the report's column
    // step; redraws the preview.
    virtual void SetReportData(RunSession* session, int columnStep);
    // The first or last subject of the report the radios choose, numbered
    // from 1; 0 when the choice names no subject (the action is dropped).
    int GetSubjectRange(bool first) const;

    // ---- Handlers ----
    // The three report radios share it: the combo only for one subject.
    void allSubjRbClick(QRadioButton* sender);
    void singleSubjCboxChange();
    virtual void printPbClick();
    virtual void btnSaveToFileClick();
    void btnCloseWindowClick();
    // Esc while a job prints: asks to cancel it; while every subject is
    // saved or printed, stops after the subject in hand; otherwise nothing.
    void FormKeyDown(int key);
    // The paint box takes the width of the scroll box's viewport (never
    // less than the window's design width: a narrower window scrolls).
    void TntFormResize();
    void PaintBox1Paint(QPainter& painter);
    // The report the radios choose on the preview, as an A4 page shrunk to
    // the paint box's width when it is narrower; returns its height on the
    // paint box.
    int DrawPreview(QPainter& painter);
    // The A4 page's width in the report's pixels at the paint box's
    // resolution, and the preview's scale: at most 1, the page's width fitted
    // into the paint box.
    int PreviewPageWidth() const;
    double PreviewScale() const;

    // ---- Printing ----
    // A print job of the subjects: the report drawn on the printer, handed
    // to the print system once drawn whole. Returns the report's height, -1
    // when the job failed, was aborted or was not taken (said to the user;
    // nothing of it was printed). The printing state is reset in every case.
    int PrintSubjectRange(TDefaultPrinter& printer, int first, int last);
    // One job a subject; a failed job ends the run of jobs, and so does
    // the progress window's Stop, after the job in hand. False when the run
    // did not print every subject.
    virtual bool PrintEachSubject();
    // A job with the title, on a new printer: false, when there is none
    // (said to the user) or the job failed.
    bool PrintJob(const QString& title, int first, int last);

    // ---- PDF ----
    // Writes one PDF: subject -1 is the report the radios choose. Asks for
    // the file name unless every subject gets its own file or the
    // automation runs. False when the file could not be written (said to
    // the user); a cancelled dialog is no failure.
    virtual bool SaveReportPdf(int subject);
    // The name to propose in the folder for the report of the subject:
    // "ddmmmyy_" and the subject's name or the run number, made unique.
    virtual QString MakePdfFileName(const QString& folder, int subject) const;
    // Every subject of the shown edition in a PDF of its own in the PDF
    // folder, as far as the progress window lets it run; a file that fails
    // is said to the user and ends the run. False when not every subject
    // was saved.
    bool SaveEverySubjectPdf();

    // The run through every subject going on now (its progress window),
    // null when there is none.
    TSubjectRunWindow* SubjectRun() const { return m_run; }

    // The subjects of the shown edition (the combo's list).
    int SubjectCount() const;
    QString SubjectBlockName(int subject) const;
    RunSession* Session() const { return m_session; }
    int ColumnStep() const { return m_columnStep; }
    // Every redraw of the preview: the paint box becomes the report's height
    // and 100 pixels.
    void RedrawPreview();


    // The print screen on show, null when there is none.
    static TScreenPrintForm* Current();

    QScrollArea* ScrollBox1;
    TReportPaintBox* PaintBox1;
    QWidget* Panel1;
    QRadioButton* assayRb;
    QRadioButton* allSubjRb;
    QRadioButton* singleSubjRb;
    QComboBox* singleSubjCbox;
    QPushButton* printPb;
    QPushButton* btnSaveToFile;
    QPushButton* btnCloseWindow;

protected:
    TScreenPrintForm();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The viewport's resizes, however they come (the window's, the layout's
    // first settling, a scroll bar coming or going).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

    // The report the radios choose is the whole run's.
    bool IsAssayReport() const;
    // Runs work (saving or printing every subject) with the progress window,
    // the panel's controls off meanwhile; then says how it ended: a whole
    // save names the folder, a stop or a failure counts the subjects done
    // of all (a failure gives its reason first, in the same message).
    enum class SubjectRunKind { Saving, Printing };
    void RunWithProgress(SubjectRunKind kind, const std::function<bool()>& work);
    // The progress function of the run going on, or one that never stops.
    SubjectRunProgress RunProgress() const;
    // A failure to tell the user: at once, or, when it ends a run through
    // every subject, once the run is over and its progress window gone,
    // with how far the run got.
    void SayFailure(const QString& message);

    // The buttons' row; subclasses add their controls to it.
    void AddToPanel(QWidget* control, int row, int column, int rowSpan = 1, int columnSpan = 1);

private:
    void BuildControls();
    void ConnectHandlers();
    // The paint box as tall as the last measured report at today's scale,
    // and 100 pixels.
    void FitPaintBoxHeight();
    // The report on the painter at the page's own size; returns its height.
    int DrawPreviewPage(QPainter& painter);
    QString PdfFailureText(const QString& fileName, const QString& reason) const;

    RunSession* m_session = nullptr;
    int m_columnStep = 12;
    // The report's height in the page's pixels at the last redraw.
    int m_reportHeight = 0;
    // The job printing now, for Esc.
    TDefaultPrinter* m_job = nullptr;
    // The run through every subject, and a close asked for meanwhile (the
    // window closes once the run has stopped).
    TSubjectRunWindow* m_run = nullptr;
    bool m_closeAfterRun = false;
    // Why the run ended, when a subject failed.
    QString m_runFailure;
};
