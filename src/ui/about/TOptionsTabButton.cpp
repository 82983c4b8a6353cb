/*
 * Draws a panel with a centred caption, sunken when down and raised when up, and signals a
 * left-button release inside it.
 */
#include "TOptionsTabButton.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

TOptionsTabButton::TOptionsTabButton(QWidget* parent)
    : QFrame(parent)
    , m_caption(new QLabel(this))
{
    setFrameShape(QFrame::Panel);
    setLineWidth(2);
    m_caption->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->addWidget(m_caption);
    // Gives the raised look at once; storing the flag alone would leave the frame's default
    // shadow.
    SetDown(false);
}

void TOptionsTabButton::SetDown(bool down)
{
    m_down = down;
    setFrameShadow(down ? QFrame::Sunken : QFrame::Raised);
}

void TOptionsTabButton::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString TOptionsTabButton::Caption() const
{
    return m_caption->text();
}

void TOptionsTabButton::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}
