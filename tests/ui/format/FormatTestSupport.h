#pragma once

// A fresh settings object on an in-memory store, messages and dialogs
// answered without a screen, English loaded and the block counters at their
// start, for every test of the toolbar and the name dialogs.

#include "BlockCounters.h"
#include "ErrorReporter.h"
#include "MemoryRegistryStore.h"
#include "MessageDialogs.h"
#include "ModalRunner.h"
#include "TBronticaConfigManager.h"
#include "TStdPanel.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStringList>

#include <functional>
#include <memory>

class FormatTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetConfigManager(
            std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(), QStringList()));
        // As the four-tube main window sets it at its creation.
        GetConfigManager()->CriteriaFixed = 1;
        GetConfigManager()->FixedCriteriaType = 2;
        SetErrorPresenter([this](const QString& text) { m_errors.append(text); });
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            m_errors.append(request.Text);
            return mrOk;
        });
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        ResetBlockCounters();
        SetSampleNamePrefix(QString());
        SetBlockLabelMode(1);
        TStdPanel::SetBlockList(0);
    }

    void TearDown() override
    {
        SetModalRunner({});
        SetErrorPresenter({});
        SetMessageDialogPresenter({});
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
        SetSampleNamePrefix(QString());
        SetBlockLabelMode(0);
        TStdPanel::SetBlockList(0);
    }

    // The messages shown so far, queued ones included.
    const QStringList& Errors()
    {
        QCoreApplication::processEvents();
        return m_errors;
    }
    void ClearErrors() { m_errors.clear(); }

    // Answers every dialog shown modally with answer, which gets the dialog
    // and returns its result; counts the dialogs shown.
    template <class Dialog>
    void Answer(std::function<int(Dialog&)> answer)
    {
        SetModalRunner([this, answer](QDialog& dialog) {
            ++m_dialogsShown;
            auto* typed = dynamic_cast<Dialog*>(&dialog);
            if (!typed) {
                ADD_FAILURE() << "unexpected dialog " << dialog.objectName();
                return int(QDialog::Rejected);
            }
            return answer(*typed);
        });
    }
    int DialogsShown() const { return m_dialogsShown; }

private:
    QStringList m_errors;
    int m_dialogsShown = 0;
};

// The names of the visible captioned controls of the window whose caption
// does not fit in the room they have.
inline QStringList CutCaptions(QWidget& window)
{
    if (QLayout* layout = window.layout())
        layout->activate();
    QStringList cut;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window))
            continue;
        bool fits = true;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            fits = button->sizeHint().width() <= button->width();
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                     : label->sizeHint().width() <= label->width();
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            // The title with the frame's indent on both sides.
            fits = group->fontMetrics().horizontalAdvance(group->title()) + 16 <= group->width();
        }
        if (!fits)
            cut.append(control->objectName());
    }
    return cut;
}
