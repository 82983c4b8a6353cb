#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

// The small tool window beside the main window while a plate is typed into
// its plate grid: Complete, Cancel and Clear All Values. It stays on top and
// tells the main window what was chosen; the main window decides whether it
// may close.
//
// Closing it by its close box is a Cancel: the same question first.
//
// Made in two steps: Create() builds the controls, then sets the texts.
class TfrmManualDataEntryForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 134;

    static std::unique_ptr<TfrmManualDataEntryForm> Create();

    // All texts in the current language; again after a language change.
    void SetupManualDataEntryTexts();

    void btnCompleteClick();
    // Asks whether the typed values may be dropped; closes only on Yes.
    void btnCancelClick();
    void btnClearAllValuesClick();

    // True when closed (or closing) by Complete, false by Cancel.
    bool Completed() const { return m_completed; }

    // Set by the main window. OnClearAllValues: Clear All Values was clicked.
    // OnCloseQuery: the window is about to close; canClose false keeps it
    // open, and so does an exception, which is reported.
    std::function<void(QObject* sender)> OnClearAllValues;
    std::function<void(QObject* sender, bool& canClose)> OnCloseQuery;

protected:
    TfrmManualDataEntryForm();

    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    // The question of Cancel; true on Yes.
    bool ConfirmCancel();
    void CloseBy(bool completed);

    QLabel* lblManualDataEntry;
    QPushButton* btnClearAllValues;
    QPushButton* btnComplete;
    QPushButton* btnCancel;
    bool m_completed = false;
    // The close comes from Complete or Cancel (else from the close box).
    bool m_closingByButton = false;
};
