// The words the toolkit's own widgets show in this program (the menus of a
// line edit, a date edit, a text view and the scroll bars; the file dialog's
// new folder, its questions and a folder's type) are the catalogue's, in the
// language loaded, in every language offered, whether or not the system has
// the toolkit's translation of it.
#include "CatalogueGetters.h"
#include "FileDialog.h"
#include "LocaleLoading.h"
#include "ModalRunner.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs the step while a timer looks for what it opens (a popup menu, a
// message box) and lets look() read and close it.
void WhileOpen(const std::function<void()>& step, const std::function<bool()>& look)
{
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (look())
            watcher.stop();
    });
    watcher.start();
    step();
}

// The entries of the context menu the widget opens, each without its key.
QStringList ContextMenuOf(QWidget& widget)
{
    widget.show();
    QStringList entries;
    WhileOpen(
        [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(&widget, &event);
        },
        [&] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                auto* menu = qobject_cast<QMenu*>(shown);
                if (!menu || !menu->isVisible())
                    continue;
                for (const QAction* action : menu->actions()) {
                    if (!action->isSeparator())
                        entries << action->text().section(QLatin1Char('\t'), 0, 0);
                }
                menu->close();
                return true;
            }
            return false;
        });
    return entries;
}

QStringList EntriesOf(QMenu* menu)
{
    const std::unique_ptr<QMenu> owned(menu);
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    return entries;
}

// A message box the step shows: its title, its text and its Yes, No and OK
// buttons' words; answered No (or OK).
struct BoxShown
{
    QString title;
    QString text;
    QString yes;
    QString no;
};

BoxShown BoxOf(const std::function<void()>& step)
{
    BoxShown shown;
    WhileOpen(step, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return false;
        shown.title = box->windowTitle();
        shown.text = box->text();
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            shown.yes = yes->text();
        if (QAbstractButton* no = box->button(QMessageBox::No)) {
            shown.no = no->text();
            no->click();
        } else {
            box->reject();
        }
        return true;
    });
    return shown;
}

