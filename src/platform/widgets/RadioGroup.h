#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

// A framed, captioned group of radio buttons of which at most one is
// checked; the items are set as a list of texts and the choice is read as an
// index (-1 for none).
class RadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Replaces the buttons by one per text, none checked.
    void setItems(const QStringList& items);
    QStringList items() const;
    int count() const { return int(m_buttons.size()); }
    QRadioButton* button(int index) const;

    int itemIndex() const;
    // Checks the button of that index (-1 or out of range: none). Emits
    // itemIndexChanged but not clicked.
    void setItemIndex(int index);

    // Number of button columns, filled column by column.
    void setColumns(int columns);
    int columns() const { return m_columns; }

Q_SIGNALS:
    // The user clicked the button of that index.
    void clicked(int index);
    // The checked button changed, by the user or by setItemIndex.
    void itemIndexChanged(int index);

private:
    void arrange();

    QButtonGroup* m_group;
    QGridLayout* m_layout;
    QList<QRadioButton*> m_buttons;
    int m_columns = 1;
    int m_lastIndex = -1;
};
