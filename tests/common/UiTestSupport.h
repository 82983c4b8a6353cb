#pragma once

// A fresh settings object on an in-memory store, the user's answers given
// without a screen, and English loaded, for every window test.

#include "ErrorReporter.h"
#include "MemoryRegistryStore.h"
#include "MessageDialogs.h"
#include "ModalRunner.h"
#include "PageControl.h"
#include "StringGrid.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

// The window's control of that object name; the test fails at once when the
// window has none of that name and type.
template <class T>
T* Control(QWidget& window, const char* name)
{
    T* control = window.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::runtime_error(std::string("no control named ") + name);
    return control;
}

// A click on the tab of the page, as the user gives it.
inline void ClickTab(PageControl& pages, int index)
{
    PageTabBar* tabs = pages.pageTabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
}

class UiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto store = std::make_unique<MemoryRegistryStore>();
        m_store = store.get();
        SetConfigManager(std::make_unique<TBronticaConfigManager>(std::move(store), QStringList()));
        SetErrorPresenter([this](const QString& text) { m_errors.append(text); });
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            m_errors.append(request.Text);
            return mrOk;
        });
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    }

    void TearDown() override
    {
        SetModalRunner({});
        SetErrorPresenter({});
        SetMessageDialogPresenter({});
        GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    }

    MemoryRegistryStore& Store() { return *m_store; }
    QString Stored(const QString& group, const QString& name)
    {
        QString value;
        m_store->readString(group, name, &value);
        return value;
    }
    const QStringList& Errors() const { return m_errors; }
    void ClearErrors() { m_errors.clear(); }

    // Run details that pass the check (the standard concentrations come
    // with the window).
    static void FillRunDetails(QWidget& form)
    {
        Control<QLineEdit>(form, "runNoEdNormal")->setText(QStringLiteral("R17"));
        Control<QLineEdit>(form, "kitBatchNoEdNormal")->setText(QStringLiteral("KB4471"));
        Control<QLineEdit>(form, "operatorEdNormal")->setText(QStringLiteral("AN"));
    }

private:
    MemoryRegistryStore* m_store = nullptr;
    QStringList m_errors;
};
