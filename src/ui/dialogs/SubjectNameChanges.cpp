/*
 * Holds an editable copy of each block's name record next to the name the block had, so that Fault
 * judges only names made or edited in the dialog. SetPrefix and SetName mark the set changed. The
 * form asks Fault before accepting, and Apply then writes the records back by index into the same
 * block list.
 */
#include "SubjectNameChanges.h"

#include "BlockCounters.h"
#include "KTCells.h"
#include "SubjectNameRule.h"

#include <algorithm>

SubjectNameChanges::SubjectNameChanges(const KTCells& blocks, int mostLayoutSubjects)
    : m_prefix(GetSampleNamePrefix()), m_mostLayoutSubjects(mostLayoutSubjects)
{
    m_records.reserve(size_t(blocks.Count()));
    for (KTCellBlockBase* block : blocks) {
        TChangeNamesRec record;
        block->GetChangeNamesRec(record);
        m_records.push_back(record);
        m_givenNames.push_back(record.Name);
    }
}

QString SubjectNameChanges::NameFor(const QString& prefix, int fixedId)
{
    // As NextSampleName builds the names of new subjects.
    return SampleNameFor(prefix, fixedId);
}

void SubjectNameChanges::SetPrefix(const QString& prefix)
{
    m_prefix = prefix;
    m_prefixTyped = true;
    // Every name is rewritten from its own FixedID, so a name that comes out as it was still
    // counts as changed.
    m_changed = true;
    for (TChangeNamesRec& record : m_records)
        record.Name = NameFor(prefix, record.FixedID);
}

void SubjectNameChanges::SetName(int i, const QString& name)
{
    m_records.at(size_t(i)).Name = name;
    m_changed = true;
}

int SubjectNameChanges::LargestNumber() const
{
    // A layout numbers its subjects from 1; new subjects go on from the
    // counter.
    int largest = std::max(SampleCounter(), m_mostLayoutSubjects);
    // Example: a counter of 12, a layout of 24 and a subject numbered 30 give 30.
    for (const TChangeNamesRec& record : m_records)
        largest = std::max(largest, record.FixedID);
    return largest;
}

QString SubjectNameChanges::Fault() const
{
    if (m_prefixTyped) {
        const QString fault = SubjectNameRule::PrefixFault(m_prefix, LargestNumber());
        if (!fault.isEmpty())
            return fault;
    }
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        // Compared with the name read at construction, so a name a prefix rebuilt into its old
        // text is not judged.
        if (m_records[i].Name == m_givenNames[i])
            continue;
        const QString fault = SubjectNameRule::Fault(m_records[i].Name);
        if (!fault.isEmpty())
            return fault;
    }
    return QString();
}

bool SubjectNameChanges::Apply(const KTCells& blocks) const
{
    if (m_changed) {
        for (int i = 0; i < Count() && i < blocks.Count(); ++i)
            blocks.GetItem(i)->SetFromChangeNamesRec(Record(i));
    }
    if (m_prefixTyped)
        SetSampleNamePrefix(m_prefix);
    return m_changed;
}
