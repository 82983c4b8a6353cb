/*
 * Keeps the buttons in a list indexed like the items and adds each to an exclusive button group
 * with its index as id. The group's id signals drive this widget's signals: a click goes out as
 * clicked, and a toggle goes out as itemIndexChanged only when the checked index moved, which
 * m_lastIndex records.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { Q_EMIT clicked(id); });
    // One change of choice can toggle two buttons; comparing with m_lastIndex emits one signal per
    // change of index.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool) {
        const int index = itemIndex();
        if (index != m_lastIndex) {
            m_lastIndex = index;
            Q_EMIT itemIndexChanged(index);
        }
    });
}

void RadioGroup::setItems(const QStringList& items)
{
    for (QRadioButton* button : std::as_const(m_buttons)) {
        m_group->removeButton(button);
        delete button;
    }
    m_buttons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        m_group->addButton(button, i);
        m_buttons.append(button);
    }
    arrange();
    // The new buttons are all unchecked, so the index is now -1, and this is signalled only when
    // it was something else.
    if (m_lastIndex != -1) {
        m_lastIndex = -1;
        Q_EMIT itemIndexChanged(-1);
    }
}

QStringList RadioGroup::items() const
{
    QStringList texts;
    for (const QRadioButton* button : m_buttons)
        texts.append(button->text());
    return texts;
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons.at(index) : nullptr;
}

int RadioGroup::itemIndex() const
{
    return m_group->checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QRadioButton* target = button(index)) {
        target->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; let go of it for a moment.
    m_group->setExclusive(false);
    for (QRadioButton* b : std::as_const(m_buttons))
        b->setChecked(false);
    m_group->setExclusive(true);
}

void RadioGroup::setColumns(int columns)
{
    m_columns = std::max(columns, 1);
    arrange();
}

void RadioGroup::arrange()
{
    // Column by column: the first column is filled from the top, then the next.
    const int rows = std::max<int>(1, int((m_buttons.size() + m_columns - 1) / m_columns));
    for (int i = 0; i < m_buttons.size(); ++i) {
        m_layout->removeWidget(m_buttons.at(i));
        m_layout->addWidget(m_buttons.at(i), i % rows, i / rows);
    }
}
