/*
 * Picks the batch input file a tick may take by remembering, for each listed name, the stamp last
 * seen and the clock time it was first seen with that stamp. Next and Sight both drop names the
 * folder no longer lists, then record stamps through hasSettled. Only Next returns a choice, and
 * it stops stamping at the first file that qualifies.
 */
#include "InputFileChooser.h"

#include "SteadyMilliseconds.h"
#include "TAutomationFileSystem.h"

qint64 InputFileChooser::Now() const
{
    return m_clock ? m_clock() : SteadyMilliseconds();
}

InputFileChoice InputFileChooser::Next(TAutomationFileSystem& fileSystem, const QString& folder,
                                       const QSet<QString>& skipped)
{
    InputFileChoice choice;
    const QStringList names = fileSystem.ListFiles(folder, &choice.UnreadableNames, &choice.NotFiles);
    // Pruning first keeps sightings to the names listed now, so a file that is removed and written
    // again must settle anew.
    forgetAllBut(names);
    const qint64 now = Now();
    for (const QString& name : names) {
        if (skipped.contains(name))
            continue;
        const QString path = folder + name;
        const FileStamp stamp = fileSystem.StampOf(path);
        // Still being written, perhaps: the files after it may go first.
        if (!hasSettled(name, stamp, now) || fileSystem.IsHeldForWriting(path))
            continue;
        choice.Name = name;
        choice.Stamp = stamp;
        break;
    }
    return choice;
}

void InputFileChooser::Sight(TAutomationFileSystem& fileSystem, const QString& folder)
{
    const QStringList names = fileSystem.ListFiles(folder, nullptr, nullptr);
    forgetAllBut(names);
    const qint64 now = Now();
    for (const QString& name : names)
        hasSettled(name, fileSystem.StampOf(folder + name), now);
}

bool InputFileChooser::hasSettled(const QString& name, const FileStamp& stamp, qint64 now)
{
    auto sighting = m_sightings.find(name);
    // A name not seen before, or one whose stamp changed, restarts its wait at now.
    if (sighting == m_sightings.end() || sighting->Stamp != stamp)
        sighting = m_sightings.insert(name, {stamp, now});
    // The settling time less what an early tick may lack of it.
    const qint64 enough = m_settlingTime - qint64(m_settlingTime) * kSettlingTolerancePercent / 100;
    return stamp.Exists && now - sighting->Since >= enough;
}

void InputFileChooser::forgetAllBut(const QStringList& names)
{
    if (m_sightings.isEmpty())
        return;
    const QSet<QString> listed(names.begin(), names.end());
    for (auto it = m_sightings.begin(); it != m_sightings.end();)
        it = listed.contains(it.key()) ? std::next(it) : m_sightings.erase(it);
}
