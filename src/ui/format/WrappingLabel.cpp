/*
 * A word-wrapping QLabel that works out its own minimum height from the wrapped text's bounding
 * box whenever its width or its font changes.
 */
#include "WrappingLabel.h"

#include <QEvent>

#include <algorithm>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

void WrappingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    FitHeight();
}

void WrappingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitHeight();
}

void WrappingLabel::FitHeight()
{
    // Measured here: QLabel's own height for a width never falls below the
    // minimum height set last.
    const QMargins margins = contentsMargins();
    // A negative indent is treated as 0 by the max.
    const int textWidth = width() - margins.left() - margins.right() - 2 * margin() - std::max(indent(), 0);
    if (textWidth <= 0)
        return;
    // The very tall rectangle leaves only the width to limit the wrapping.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, textWidth, 100000),
                                                  int(Qt::TextWordWrap | alignment()), this->text());
    const int needed = text.height() + margins.top() + margins.bottom() + 2 * margin();
    // The height is set only when it changes, so an unchanged height does not ask the layout to
    // work again.
    if (minimumHeight() != needed)
        setMinimumHeight(needed);
}
