/*
 * Checks WriteControlsToFile, which writes "prefix+objectName=number" lines for a window's named
 * controls into the file named by the WriteControlsToFile= start parameter. It also checks the
 * places file at ControlPlaceWatcher::PlacesFile of that path, which follows each control's screen
 * rectangle. Each test builds a configuration manager from one start parameter and the same small
 * window, dumps the window, then reads the files back. Reported errors are collected through
 * SetErrorPresenter, and teardown clears both settings so no test sees another's.
 */
#include "ControlDump.h"

#include "ControlPlaceWatcher.h"
#include "ErrorReporter.h"
#include "MemoryRegistryStore.h"
#include "TBronticaConfigManager.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
// A window of named controls: a button, a panel holding a label, an unnamed
// frame holding an edit, and a dialog the window owns.
struct TestWindow
{
    // The children are owned through their parents and go with the window. The frame has no name,
    // so only its named edit can be listed.
    TestWindow()
    {
        window.setObjectName(QStringLiteral("frmMain"));
        auto* button = new QPushButton(&window);
        button->setObjectName(QStringLiteral("btnOk"));
        auto* panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("pnlTop"));
        auto* label = new QLabel(panel);
        label->setObjectName(QStringLiteral("lblTitle"));
        auto* frame = new QWidget(&window);
        auto* edit = new QWidget(frame);
        edit->setObjectName(QStringLiteral("edtName"));
        auto* dialog = new QDialog(&window);
        dialog->setObjectName(QStringLiteral("dlgOwned"));
    }

    QWidget window;
};

class ControlDumpTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Collects every reported error so tests can count them.
        SetErrorPresenter([this](const QString& text) { messages.append(text); });
    }
    void TearDown() override
    {
        // The lambda captures this fixture, so the presenter must be cleared before the fixture is
        // destroyed.
        SetConfigManager(nullptr);
        SetErrorPresenter({});
    }

    void startWith(const QString& parameter)
    {
        // The one start parameter names the dump file; settings go to a MemoryRegistryStore.
        SetConfigManager(std::make_unique<TBronticaConfigManager>(
            std::make_unique<MemoryRegistryStore>(), QStringList{parameter}));
    }
    QString dumpFile() const { return dir.filePath(QStringLiteral("controls.txt")); }
    QStringList dumpLines() const { return linesOf(dumpFile()); }
    // The places file as "key=value" pairs, once pending writes are done.
    QHash<QString, QString> places() const
    {
        // Events posted by the change, then the write they asked for.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QHash<QString, QString> result;
        for (const QString& line : linesOf(ControlPlaceWatcher::PlacesFile(dumpFile())))
            result.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        return result;
    }
    static QString placeOf(const QWidget* widget)
    {
        const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
        // Same "x,y,width,height" form as a places value, with x and y the control's top-left
        // corner on the screen.
        return QStringLiteral("%1,%2,%3,%4").arg(topLeft.x()).arg(topLeft.y()).arg(widget->width()).arg(widget->height());
    }
    static QStringList linesOf(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Splitting on LF and skipping empty pieces drops the empty piece after the final newline.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    static QStringList keys(const QStringList& lines)
    {
        QStringList result;
        for (const QString& line : lines)
            result.append(line.section(QLatin1Char('='), 0, 0));
        return result;
    }

    QTemporaryDir dir;
    QStringList messages;
};

