#include "SubjectNameChanges.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "KTCells.h"

SubjectNameChanges::SubjectNameChanges(const KTCells& blocks) : m_prefix(GetSampleNamePrefix())
{
    m_records.reserve(size_t(blocks.Count()));
    for (KTCellBlockBase* block : blocks) {
        TChangeNamesRec record;
        block->GetChangeNamesRec(record);
        m_records.push_back(record);
    }
}

QString SubjectNameChanges::NameFor(const QString& prefix, int fixedId)
{
    // As NextSampleName builds the names of new subjects.
    const QString word = prefix.isEmpty() ? TxtID() : prefix;
    return word + QLatin1Char(' ') + QString::number(fixedId);
}

void SubjectNameChanges::SetPrefix(const QString& prefix)
{
    m_prefix = prefix;
    m_prefixTyped = true;
    m_changed = true;
    for (TChangeNamesRec& record : m_records)
        record.Name = NameFor(prefix, record.FixedID);
}

void SubjectNameChanges::SetName(int i, const QString& name)
{
    m_records.at(size_t(i)).Name = name;
    m_changed = true;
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
