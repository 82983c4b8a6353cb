/*
 * Tests the file operations used to place and move run files. UniqueFileName and FitFileName
 * choose free names within the 255-byte name limit. FindFirstFileIn and PlainFilesIn list plain
 * files by name and report entries of other kinds. MoveFileByCopy and MoveFileIfUnchanged copy
 * through a temporary file beside the target and delete the source only when it is unchanged and
 * not held open for writing; EnsureFolder creates folders. FolderFixture builds each test's
 * throw-away folder, and moves that could block or hit a size limit run through ChildProcess.
 */
#include "FileOperations.h"

#include "BronticaError.h"
#include "CatalogueGetters.h"
#include "ChildProcess.h"
#include "FileHeldForWriting.h"
#include "TTranslationFrm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <ostream>

#include <fcntl.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// These are the kinds of directory entry that FolderFixture::add can make. All kinds except File
// exist to check that listings and moves treat them as something other than a plain file.
enum class Kind { File, Folder, BrokenLink, Pipe, LinkToPipe, LinkToDevice, Socket };

// Describes one entry to create: a name relative to the fixture folder and its kind. The kind
// defaults to a plain file, so a case can give just a name.
struct Entry
{
    QString name;
    Kind kind = Kind::File;
};

// A throw-away folder filled with entries of the given kinds.
class FolderFixture
{
public:
    // QTemporaryDir creates the folder and removes it with its contents when the fixture goes
    // away. A failure here is only recorded, and the test goes on.
    FolderFixture() { EXPECT_TRUE(m_dir.isValid()); }

    QString path() const { return m_dir.path(); }
    // filePath joins the name to the folder, so a nested name such as "backup/in.tdf" works once
    // its folder has been added.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // An ASSERT inside this void function returns from add only, not from the test. A failed entry
    // is therefore simply missing, and the later checks report the difference.
    void add(const Entry& entry) const
    {
        const QString target = path(entry.name);
        // The POSIX calls below take paths as bytes in the file system's encoding, not as QString.
        const QByteArray native = QFile::encodeName(target);
        switch (entry.kind) {
        case Kind::File:
            write(entry.name, "x");
            break;
        case Kind::Folder:
            ASSERT_TRUE(QDir().mkdir(target));
            break;
        case Kind::BrokenLink:
            // The link points at "nowhere" in the same folder, a name no case creates, so the link
            // dangles.
            ASSERT_TRUE(QFile::link(path(QStringLiteral("nowhere")), target));
            break;
        case Kind::Pipe:
            ASSERT_EQ(::mkfifo(native.constData(), 0600), 0);
            break;
        case Kind::LinkToPipe:
            // The pipe is made under the entry's name plus ".pipe", so it is an entry of its own.
            // That is why "a.tdf.pipe" appears among the expected others.
            add({entry.name + QStringLiteral(".pipe"), Kind::Pipe});
            ASSERT_TRUE(QFile::link(target + QStringLiteral(".pipe"), target));
            break;
        case Kind::LinkToDevice:
            // /dev/null is a character device on POSIX systems, so this gives a link to a device
            // under an ordinary-looking name.
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), target));
            break;
        case Kind::Socket: {
            // A socket file stays when its socket is closed.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            // Only the socket file that bind leaves on disk is wanted; nothing ever listens on it.
            ASSERT_GE(fd, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // sun_path must also hold the terminating zero. The address was zero-initialised, so
            // copying size() bytes leaves that zero in place whenever this check passes.
            ASSERT_LT(size_t(native.size()), sizeof address.sun_path);
            std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
            // EXPECT rather than ASSERT lets the descriptor still be closed when bind fails.
            EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
            break;
        }
        }
    }
    // Entries are made in list order, so an entry can be placed inside a Folder entry listed
    // earlier.
    void add(const QList<Entry>& entries) const
    {
        for (const Entry& entry : entries)
            add(entry);
    }
    // WriteOnly truncates, so an existing file is replaced in full rather than partly overwritten.
    void write(const QString& name, const QByteArray& data) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(data), data.size());
    }
    // A path that cannot be opened reads as an empty array. This compares unequal to any non-empty
    // expected content, so a missing file still fails the check.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

// Builds plain .pdf entries for name+'a' up to name+last. For example, last 'x' gives 24 files,
// from "…a.pdf" to "…x.pdf".
QList<Entry> lettersPresent(const QString& name, char last)
{
    QList<Entry> entries;
    for (char c = 'a'; c <= last; ++c)
        entries.append({name + QLatin1Char(c) + QStringLiteral(".pdf")});
    return entries;
}

// Holds the entries already present and the file name UniqueFileName should return, relative to
// the folder.
struct UniqueCase
{
    const char* name;
    QList<Entry> present;
    QString expected;
};

void PrintTo(const UniqueCase& c, std::ostream* os) { *os << c.name; }

class UniqueFileNameTest : public ::testing::TestWithParam<UniqueCase>
{
};

TEST_P(UniqueFileNameTest, FirstFreeSuffix)
{
    // Each case gets a fresh folder, so entries of one case never count in another.
    const FolderFixture folder;
    folder.add(GetParam().present);
    // The result is a full path inside the given folder, not a bare name.
    EXPECT_EQ(UniqueFileName(folder.path(), QStringLiteral("05Dec26_12"), QStringLiteral("pdf")),
              folder.path(GetParam().expected));
}

