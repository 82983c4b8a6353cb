#include "SubjectNameChanges.h"

#include "BlockCounters.h"
#include "CatalogueGetters.h"
#include "KTCells.h"
#include "SubjectNameRule.h"

SubjectNameChanges::SubjectNameChanges(const KTCells& blocks) : m_prefix(GetSampleNamePrefix())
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

QString SubjectNameChanges::Fault() const
{
    for (std::size_t i = 0; i < m_records.size(); ++i) {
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
