#pragma once

// Shared set-up of the plate tests: the English catalogue, a pinned
// regional format, captured error messages and a minimal edition.

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "ErrorReporter.h"
#include "SystemLocale.h"
#include "TBronticaData.h"
#include "TTranslationFrm.h"

#include <QHash>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

namespace PlateTest {

// The English texts the plate model uses, by id (for made-up languages).
inline QHash<int, QString> EnglishTexts()
{
    return {
        {57, QStringLiteral("ID")},
        {64, QStringLiteral("N/S")},
        {74, QStringLiteral("Std")},
        {79, QStringLiteral("PASS")},
        {80, QStringLiteral("FAIL")},
        {81, QStringLiteral("N/A")},
        {97, QStringLiteral("Positive")},
        {118, QStringLiteral("Bad array size.")},
        {126, QStringLiteral("Invalid data on Clipboard. Data not pasted.")},
        {148, QStringLiteral("Std")},
    };
}

inline void LoadCatalogue(const QString& localeName, const QHash<int, QString>& texts)
{
    QStringList entries;
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        while (entries.size() < it.key())
            entries.append(QString());
        entries[it.key() - 1] = it.value();
    }
    GetTranslationFrm()->SetEntries(localeName, entries);
}

// The shipped English catalogue.
inline void LoadEnglish()
{
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
}

// A locale whose decimal separator is "," or ".".
inline QLocale CommaLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}
inline QLocale PointLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

// English catalogue, a point locale, fresh counters and captured messages
// for every test of a fixture.
class PlateFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadEnglish();
        SystemLocale::setOverride(PointLocale());
        ResetBlockCounters();
        SetSampleNamePrefix(QString());
        SetErrorPresenter([this](const QString& text) { Messages.append(text); });
    }
    void TearDown() override
    {
        SetErrorPresenter(nullptr);
        SystemLocale::clearOverride();
    }

    QStringList Messages;
};

// An edition with the least behaviour the base needs: four standards
// (4, 1, 0.25, 0 IU/mL), no standard checks of its own, and the not-sampled
// rule of the TB editions for pasted text.
class TestPlateData : public TBronticaData
{
public:
    QString StandardLabel(int i) override { return QStringLiteral("S") + QString::number(i + 1); }
    bool StandardQcOk(int, int, const KTCells&, double, double) override { return true; }
    bool ShowsLowStandardCV(int, int, double) override { return false; }
    bool IsLowStandard(int i, int count) override { return i >= count - 2; }
    bool CurvePoint(int i, double meanOD, double& x, double& y) override
    {
        const double c = Concentrations[i];
        if (c == 0.0 || meanOD == 0.0)
            return false;
        x = std::log(c);
        y = std::log(meanOD);
        return true;
    }
    void CalculateSubjectResults(const TLinearRegression&, KTCells&) override { ++SubjectCalculations; }
    QString FormatCellText(const QString& text) override
    {
        const QString t = text.trimmed();
        if (t.isEmpty() || t.compare(TxtNS(), Qt::CaseInsensitive) == 0
            || t.compare(QStringLiteral("N\\S"), Qt::CaseInsensitive) == 0)
            return TxtNS();
        return text;
    }
    void BuildDefaultLayout(TBlockLayout&, QStringList&) override {}
    QString ReportTitle() override { return QString(); }
    int DrawInterpretationGuide(BronticaCanvas&, int, int y) override { return y; }
    bool IsResultColumn(int) override { return false; }
    int ReportLeftMargin() override { return 30; }
    bool ReadyToCalculate() override { return !Samples().IsEmpty() && Standards().Count() >= 2; }
    TStdConcData& GetStandardConcentrations() override { return Concentrations; }
    void ResetData(bool) override {}
    void ResultGridSize(int& columns, int& rows) override
    {
        columns = 0;
        rows = 0;
    }
    QString InputColumnHeader(int i) override { return QString::number(i); }
    QString ResultColumnHeader(int i) override { return QString::number(i); }
    QString QcFailedText() override { return QString(); }
    bool ValidateBlockSelection(KTCellBlockBase&, bool& subject, bool& standard) override
    {
        subject = standard = true;
        return true;
    }
    void SetEightStandards(bool eight) override
    {
        ++EightStandardsCalls;
        m_curveType = eight ? 1 : 0;
        m_standardsPerBlock = eight ? 8 : 4;
        Concentrations = eight ? TStdConcData{8, 4, 2, 1, 0.5f, 0.25f, 0.125f, 0} : TStdConcData{4, 1, 0.25f, 0};
    }

    TStdConcData Concentrations;
    int EightStandardsCalls = 0;
    int SubjectCalculations = 0;
};

} // namespace PlateTest