// Must be defined before the INSTANTIATE below, because the case values are built during static
// initialisation. Within one file, that runs in order of definition.
const QString runName = QStringLiteral("05Dec26_12");

// Suffixes start at 'a' even when the bare name is taken, and the first free letter wins, so with
// only 'b' taken the answer is 'a'. With 'a' to 'y' taken the next is "aa", not "z", and then "bb"
// once "aa" is taken. A folder or a dangling link of that name counts as taken, while a file with
// another extension does not.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UniqueFileNameTest,
    ::testing::Values(
        UniqueCase{"EmptyFolderGivesA", {}, QStringLiteral("05Dec26_12a.pdf")},
        UniqueCase{"BareNameTakenStillA", {{QStringLiteral("05Dec26_12.pdf")}},
                   QStringLiteral("05Dec26_12a.pdf")},
        UniqueCase{"OnlyBTakenGivesA", {{QStringLiteral("05Dec26_12b.pdf")}},
                   QStringLiteral("05Dec26_12a.pdf")},
        UniqueCase{"AToXTakenGivesY", lettersPresent(runName, 'x'), QStringLiteral("05Dec26_12y.pdf")},
        UniqueCase{"AToYTakenGivesAA", lettersPresent(runName, 'y'),
                   QStringLiteral("05Dec26_12aa.pdf")},
        UniqueCase{"AToYAndAATakenGivesBB",
                   lettersPresent(runName, 'y') + QList<Entry>{{QStringLiteral("05Dec26_12aa.pdf")}},
                   QStringLiteral("05Dec26_12bb.pdf")},
        UniqueCase{"OtherExtensionDoesNotCount", {{QStringLiteral("05Dec26_12a.tdf")}},
                   QStringLiteral("05Dec26_12a.pdf")},
        UniqueCase{"FolderCounts", {{QStringLiteral("05Dec26_12a.pdf"), Kind::Folder}},
                   QStringLiteral("05Dec26_12b.pdf")},
        UniqueCase{"BrokenLinkCounts", {{QStringLiteral("05Dec26_12a.pdf"), Kind::BrokenLink}},
                   QStringLiteral("05Dec26_12b.pdf")}),
    [](const auto& info) { return std::string(info.param.name); });

// A trailing '/' on the folder is not doubled, so the result equals the fixture's own joined path.
TEST(UniqueFileName, FolderWithTrailingSeparatorGetsNoSecondOne)
{
    const FolderFixture folder;
    EXPECT_EQ(UniqueFileName(folder.path() + QLatin1Char('/'), QStringLiteral("run"),
                             QStringLiteral("tdf")),
              folder.path(QStringLiteral("runa.tdf")));
}

// A name too long for a suffix and extension is cut short (at the end of a
// character: the limit is 255 bytes of UTF-8) so that the unique name fits;
// one that fits keeps all of itself.
TEST(UniqueFileName, ALongNameIsCutToFitTheSuffix)
{
    const FolderFixture folder;
    const QString e = QStringLiteral("\u00e9");
    struct Case { QString name; QString expected; };
    // A suffix letter plus ".tdf" takes 5 bytes, so a name may keep at most 250 bytes. 240 and 250
    // 'a'/'b' are kept, while 251 and 255 are cut to 250. "f" plus 127 "é" is 255 bytes; 125 "é"
    // would make 251, so 124 are kept (249 bytes) and no character is split.
    const Case cases[] = {
        {QString(240, QLatin1Char('a')), QString(240, QLatin1Char('a')) + QStringLiteral("a.tdf")},
        {QString(250, QLatin1Char('b')), QString(250, QLatin1Char('b')) + QStringLiteral("a.tdf")},
        {QString(251, QLatin1Char('c')), QString(250, QLatin1Char('c')) + QStringLiteral("a.tdf")},
        {QString(255, QLatin1Char('d')), QString(250, QLatin1Char('d')) + QStringLiteral("a.tdf")},
        {QLatin1Char('f') + e.repeated(127), QLatin1Char('f') + e.repeated(124) + QStringLiteral("a.tdf")},
    };
    for (const Case& c : cases) {
        const QString unique = UniqueFileName(folder.path(), c.name, QStringLiteral("tdf"));
        EXPECT_EQ(unique, folder.path(c.expected)) << c.name.toStdString();
        // Each result is written so its name is taken. The second call with 255 'd' then gives
        // suffix 'b' on the same 250-byte cut.
        folder.write(QFileInfo(unique).fileName(), "taken");
    }
    // The next free suffix of a cut name.
    EXPECT_EQ(UniqueFileName(folder.path(), QString(255, QLatin1Char('d')), QStringLiteral("tdf")),
              folder.path(QString(250, QLatin1Char('d')) + QStringLiteral("b.tdf")));
    const QString longTail = QStringLiteral("yy.tdf");
    // FitFileName cuts the name so that name and tail fit in 255 bytes. With the 6-byte "yy.tdf",
    // 255 'g' become 249, and "short" is kept whole.
    EXPECT_EQ(FitFileName(folder.path(), QString(255, QLatin1Char('g')), longTail), QString(249, QLatin1Char('g')));
    EXPECT_EQ(FitFileName(folder.path(), QStringLiteral("short"), longTail), QStringLiteral("short"));
}

