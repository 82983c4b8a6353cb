#pragma once

#include <QLabel>

// A label whose text wraps onto as many lines as its width needs, and which
// asks its layout for the height of all of them (a plain wrapping label in a
// window of fixed size may be given fewer lines than its text has).
class WrappingLabel : public QLabel
{
public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    // Asks for the height the text needs at the present width (call after
    // setting a text).
    void FitHeight();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};