TEST_F(ControlDumpTest, RunningTwiceUpdatesLinesInsteadOfAdding)
{
    {
        QFile file(dumpFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A line the dump does not own and a stale line for btnOk, written with CR LF endings.
        file.write("Other=5\r\nMainbtnOk=999\r\n");
    }
    startWith(QStringLiteral("WriteControlsToFile=") + dumpFile());
    TestWindow test;

    WriteControlsToFile(QStringLiteral("Main"), &test.window, nullptr, true, true);
    const QStringList first = dumpLines();
    // Existing lines keep their place and the btnOk value is replaced. New keys follow in the
    // order expected here, and the unnamed frame and the owned dialog give no lines.
    EXPECT_EQ(keys(first),
              (QStringList{QStringLiteral("Other"), QStringLiteral("MainbtnOk"),
                           QStringLiteral("MainfrmMain"), QStringLiteral("ApplicationHandle"),
                           QStringLiteral("MainpnlTop"), QStringLiteral("MainlblTitle"),
                           QStringLiteral("MainedtName")}));
    EXPECT_EQ(first.first(), QStringLiteral("Other=5"));
    EXPECT_NE(first.at(1), QStringLiteral("MainbtnOk=999"));

    // A second run must reproduce the file exactly, with no duplicates and the same number for
    // each widget.
    WriteControlsToFile(QStringLiteral("Main"), &test.window, nullptr, true, true);
    EXPECT_EQ(dumpLines(), first);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ControlDumpTest, HandlesAreDistinctNumbersKeptPerWidget)
{
    startWith(QStringLiteral("WriteControlsToFile=") + dumpFile());
    TestWindow test;
    // With the last argument false, no ApplicationHandle line is written. Five controls of Main
    // plus frmPrint make six lines.
    WriteControlsToFile(QStringLiteral("Main"), &test.window, nullptr, true, false);
    QWidget other;
    other.setObjectName(QStringLiteral("frmPrint"));
    WriteControlsToFile(QStringLiteral("Print"), &other, nullptr, true, false);

    QStringList handles;
    for (const QString& line : dumpLines()) {
        bool number = false;
        line.section(QLatin1Char('='), 1).toULongLong(&number);
        EXPECT_TRUE(number) << line.toStdString();
        handles.append(line.section(QLatin1Char('='), 1));
    }
    EXPECT_EQ(handles.size(), 6);
    handles.removeDuplicates();
    EXPECT_EQ(handles.size(), 6);
    EXPECT_FALSE(keys(dumpLines()).contains(QStringLiteral("ApplicationHandle")));
    // Dumping must not turn the window into a native window.
    EXPECT_FALSE(test.window.testAttribute(Qt::WA_NativeWindow));
}

TEST_F(ControlDumpTest, NothingIsWrittenWithoutTheSwitch)
{
    // The switch name is matched with its letter case, so this lowercase parameter leaves the dump
    // off.
    startWith(QStringLiteral("writecontrolstofile=") + dumpFile());
    TestWindow test;
    WriteControlsToFile(QStringLiteral("Main"), &test.window, nullptr, true, true);
    EXPECT_FALSE(QFile::exists(dumpFile()));
}

TEST_F(ControlDumpTest, UnwritableFileIsReported)
{
    const QString blocked = dir.filePath(QStringLiteral("file"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The directory part of this path is a regular file, so the dump cannot be created, and
    // exactly one error must be reported.
    startWith(QStringLiteral("WriteControlsToFile=") + blocked + QStringLiteral("/controls.txt"));
    TestWindow test;
    WriteControlsToFile(QStringLiteral("Main"), &test.window, nullptr, true, true);
    EXPECT_EQ(messages.size(), 1);
}

// The places beside the dump follow the controls: empty until shown, the
// screen rectangle while shown, updated when a control moves, empty again
// once the window is hidden. The dump itself keeps its handles only.
TEST_F(ControlDumpTest, PlacesFollowTheControlsOnTheScreen)
{
    startWith(QStringLiteral("WriteControlsToFile=") + dumpFile());
    TestWindow test;
    test.window.setGeometry(40, 30, 300, 200);
    auto* button = test.window.findChild<QPushButton*>(QStringLiteral("btnOk"));
    button->setGeometry(10, 20, 80, 24);
    auto* label = test.window.findChild<QLabel*>(QStringLiteral("lblTitle"));
    WriteControlsToFile(QStringLiteral("Main"), &test.window, nullptr, true, true);
    const QStringList dumped = dumpLines();
    // Before showing, btnOk has a line with an empty value; the "none" default would reveal a
    // missing line.
    EXPECT_EQ(places().value(QStringLiteral("MainbtnOk"), QStringLiteral("none")), QString());

    test.window.show();
    QHash<QString, QString> shown = places();
    EXPECT_EQ(shown.value(QStringLiteral("MainbtnOk")), placeOf(button));
    EXPECT_EQ(shown.value(QStringLiteral("MainfrmMain")), placeOf(&test.window));
    EXPECT_EQ(shown.value(QStringLiteral("MainlblTitle")), placeOf(label));
    EXPECT_EQ(shown.value(QStringLiteral("MainedtName")), placeOf(test.window.findChild<QWidget*>(QStringLiteral("edtName"))));
    // The owned dialog is left out of the places, just as it is left out of the dump.
    EXPECT_FALSE(shown.contains(QStringLiteral("MaindlgOwned")));

    button->move(50, 60);
    label->hide();
    shown = places();
    EXPECT_EQ(shown.value(QStringLiteral("MainbtnOk")), placeOf(button));
    // Ties the place to the move: x must equal the window-relative 50 mapped to the screen.
    EXPECT_TRUE(placeOf(button).startsWith(QString::number(test.window.mapToGlobal(QPoint(50, 60)).x()) + ','));
    // A hidden control keeps its line, with an empty value.
    EXPECT_EQ(shown.value(QStringLiteral("MainlblTitle"), QStringLiteral("none")), QString());

    test.window.hide();
    for (const QString& place : places())
        EXPECT_EQ(place, QString());
    // The places change while the dump stays as first written.
    EXPECT_EQ(dumpLines(), dumped);
    EXPECT_TRUE(messages.isEmpty());
}
}
