/*
 * Base fixture for the About-window tests. SetUp swaps the program's global config manager, error
 * presenter and message-dialog presenter for test versions and collects every reported text in one
 * list that Errors exposes. TearDown clears the hooks, the resource overrides and the locale, so
 * that nothing set by one test reaches the next.
 */
#pragma once

// A fresh settings object on an in-memory store, errors and messages caught
// instead of shown, and English loaded, for every window test here.

#include "ErrorReporter.h"
#include "MemoryRegistryStore.h"
#include "MessageDialogs.h"
#include "ModalRunner.h"
#include "ProgramResources.h"
#include "TBronticaConfigManager.h"
#include "TTranslationFrm.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

// The eight offered languages.
inline const char* const kOfferedLocales[] = {
    "LOCALE_ENGLISH", "LOCALE_GERMAN", "LOCALE_FRENCH",     "LOCALE_SPANISH",
    "LOCALE_ITALIAN", "LOCALE_GREEK",  "LOCALE_PORTUGUESE", "LOCALE_POLISH",
};

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An in-memory store keeps the tests from reading or writing real settings.
        SetConfigManager(std::make_unique<TBronticaConfigManager>(std::make_unique<MemoryRegistryStore>(),
                                                                  QStringList()));
        SetErrorPresenter([this](const QString& text) { m_errors.append(text); });
        // A message dialog is recorded by its text, like an error, and answered with mrOk so that
        // no box blocks the test.
        SetMessageDialogPresenter([this](const MessageDialogRequest& request) {
            m_errors.append(request.Text);
            return mrOk;
        });
        LoadLocale("LOCALE_ENGLISH");
    }

    void TearDown() override
    {
        // The hooks are replaced with empty functions because the lambdas capture this, which is
        // gone after the test.
        SetModalRunner({});
        SetErrorPresenter({});
        SetMessageDialogPresenter({});
        // A damaged resource set by one test must not reach the next.
        ProgramResources::clearOverrides();
        // Tests switch languages, so English is restored for whatever runs next.
        LoadLocale("LOCALE_ENGLISH");
    }

    static void LoadLocale(const char* name) { GetTranslationFrm()->LoadLocale(QString::fromLatin1(name)); }

    const QStringList& Errors() const { return m_errors; }

private:
    QStringList m_errors;
};
