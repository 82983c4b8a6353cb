#pragma once

#include "TChangeNamesRec.h"

#include <QString>

#include <vector>

class KTCells;

// The names of the subject blocks while the name change dialog edits them,
// and the rule by which they go back.
//
// Typing an ID prefix names every subject with the prefix, a blank and its
// own number (FixedID), as the counters name new subjects, so that no two
// subjects share a name; an empty prefix stands for the catalogue's "ID"
// word. On OK changed names go back to their blocks, and a prefix that was
// typed becomes the prefix of future subjects; without typing the prefix
// stays as it was.
//
// A typed prefix is refused when a name it makes would break the subject
// name rule, for any number up to the largest a subject of the run can get:
// the run's subjects' own, the counter's next one, and what a default
// layout numbers (mostLayoutSubjects).
class SubjectNameChanges
{
public:
    // One record per block, in block order; the prefix is the current one.
    explicit SubjectNameChanges(const KTCells& blocks, int mostLayoutSubjects = 0);

    int Count() const { return int(m_records.size()); }
    const TChangeNamesRec& Record(int i) const { return m_records.at(size_t(i)); }

    const QString& Prefix() const { return m_prefix; }
    // The prefix was typed: every name is made from it.
    void SetPrefix(const QString& prefix);
    // One name was edited.
    void SetName(int i, const QString& name);

    bool Changed() const { return m_changed; }
    bool PrefixTyped() const { return m_prefixTyped; }
    // Why the names may not go back: a typed prefix that makes too long a
    // name (SubjectNameRule::PrefixFault for LargestNumber), or a name made
    // or edited here that the subject name rule refuses. Names left as they
    // were (read from a file, perhaps longer) are not judged. Empty when
    // they may.
    QString Fault() const;
    // The largest number a subject of the run can be named with.
    int LargestNumber() const;

    // The name of a subject with that number under the prefix.
    static QString NameFor(const QString& prefix, int fixedId);

    // OK: the changed names go back to the blocks (the same list, unchanged
    // since) and a typed prefix is kept for future subjects. True when names
    // were changed.
    bool Apply(const KTCells& blocks) const;

private:
    std::vector<TChangeNamesRec> m_records;
    // The names as the blocks had them, in block order.
    std::vector<QString> m_givenNames;
    QString m_prefix;
    int m_mostLayoutSubjects = 0;
    bool m_changed = false;
    bool m_prefixTyped = false;
};
