#pragma once

#include <QFrame>

class QLabel;

// A tab button of the options page switcher: a panel with a caption and a
// down flag; down is drawn sunken, up raised. A click on it says so.
class TOptionsTabButton : public QFrame
{
    Q_OBJECT

public:
    explicit TOptionsTabButton(QWidget* parent = nullptr);

    bool Down() const { return m_down; }
    // Stores the flag and sets the look to match.
    void SetDown(bool down);

    void SetCaption(const QString& caption);
    QString Caption() const;

Q_SIGNALS:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_caption;
    bool m_down = false;
};