// Holds the entries, the mask and the first plain file expected, which is empty when there is
// none.
struct FindCase
{
    const char* name;
    QList<Entry> present;
    QString mask;
    QString expected;
    // The entries told to be no plain file.
    QStringList others;
};

void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }

class FindFirstFileInTest : public ::testing::TestWithParam<FindCase>
{
};

// Each case checks one listing three ways: without the others list, with it, and through
// PlainFilesIn. value(0) of an empty list is an empty string, which matches an empty expected
// name.
TEST_P(FindFirstFileInTest, FirstRegularFileByName)
{
    const FolderFixture folder;
    folder.add(GetParam().present);
    EXPECT_EQ(FindFirstFileIn(folder.path(), GetParam().mask), GetParam().expected);
    QStringList others;
    // The two nulls stand for the unreadable-names list and the skipped set, the positions the
    // later tests fill.
    EXPECT_EQ(FindFirstFileIn(folder.path(), GetParam().mask, nullptr, nullptr, &others), GetParam().expected);
    // Others come back in name order, as the expected lists are written.
    EXPECT_EQ(others, GetParam().others);
    EXPECT_EQ(PlainFilesIn(folder.path(), GetParam().mask).value(0), GetParam().expected);
}

// Must be defined before the INSTANTIATE below for the same reason as runName. The NameWithoutDot
// case expects this mask to match "run" as well, even though "run" has no dot.
const QString all = QStringLiteral("*.*");