// Lets the file system model read the folder until the wanted answer is there.
template <typename Ready>
void WaitFor(Ready ready)
{
    const QDeadlineTimer deadline(5000);
    while (!ready() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

struct Word
{
    const char* where;
    QString shown;
};

// Everything the file dialog shows of the toolkit's own in a folder with one
// folder "sub": a folder's type, the name of a new folder, the question
// before "sub" is deleted, and the open dialog's answer to a file that is
// not there.
void AddFileDialogWords(std::vector<Word>& words, const QString& path)
{
    FileDialogState state;
    state.InitialDir = path;
    state.Filter = QStringLiteral("Tarsivel Data File (*.tdf)");
    const QString sub = QDir(path).filePath(QStringLiteral("sub"));
    SetModalRunner([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        auto* model = files.findChild<QFileSystemModel*>();
        auto* list = files.findChild<QListView*>(QStringLiteral("listView"));
        if (!model || !list || !files.proxyModel())
            return int(QDialog::Rejected);
        WaitFor([&] { return !model->type(model->index(sub)).isEmpty(); });
        words.push_back({"folder type in the file list", model->type(model->index(sub))});

        const QStringList before = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (QAction* newFolder = files.findChild<QAction*>(QStringLiteral("qt_new_folder_action")))
            newFolder->trigger();
        QStringList made = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& name : before)
            made.removeAll(name);
        words.push_back({"new folder's name", made.value(0)});

        list->selectionModel()->select(files.proxyModel()->mapFromSource(model->index(sub)),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        const BoxShown question = BoxOf([&] {
            // Enabled as the list's menu enables it on what may be deleted.
            if (QAction* remove = files.findChild<QAction*>(QStringLiteral("qt_delete_action"))) {
                remove->setEnabled(true);
                remove->trigger();
            }
        });
        words.push_back({"delete question's title", question.title});
        words.push_back({"delete question", question.text});
        words.push_back({"delete question's Yes", question.yes});
        words.push_back({"delete question's No", question.no});
        return int(QDialog::Rejected);
    });
    ExecuteFileDialog(nullptr, FileDialog::SaveFile, state);

    SetModalRunner([&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        files.selectFile(QStringLiteral("nothere.tdf"));
        words.push_back({"file not found", BoxOf([&] { dialog.accept(); }).text});
        return int(QDialog::Rejected);
    });
    ExecuteFileDialog(nullptr, FileDialog::OpenFile, state);
    SetModalRunner({});
}

// What the toolkit's widgets say, in a fixed order.
std::vector<Word> ToolkitWords(const QString& path)
{
    std::vector<Word> words;
    const auto add = [&](const char* where, const QStringList& entries) {
        for (const QString& entry : entries)
            words.push_back({where, entry});
    };
    QLineEdit edit;
    add("line edit menu", EntriesOf(edit.createStandardContextMenu()));
    QDateEdit date;
    add("date edit menu", ContextMenuOf(date));
    QTextEdit text;
    add("text view menu", EntriesOf(text.createStandardContextMenu()));
    QScrollBar vertical(Qt::Vertical);
    add("vertical scroll bar menu", ContextMenuOf(vertical));
    QScrollBar horizontal(Qt::Horizontal);
    add("horizontal scroll bar menu", ContextMenuOf(horizontal));
    words.push_back({"folder type", QFileIconProvider().type(QFileInfo(QDir(path).filePath(QStringLiteral("sub"))))});
    AddFileDialogWords(words, path);
    // Shown only on a link, on the side bar's menu, over the folder list's
    // history, on a folder that cannot be deleted and for what is no file
    // or folder.
    for (const auto& [context, source] : std::vector<std::pair<const char*, const char*>>{
             {"QWidgetTextControl", "Copy &Link Location"},
             {"QFileDialog", "Remove"},
             {"QFileDialog", "Recent Places"},
             {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"},
             {"QFileDialog", "Could not delete directory."},
             {"QAbstractFileIconProvider", "Drive"},
             {"QAbstractFileIconProvider", "Shortcut"},
             {"QAbstractFileIconProvider", "Unknown"}})
        words.push_back({context, QCoreApplication::translate(context, source)});
    return words;
}

// Each word ToolkitWords gives, in its order: the toolkit's English and the
// catalogue text the program answers it with (with the argument the toolkit
// puts in for "%1", where it does).
struct ExpectedWord
{
    const char* english;
    QString (*catalogue)();
    const char* argument = nullptr;
};

const std::vector<ExpectedWord> kExpected = {
    {"&Undo", TxtUndoMenu}, {"&Redo", TxtRedoMenu}, {"Cu&t", TxtCutMenu}, {"&Copy", TxtCopyMenu},
    {"&Paste", TxtPasteMenu}, {"Delete", TxtDeleteWord}, {"Select All", TxtSelectAllMenu},

    {"&Undo", TxtUndoMenu}, {"&Redo", TxtRedoMenu}, {"Cu&t", TxtCutMenu}, {"&Copy", TxtCopyMenu},
    {"&Paste", TxtPasteMenu}, {"Delete", TxtDeleteWord}, {"&Select All", TxtSelectAllStepMenu},
    {"&Step up", TxtStepUpMenu}, {"Step &down", TxtStepDownMenu},

    {"&Undo", TxtUndoMenu}, {"&Redo", TxtRedoMenu}, {"Cu&t", TxtCutMenu}, {"&Copy", TxtCopyMenu},
    {"&Paste", TxtPasteMenu}, {"Delete", TxtDeleteWord}, {"Select All", TxtSelectAllMenu},

    {"Scroll here", TxtScrollHere}, {"Top", TxtScrollTop}, {"Bottom", TxtScrollBottom},
    {"Page up", TxtScrollPageUp}, {"Page down", TxtScrollPageDown}, {"Scroll up", TxtScrollUp},
    {"Scroll down", TxtScrollDown},

    {"Scroll here", TxtScrollHere}, {"Left edge", TxtScrollLeftEdge}, {"Right edge", TxtScrollRightEdge},
    {"Page left", TxtScrollPageLeft}, {"Page right", TxtScrollPageRight}, {"Scroll left", TxtScrollLeft},
    {"Scroll right", TxtScrollRight},

    {"Folder", TxtFolderType},

    {"Folder", TxtFolderType}, {"New Folder", TxtNewFolderName}, {"Delete", TxtDeleteWord},
    {"Are you sure you want to delete 'sub'?", TxtAreYouSureYouWantToDelete, "sub"}, {"&Yes", TxtYesButton},
    {"&No", TxtNoButton},
    {"nothere.tdf\nFile not found.\nPlease verify the correct file name was given.", TxtFileNotFoundVerifyTheName,
     "nothere.tdf"},

    {"Copy &Link Location", TxtCopyLinkLocationMenu}, {"Remove", TxtRemoveFromSideBar},
    {"Recent Places", TxtRecentPlaces},
    {"'%1' is write protected.\nDo you want to delete it anyway?", TxtIsWriteProtectedDeleteAnyway},
    {"Could not delete directory.", TxtCouldNotDeleteFolder}, {"Drive", TxtDriveType},
    {"Shortcut", TxtShortcutType}, {"Unknown", TxtUnknownType},
};

// The catalogue's text of the word in the language loaded, as the toolkit
// shows it: lines broken by LF alone, the toolkit's argument put in.
QString CatalogueWord(const ExpectedWord& word)
{
    QString text = word.catalogue().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return word.argument ? text.arg(QLatin1String(word.argument)) : text;
}

QString WithoutAccelerator(QString text)
{
    return text.remove(QLatin1Char('&'));
}

struct LanguageCase
{
    const char* name;
    // The toolkit's English words that are also this language's.
    QStringList sameAsEnglish;
};

void PrintTo(const LanguageCase& language, std::ostream* out)
{
    *out << language.name;
}

class ToolkitWordsTest : public ::testing::TestWithParam<LanguageCase>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
    }
    void TearDown() override
    {
        SetModalRunner({});
        LoadOfferedLocale(kEnglishLocale);
    }

    QTemporaryDir folder;
};

TEST_P(ToolkitWordsTest, NoneIsLeftInEnglish)
{
    const LanguageCase& language = GetParam();
    LoadOfferedLocale(QString::fromLatin1(language.name));
    const std::vector<Word> words = ToolkitWords(folder.path());
    ASSERT_EQ(words.size(), kExpected.size());
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const QString english = QString::fromUtf8(kExpected[i].english);
        SCOPED_TRACE(std::string(word.where) + ": " + english.toStdString());
        // The catalogue's word, not the system's translation of the toolkit,
        // which says another where it has one.
        const QString catalogue = CatalogueWord(kExpected[i]);
        EXPECT_FALSE(catalogue.isEmpty());
        EXPECT_EQ(word.shown, catalogue);
        if (QLatin1String(language.name) == kEnglishLocale) {
            // The toolkit's own words, as this program answers them.
            EXPECT_EQ(word.shown, english);
            continue;
        }
        if (!language.sameAsEnglish.contains(WithoutAccelerator(english))) {
            EXPECT_NE(WithoutAccelerator(word.shown), WithoutAccelerator(english)) << word.shown.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolkitWordsTest,
                         ::testing::Values(LanguageCase{"LOCALE_ENGLISH", {}}, LanguageCase{"LOCALE_GERMAN", {}},
                                           LanguageCase{"LOCALE_FRENCH", {}},
                                           LanguageCase{"LOCALE_SPANISH", {QStringLiteral("No")}},
                                           LanguageCase{"LOCALE_ITALIAN", {QStringLiteral("No")}},
                                           LanguageCase{"LOCALE_GREEK", {}}, LanguageCase{"LOCALE_PORTUGUESE", {}},
                                           LanguageCase{"LOCALE_POLISH", {}}),
                         [](const auto& info) { return QString::fromLatin1(info.param.name).mid(7).toStdString(); });

}
