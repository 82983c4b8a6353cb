#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>

// The one way the program writes a file: the file is complete or not there.
//
// The bytes go to a new temporary file beside the target, named after it with
// a dot and six random letters ("run.tdf.k3Xq9Z"); a name too long for that
// (more than 248 of the 255 bytes a name may have) is cut short for the
// temporary file, which keeps the dot and the letters. Every write goes straight
// to the system and is checked; the temporary file is flushed to the disk and
// closed, each step checked, and only then renamed over the target (its time
// stamp later than the replaced file's, its permissions the same). Any
// failure removes the temporary file and leaves an existing target as it was;
// ErrorString() then says why in words ("No space left on device").
//
// A process killed between the temporary file's creation and its rename
// leaves that temporary file behind; the target is the old or the new file.
class SafeFileWriter
{
public:
    // A symbolic link at the target's name: Follow writes the file it points
    // to, as an editor does; Refuse takes the name as used and writes nothing.
    // (The rename replaces whatever entry has the name by then, so a link put
    // there later is replaced, never written through.)
    enum class LinkPolicy { Follow, Refuse };

    explicit SafeFileWriter(const QString& fileName, LinkPolicy links = LinkPolicy::Follow);
    // Cancels a write that was not committed.
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Makes the temporary file. False when the target is a folder or another
    // entry that is no plain file, an existing file that may not be written,
    // a refused link, or when no file can be made in its folder.
    bool Open();
    // Writes all bytes or fails; after a failure every further call fails.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Flushes, closes and renames the temporary file over the target.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Cancel();

    QString ErrorString() const { return m_error; }

    // The whole file in one call. False, with the reason in *error, when it
    // could not be written; nothing has changed then.
    static bool WriteFile(const QString& fileName, const QByteArray& bytes, QString* error,
                          LinkPolicy links = LinkPolicy::Follow);

private:
    bool resolveTarget();
    bool checkTarget();
    QByteArray temporaryStem() const;
    bool createTemporary();
    void stampLaterThanReplaced();
    bool fail(const QString& reason);
    bool failWithErrno(int code);
    void discard();

    QString m_fileName;
    LinkPolicy m_links;
    // The native path written (a followed link's file) and the temporary file.
    QByteArray m_target;
    QByteArray m_temporary;
    int m_fd = -1;
    // The permission bits of the file replaced; -1 when there is none.
    int m_mode = -1;
    // The time stamp of the file replaced, when there is one.
    bool m_replaces = false;
    timespec m_replacedTime{};
    bool m_failed = false;
    QString m_error;
};
