#pragma once

#include "FileStamp.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class TAutomationFileSystem;

// The next input file of the batch automation, asked for once a tick.
struct InputFileChoice
{
    // The file to take (without folder); empty when none is ready.
    QString Name;
    // Its stamp when it was found settled.
    FileStamp Stamp;
    // What the listing found that cannot be taken: names that cannot be
    // opened by their text, entries that are no plain file.
    QStringList UnreadableNames;
    QStringList NotFiles;
};

// Chooses the automation's next input file: the first plain file of the
// input folder by name that is not skipped, has kept the same stamp for the
// settling time and that no writer on this computer still holds (the file
// system's IsHeldForWriting: the lease, or the watch of the folder).
// Another program may still be writing a file, slowly or over a network
// share: a file that changed, or that a writer still holds, waits, and the
// files after it may go first.
//
// One tick lists the folder once and stamps each file at most once (up to
// the one taken), so a backlog of thousands of files costs one pass.
class InputFileChooser
{
public:
    // How long (ms) a file must stay unchanged before it is taken.
    static constexpr int kSettlingTime = 2000;
    // A timer may fire a little early (a coarse timer up to 5 % of its
    // interval): a file seen one tick of the settling time ago counts as
    // settled when the tick came up to this share of the settling time
    // early.
    static constexpr int kSettlingTolerancePercent = 5;

    void SetSettlingTime(int milliseconds) { m_settlingTime = milliseconds; }
    int SettlingTime() const { return m_settlingTime; }
    // The clock the settling is measured with (ms of a clock that never goes
    // back); the steady clock unless set.
    void SetClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    qint64 Now() const;

    // Every file seen is forgotten: each must settle anew.
    void Forget() { m_sightings.clear(); }
    // Stamps every file of folder now, as a tick would, without choosing one:
    // a file that keeps its stamp is then settled one settling time later.
    void Sight(TAutomationFileSystem& fileSystem, const QString& folder);
    // One tick's choice among the files of folder (with its trailing
    // delimiter), the names in skipped passed over.
    InputFileChoice Next(TAutomationFileSystem& fileSystem, const QString& folder, const QSet<QString>& skipped);

private:
    // Whether the file has kept its stamp for the settling time; the stamp
    // seen now is remembered, with the time it was first seen.
    bool hasSettled(const QString& name, const FileStamp& stamp, qint64 now);
    // Files no longer listed are forgotten.
    void forgetAllBut(const QStringList& names);

    // Each file as last seen, and since when (settling clock) it has looked
    // so.
    struct Sighting
    {
        FileStamp Stamp;
        qint64 Since = 0;
    };
    QHash<QString, Sighting> m_sightings;
    int m_settlingTime = kSettlingTime;
    std::function<qint64()> m_clock;
};