// Folders (even those named like files), pipes, dangling links, links to pipes or devices, and
// sockets are all reported as others. In MaskFilters the folder "c.txt" is outside the mask and is
// not reported, so others lists only entries the mask matches.
INSTANTIATE_TEST_SUITE_P(
    Folders, FindFirstFileInTest,
    ::testing::Values(
        FindCase{"Empty", {}, all, QString(), {}},
        FindCase{"OnlySubFolders",
                 {{QStringLiteral("sub"), Kind::Folder}, {QStringLiteral("x.tdf"), Kind::Folder}},
                 all, QString(), {QStringLiteral("sub"), QStringLiteral("x.tdf")}},
        FindCase{"OneFile", {{QStringLiteral("run.tdf")}}, all, QStringLiteral("run.tdf"), {}},
        FindCase{"FirstByName",
                 {{QStringLiteral("b.tdf")}, {QStringLiteral("c.tdf")}, {QStringLiteral("a.tdf")}},
                 all, QStringLiteral("a.tdf"), {}},
        FindCase{"NameWithoutDot", {{QStringLiteral("run")}}, all, QStringLiteral("run"), {}},
        FindCase{"SkipsFolderPipeAndBrokenLink",
                 {{QStringLiteral("a"), Kind::Folder},
                  {QStringLiteral("b"), Kind::Pipe},
                  {QStringLiteral("c"), Kind::BrokenLink},
                  {QStringLiteral("d.tdf")}},
                 all, QStringLiteral("d.tdf"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        FindCase{"OnlyAPipe", {{QStringLiteral("fifo"), Kind::Pipe}}, all, QString(), {QStringLiteral("fifo")}},
        // Other people's folders: a link's name does not tell what it is.
        FindCase{"SkipsLinksToPipesAndDevicesAndSockets",
                 {{QStringLiteral("a.tdf"), Kind::LinkToPipe},
                  {QStringLiteral("b.tdf"), Kind::LinkToDevice},
                  {QStringLiteral("c.tdf"), Kind::Socket},
                  {QStringLiteral("d.tdf")}},
                 all, QStringLiteral("d.tdf"),
                 {QStringLiteral("a.tdf"), QStringLiteral("a.tdf.pipe"), QStringLiteral("b.tdf"), QStringLiteral("c.tdf")}},
        FindCase{"MaskFilters",
                 {{QStringLiteral("a.txt")}, {QStringLiteral("b.tdf")}, {QStringLiteral("c.txt"), Kind::Folder}},
                 QStringLiteral("*.tdf"), QStringLiteral("b.tdf"), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Names the caller leaves out are passed over; the next one by name comes.
TEST(FindFirstFileIn, PassesOverSkippedNames)
{
    const FolderFixture folder;
    folder.add({{QStringLiteral("a.tdf")}, {QStringLiteral("b.tdf")}, {QStringLiteral("c.tdf")}});
    const QSet<QString> skipped{QStringLiteral("a.tdf"), QStringLiteral("b.tdf")};
    // Skipped names are passed over even though they come first by name.
    EXPECT_EQ(FindFirstFileIn(folder.path(), all, nullptr, &skipped), QStringLiteral("c.tdf"));
    const QSet<QString> everything{QStringLiteral("a.tdf"), QStringLiteral("b.tdf"), QStringLiteral("c.tdf")};
    // When every plain file is skipped, the result is empty.
    EXPECT_EQ(FindFirstFileIn(folder.path(), all, nullptr, &everything), QString());
}

TEST(FindFirstFileIn, MissingFolderGivesNothing)
{
    const FolderFixture folder;
    // A folder that does not exist gives an empty name rather than an error.
    EXPECT_EQ(FindFirstFileIn(folder.path(QStringLiteral("missing")), all), QString());
}

// Every plain file of one listing, in the order FindFirstFileIn takes them
// (capitals first), without the skipped names and the entries of other kinds.
TEST(PlainFilesIn, EveryPlainFileByName)
{
    const FolderFixture folder;
    folder.add({{QStringLiteral("b.tdf")}, {QStringLiteral("B.tdf")}, {QStringLiteral("a.tdf")},
                {QStringLiteral("c.tdf")}, {QStringLiteral("sub"), Kind::Folder}, {QStringLiteral("fifo"), Kind::Pipe}});
    const QSet<QString> skipped{QStringLiteral("c.tdf")};
    QStringList others;
    // "B.tdf" comes before "a.tdf" because names are compared by character code, capitals first.
    // "c.tdf" is skipped and appears in neither list, while "fifo" and "sub" are others in name
    // order.
    EXPECT_EQ(PlainFilesIn(folder.path(), all, nullptr, &skipped, &others),
              QStringList({"B.tdf", "a.tdf", "b.tdf"}));
    EXPECT_EQ(others, QStringList({"fifo", "sub"}));
    EXPECT_EQ(PlainFilesIn(folder.path(QStringLiteral("missing")), all), QStringList());
}

// Gives each move test its own throw-away folder, removed when the test ends.
class MoveFileByCopyTest : public ::testing::Test
{
protected:
    FolderFixture folder;
};

TEST_F(MoveFileByCopyTest, SameFileIsRefusedAndKept)
{
    folder.write(QStringLiteral("run.tdf"), "data");
    folder.add({QStringLiteral("sub"), Kind::Folder});
    const QString file = folder.path(QStringLiteral("run.tdf"));
    ASSERT_TRUE(QFile::link(file, folder.path(QStringLiteral("alias.tdf"))));
    // A hard link is a second name for the same file, so comparing paths alone cannot show that
    // source and target are one file.
    ASSERT_EQ(::link(QFile::encodeName(file).constData(),
                     QFile::encodeName(folder.path(QStringLiteral("hard.tdf"))).constData()),
              0);

    // These are the same file by the same path, through "sub/..", through a symbolic link and
    // through a hard link. A copy onto itself followed by deleting the source would lose the only
    // data, so each must be refused.
    for (const QString& target :
         {file, folder.path(QStringLiteral("sub/../run.tdf")), folder.path(QStringLiteral("alias.tdf")),
          folder.path(QStringLiteral("hard.tdf"))}) {
        EXPECT_FALSE(MoveFileByCopy(file, target)) << target.toStdString();
        EXPECT_EQ(FolderFixture::read(file), QByteArray("data"));
    }
}

TEST_F(MoveFileByCopyTest, OverwritesTargetAndDeletesSource)
{
    folder.write(QStringLiteral("in.tdf"), "new data");
    folder.add({QStringLiteral("backup"), Kind::Folder});
    folder.write(QStringLiteral("backup/in.tdf"), "old data that was longer");
    const QString source = folder.path(QStringLiteral("in.tdf"));
    const QString target = folder.path(QStringLiteral("backup/in.tdf"));

    // The old target is longer than the new data. Reading back exactly "new data" shows it was
    // replaced, not overwritten with a tail left over.
    EXPECT_TRUE(MoveFileByCopy(source, target));
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(FolderFixture::read(target), QByteArray("new data"));
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(folder.path(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("in.tdf")});
}

// Every name the file system takes can be moved, the longest too (the copy
// goes through a temporary file beside the target), in ASCII and in letters
// of two bytes each.
TEST_F(MoveFileByCopyTest, LongNamesAreMoved)
{
    folder.add({QStringLiteral("backup"), Kind::Folder});
    const QString e = QStringLiteral("\u00e9");
    // 251 'd' plus ".tdf" is 255 bytes, as is "f" plus 127 two-byte "é". A temporary name made by
    // adding to these would not fit, yet each move must succeed.
    const QStringList names = {QString(200, QLatin1Char('a')), QString(240, QLatin1Char('b')),
                               QString(250, QLatin1Char('c')), QString(251, QLatin1Char('d')) + QStringLiteral(".tdf"),
                               QStringLiteral("f") + e.repeated(127)};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Each file holds its own name, so the bytes read at the target show that the right file
        // arrived.
        folder.write(name, name.toUtf8());
        const QString target = folder.path(QStringLiteral("backup/") + name);
        QString error;
        EXPECT_TRUE(MoveFileByCopy(folder.path(name), target, &error)) << error.toStdString();
        EXPECT_EQ(FolderFixture::read(target), name.toUtf8());
        EXPECT_FALSE(QFileInfo::exists(folder.path(name)));
    }
    // Exactly the five moved files remain; Hidden also counts any dot-named leftover.
    EXPECT_EQ(QDir(folder.path(QStringLiteral("backup"))).entryList(QDir::Files | QDir::Hidden).size(), 5);
}

TEST_F(MoveFileByCopyTest, FailedCopyKeepsBothFiles)
{
    folder.write(QStringLiteral("in.tdf"), "data");
    folder.write(QStringLiteral("target.tdf"), "old");
    const QString source = folder.path(QStringLiteral("in.tdf"));

    // A missing source fails and leaves the existing target as it was.
    EXPECT_FALSE(MoveFileByCopy(folder.path(QStringLiteral("missing.tdf")),
                                folder.path(QStringLiteral("target.tdf"))));
    EXPECT_EQ(FolderFixture::read(folder.path(QStringLiteral("target.tdf"))), QByteArray("old"));

    // A target in a folder that does not exist fails and keeps the source.
    EXPECT_FALSE(MoveFileByCopy(source, folder.path(QStringLiteral("no/such/folder/in.tdf"))));
    EXPECT_EQ(FolderFixture::read(source), QByteArray("data"));

    folder.add({QStringLiteral("dir.tdf"), Kind::Folder});
    // A target name taken by a folder fails too, and the source stays.
    EXPECT_FALSE(MoveFileByCopy(source, folder.path(QStringLiteral("dir.tdf"))));
    EXPECT_EQ(FolderFixture::read(source), QByteArray("data"));
}

// A name that is no UTF-8 text cannot be opened by its text: it is told,
// not passed over in silence, and never returned.
TEST(FindFirstFileIn, TellsOfNamesThatAreNoText)
{
    const FolderFixture folder;
    // These names contain bytes that are not valid UTF-8, so QString cannot hold them. They are
    // made and removed with byte paths.
    const QByteArray files[] = {QFile::encodeName(folder.path()) + "/b\xE9" "d.tdf",
                                QFile::encodeName(folder.path()) + "/\xFF\xFE"};
    const QByteArray badFolder = QFile::encodeName(folder.path()) + "/dir\xE9";
    // Removed by their bytes: the temporary folder's clean-up goes by text.
    const auto removeBadNames = qScopeGuard([&] {
        for (const QByteArray& file : files)
            ::unlink(file.constData());
        ::rmdir(badFolder.constData());
    });
    for (const QByteArray& path : files) {
        // O_EXCL makes the test stop if such an entry already exists, instead of reusing it.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    ASSERT_EQ(::mkdir(badFolder.constData(), 0700), 0);
    folder.write(QStringLiteral("z.tdf"), "x");

    QStringList unreadable;
    // Unreadable names are reported in order with their bad bytes written as "\x" escapes. The
    // badly named folder is not reported, and the only readable file is still found.
    EXPECT_EQ(FindFirstFileIn(folder.path(), all, &unreadable), QStringLiteral("z.tdf"));
    EXPECT_EQ(unreadable, (QStringList{QStringLiteral("\\xFF\\xFE"), QStringLiteral("b\\xE9d.tdf")}));
}

// With no room for a byte more (a full disk): the move fails, the target
// stays the old file, the source stays whole, and nothing else is left.
TEST_F(MoveFileByCopyTest, AFullDiskLeavesTargetAndSourceAsTheyWere)
{
    folder.add({QStringLiteral("backup"), Kind::Folder});
    // 10000 bytes exceeds both limits tried, so the copy fails partway with 4096, or on its first
    // write with 0.
    const QByteArray data = QByteArray(10000, 'd');
    folder.write(QStringLiteral("in.tdf"), data);
    folder.write(QStringLiteral("backup/in.tdf"), "old");
    const QString source = folder.path(QStringLiteral("in.tdf"));
    const QString target = folder.path(QStringLiteral("backup/in.tdf"));
    // The lambda's report is empty exactly when the move fails. A Finished outcome with an empty
    // Report is therefore the expected result, and any text explains what went wrong.
    for (const long long limit : {0LL, 4096LL}) {
        const ChildProcess::Outcome outcome = ChildProcess::RunWithFileSizeLimit(limit, [&] {
            return MoveFileByCopy(source, target) ? QStringLiteral("the move reported success") : QString();
        });
        EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << limit << ": " << outcome.Report.toStdString();
        EXPECT_EQ(FolderFixture::read(source), data);
        EXPECT_EQ(FolderFixture::read(target), QByteArray("old"));
        // Listing every entry, hidden ones included, shows that no partial or temporary copy was
        // left beside the target.
        EXPECT_EQ(QDir(folder.path(QStringLiteral("backup"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("in.tdf")});
    }
    QString error;
    folder.add({QStringLiteral("full"), Kind::Folder});
    // Here the error text itself is the report. Writing past a file size limit fails with EFBIG,
    // whose system message is "File too large", and the move passes that text on.
    const ChildProcess::Outcome told = ChildProcess::RunWithFileSizeLimit(0, [&] {
        MoveFileByCopy(source, folder.path(QStringLiteral("full/in.tdf")), &error);
        return error;
    });
    EXPECT_EQ(told.Report, QStringLiteral("File too large"));
}

// A pipe or device in the input folder (a link to one, or one put in place
// of a listed file) is refused at once instead of blocking the batch.
TEST_F(MoveFileByCopyTest, APipeOrDeviceIsRefusedWithoutWaiting)
{
    folder.add({{QStringLiteral("pipe.tdf"), Kind::Pipe},
                {QStringLiteral("link.tdf"), Kind::LinkToPipe},
                {QStringLiteral("null.tdf"), Kind::LinkToDevice},
                {QStringLiteral("backup"), Kind::Folder}});
    for (const QString& name : {QStringLiteral("pipe.tdf"), QStringLiteral("link.tdf"), QStringLiteral("null.tdf")}) {
        const QString source = folder.path(name);
        const QString target = folder.path(QStringLiteral("backup/") + name);
        // A 10-second limit means a move blocked on opening a pipe shows up as an unfinished
        // outcome rather than hanging the tests.
        ChildProcess::Limits limits;
        limits.Seconds = 10;
        const ChildProcess::Outcome outcome = ChildProcess::Run(
            [&] { return MoveFileByCopy(source, target) ? QStringLiteral("the move reported success") : QString(); },
            limits);
        EXPECT_TRUE(outcome.Finished && outcome.Report.isEmpty()) << name.toStdString() << ": "
                                                                  << outcome.Report.toStdString();
        // exists follows links, so isSymLink also covers a link that is kept while its target is
        // unusable.
        EXPECT_TRUE(QFileInfo(source).isSymLink() || QFileInfo::exists(source)) << name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target)) << name.toStdString();
    }
}

// A file that a program still holds open for writing may grow yet: it is
// not moved, whether its stamp is given or not. It stays whole, so does the
// file at the target's name, and no copy is left; closed, it is moved.
TEST_F(MoveFileByCopyTest, AFileStillOpenForWritingStays)
{
    folder.add({QStringLiteral("backup"), Kind::Folder});
    folder.write(QStringLiteral("in.tdf"), "data");
    folder.write(QStringLiteral("backup/in.tdf"), "old");
    const QString source = folder.path(QStringLiteral("in.tdf"));
    const QString target = folder.path(QStringLiteral("backup/in.tdf"));
    // The writer keeps in.tdf open for appending through the first two move attempts.
    QFile writer(source);
    ASSERT_TRUE(writer.open(QIODevice::Append));
    const FileStamp stamp = FileStamp::Of(source);
    // The content is unchanged, but a file held open for writing counts as changed.
    EXPECT_EQ(MoveFileIfUnchanged(source, target, stamp), MoveResult::SourceChanged);
    EXPECT_FALSE(MoveFileByCopy(source, target));
    EXPECT_EQ(FolderFixture::read(source), QByteArray("data"));
    EXPECT_EQ(FolderFixture::read(target), QByteArray("old"));
    EXPECT_EQ(QDir(folder.path(QStringLiteral("backup"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("in.tdf")});

    writer.close();
    // Once the file is closed, the stamp taken earlier still matches, so the move goes ahead.
    EXPECT_EQ(MoveFileIfUnchanged(source, target, stamp), MoveResult::Moved);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(FolderFixture::read(target), QByteArray("data"));
}

// A link at the target's name, to a file or to nowhere, is a name in use:
// nothing is written through it and the source stays.
TEST_F(MoveFileByCopyTest, ALinkAtTheTargetIsNotWrittenThrough)
{
    folder.write(QStringLiteral("in.tdf"), "input");
    folder.write(QStringLiteral("precious.tdf"), "precious");
    const QString source = folder.path(QStringLiteral("in.tdf"));
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("precious.tdf")), folder.path(QStringLiteral("to-file.tdf"))));
    // This link points to "made.tdf", which does not exist. Writing through it would create that
    // file, which is checked for afterwards.
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("made.tdf")), folder.path(QStringLiteral("to-nowhere.tdf"))));
    for (const QString& name : {QStringLiteral("to-file.tdf"), QStringLiteral("to-nowhere.tdf")}) {
        QString error;
        EXPECT_FALSE(MoveFileByCopy(source, folder.path(name), &error)) << name.toStdString();
        EXPECT_EQ(error, QStringLiteral("a symbolic link has that name, so the name is taken"));
        EXPECT_TRUE(QFileInfo(folder.path(name)).isSymLink());
    }
    EXPECT_EQ(FolderFixture::read(source), QByteArray("input"));
    EXPECT_EQ(FolderFixture::read(folder.path(QStringLiteral("precious.tdf"))), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("made.tdf"))));
}

// The reasons of a refused move are said in the language in use, those of
// the file writer below the catalogue too.
TEST_F(MoveFileByCopyTest, ReasonsAreSaidInTheLanguageInUse)
{
    // The guard reloads English when the test ends, even after a failed ASSERT, so later tests
    // compare English reasons.
    const auto english = qScopeGuard([] { GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH")); });
    folder.write(QStringLiteral("in.tdf"), "input");
    folder.add({{QStringLiteral("pipe.tdf"), Kind::Pipe}});
    const QString source = folder.path(QStringLiteral("in.tdf"));
    ASSERT_TRUE(QFile::link(folder.path(QStringLiteral("nowhere.tdf")), folder.path(QStringLiteral("link.tdf"))));
    // The four reasons cover: source and target are the same file, a link at the target, a source
    // that is not a file, and a target name held by a pipe.
    const struct
    {
        const char* locale;
        const char* from;
        const char* to;
        QString reason;
    } cases[] = {
        {"LOCALE_GERMAN", "in.tdf", "in.tdf", QStringLiteral("Quelle und Ziel sind dieselbe Datei")},
        {"LOCALE_GERMAN", "in.tdf", "link.tdf",
         QStringLiteral(u"eine symbolische Verknüpfung trägt diesen Namen, der Name ist also vergeben")},
        {"LOCALE_GREEK", "pipe.tdf", "out.tdf",
         QStringLiteral(u"είναι φάκελος, σωλήνωση ή συσκευή, όχι αρχείο")},
        {"LOCALE_GREEK", "in.tdf", "pipe.tdf",
         QStringLiteral(u"δεν είναι κανονικό αρχείο (μια σωλήνωση, υποδοχή ή συσκευή έχει αυτό το όνομα)")},
    };
    for (const auto& c : cases) {
        GetTranslationFrm()->LoadLocale(QString::fromLatin1(c.locale));
        QString error;
        EXPECT_FALSE(MoveFileByCopy(folder.path(QLatin1String(c.from)), folder.path(QLatin1String(c.to)), &error));
        EXPECT_EQ(error, c.reason) << c.from << " to " << c.to;
    }
    EXPECT_EQ(FolderFixture::read(source), QByteArray("input"));
}

// A file is moved only as it was stamped: written to since, or another file
// put at its name (even one of the same size and time), it stays as it is,
// and so does the file at the target's name; no copy is left anywhere.
TEST_F(MoveFileByCopyTest, AFileChangedSinceItWasStampedStays)
{
    // English is loaded here so that this test does not depend on the locale an earlier test left.
    GetTranslationFrm()->LoadLocale(QStringLiteral("LOCALE_ENGLISH"));
    folder.add({QStringLiteral("backup"), Kind::Folder});
    const QString source = folder.path(QStringLiteral("in.tdf"));
    const QString target = folder.path(QStringLiteral("backup/in.tdf"));
    const QString other = folder.path(QStringLiteral("other.tdf"));
    struct Case { const char* change; std::function<void()> apply; };
    const Case cases[] = {
        {"appended", [&] { QFile file(source); ASSERT_TRUE(file.open(QIODevice::Append)); file.write("more"); }},
        {"replaced", [&] {
             folder.write(QStringLiteral("other.tdf"), "DATA");
             struct stat was {};
             ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &was), 0);
             const timespec times[2] = {was.st_atim, was.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0), 0);
             ASSERT_TRUE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(source).constData()) == 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Source and old target are rewritten before each case, so one case's change does not
        // carry into the next.
        folder.write(QStringLiteral("in.tdf"), "data");
        folder.write(QStringLiteral("backup/in.tdf"), "old");
        const FileStamp stamp = FileStamp::Of(source);
        ASSERT_TRUE(stamp.Exists);
        c.apply();
        // Whatever the change left is what must still be at the source after the refused move.
        const QByteArray now = FolderFixture::read(source);
        QString error;
        EXPECT_EQ(MoveFileIfUnchanged(source, target, stamp, &error), MoveResult::SourceChanged);
        EXPECT_EQ(error, QStringLiteral("the file was changed while it was being copied, so it stays where it is"));
        EXPECT_EQ(FolderFixture::read(source), now);
        EXPECT_EQ(FolderFixture::read(target), QByteArray("old"));
        EXPECT_EQ(QDir(folder.path(QStringLiteral("backup"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("in.tdf")});
    }
    // Unchanged: moved.
    const FileStamp stamp = FileStamp::Of(source);
    // After the loop the source holds "DATA" from the replaced case. A stamp taken now matches, so
    // the file is moved.
    EXPECT_EQ(MoveFileIfUnchanged(source, target, stamp), MoveResult::Moved);
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ(FolderFixture::read(target), QByteArray("DATA"));
}

// The move looks at the source again once the copy is written and just
// before the source is deleted. A change at either point (a write, or
// another file of the same size and time put at its name, a writer that
// opens it and keeps it open, a writer that the caller's own check finds
// still holding it) leaves the source as it is, no copy anywhere and an old file at the target's name whole
// (that name is free when the change comes after the copy is in place). A
// touch that moves only the time moves the file when its taken bytes are
// known, and leaves it when only its stamp is.
TEST_F(MoveFileByCopyTest, AChangeDuringTheMoveIsCaughtAtEachLook)
{
    folder.add({QStringLiteral("backup"), Kind::Folder});
    const QString source = folder.path(QStringLiteral("in.tdf"));
    const QString target = folder.path(QStringLiteral("backup/in.tdf"));
    // Each kind of change is applied at one stage of the move, to see that the move's look at that
    // stage catches it.
    enum class Change { Appended, Replaced, Touched, OpenedForWriting, HeldByTheCheck };
    // A writer that opens the file during the move and still holds it.
    std::unique_ptr<QFile> writer;
    // A writer that only the caller's check sees.
    bool heldByTheCheck = false;
    // This is the held-for-writing check handed to the move. It reports the real state, or always
    // "held" once the HeldByTheCheck change has fired.
    const auto isHeld = [&](const QString& path) { return heldByTheCheck || IsFileHeldForWriting(path); };
    const auto setTime = [](const QString& path, time_t seconds) {
        // UTIME_OMIT leaves the access time alone, and the modification time is set to whole
        // seconds.
        const timespec times[2] = {{0, UTIME_OMIT}, {seconds, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    const auto apply = [&](Change change) {
        switch (change) {
        case Change::Appended: {
            QFile file(source);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("more");
            break;
        }
        case Change::Replaced:
            folder.write(QStringLiteral("other.tdf"), "DATA");
            setTime(folder.path(QStringLiteral("other.tdf")), 1700000000);
            ASSERT_TRUE(::rename(QFile::encodeName(folder.path(QStringLiteral("other.tdf"))).constData(),
                                 QFile::encodeName(source).constData()) == 0);
            break;
        case Change::Touched:
            // Only the modification time moves, by 60 seconds; the bytes stay the same.
            setTime(source, 1700000060);
            break;
        case Change::OpenedForWriting:
            writer = std::make_unique<QFile>(source);
            ASSERT_TRUE(writer->open(QIODevice::Append));
            break;
        case Change::HeldByTheCheck:
            heldByTheCheck = true;
            break;
        }
    };
    // Copied fires once the copy is written and Committed just before the source is deleted,
    // giving 2 stages × 5 changes × 2 byte settings = 20 runs.
    for (const MoveStage stage : {MoveStage::Copied, MoveStage::Committed}) {
        for (const Change change :
             {Change::Appended, Change::Replaced, Change::Touched, Change::OpenedForWriting, Change::HeldByTheCheck}) {
            for (const bool bytesKnown : {false, true}) {
                SCOPED_TRACE(testing::Message() << "stage " << int(stage) << ", change " << int(change)
                                                << ", bytes known " << bytesKnown);
                folder.write(QStringLiteral("in.tdf"), "data");
                setTime(source, 1700000000);
                QFile::remove(target);
                // An old target exists only for the Copied stage. At Committed the copy already
                // holds the target name, so that name starts free.
                const bool oldTarget = stage == MoveStage::Copied;
                if (oldTarget)
                    folder.write(QStringLiteral("backup/in.tdf"), "old");
                // A byte limit of 1024 reads this 4-byte file's bytes and 0 reads none, which the
                // next line confirms through HasBytes.
                const TakenFile taken = TakenFile::Read(source, bytesKnown ? 1024 : 0);
                ASSERT_EQ(taken.HasBytes, bytesKnown);
                int calls = 0;
                // The callback runs at each stage and applies the change only at the chosen one.
                const MoveResult result = MoveFileIfUnchanged(source, target, taken, nullptr, [&](MoveStage now) {
                    ++calls;
                    if (now == stage)
                        apply(change);
                }, isHeld);
                // Closing the writer and clearing the flag before the checks keeps the next run
                // clean.
                writer.reset();
                heldByTheCheck = false;
                // A pure touch changes no bytes, so when the taken bytes are known the comparison
                // passes and the move completes. The callback ran once per stage, hence 2 calls.
                if (change == Change::Touched && bytesKnown) {
                    EXPECT_EQ(result, MoveResult::Moved);
                    EXPECT_FALSE(QFileInfo::exists(source));
                    EXPECT_EQ(FolderFixture::read(target), QByteArray("data"));
                    EXPECT_EQ(calls, 2);
                    continue;
                }
                EXPECT_EQ(result, MoveResult::SourceChanged);
                EXPECT_EQ(FolderFixture::read(source), change == Change::Appended ? QByteArray("datamore")
                                                       : change == Change::Replaced ? QByteArray("DATA")
                                                                                    : QByteArray("data"));
                // On SourceChanged the copy is removed. The target exists afterwards only if an
                // old file was there before.
                EXPECT_EQ(QFileInfo::exists(target), oldTarget);
                if (oldTarget) {
                    EXPECT_EQ(FolderFixture::read(target), QByteArray("old"));
                }
                EXPECT_EQ(QDir(folder.path(QStringLiteral("backup"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                          oldTarget ? QStringList{QStringLiteral("in.tdf")} : QStringList());
            }
        }
    }
}

TEST(EnsureFolder, MakesMissingParents)
{
    const FolderFixture folder;
    const QString path = folder.path(QStringLiteral("a/b/c"));
    EXPECT_TRUE(EnsureFolder(path, true));
    EXPECT_TRUE(QFileInfo(path).isDir());
    // A second call on a folder that already exists also reports success.
    EXPECT_TRUE(EnsureFolder(path, true));
}

TEST(EnsureFolder, FailureRaisesOnlyWhenAsked)
{
    const FolderFixture folder;
    folder.write(QStringLiteral("file"), "x");
    const QString path = folder.path(QStringLiteral("file/sub"));

    // A path under a plain file cannot be created; with false, failure is only returned.
    EXPECT_FALSE(EnsureFolder(path, false));
    // A name taken by a plain file is not a folder, so this also fails.
    EXPECT_FALSE(EnsureFolder(folder.path(QStringLiteral("file")), false));
    try {
        EnsureFolder(path, true);
        FAIL() << "no exception";
    } catch (const BronticaError& error) {
        // The error message is the translated "could not create" text, a space, and the path.
        EXPECT_EQ(error.message(), TxtCouldNotCreate() + QLatin1Char(' ') + path);
        EXPECT_TRUE(error.message().endsWith(QLatin1Char(' ') + path));
    }
}
}
