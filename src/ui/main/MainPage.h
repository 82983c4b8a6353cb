#pragma once

#include <QWidget>

class QVBoxLayout;

// One page of the main window. The page arrows sit at the bottom of the page
// shown, above the page's own bottom panel where it has one.
class MainPage : public QWidget
{
public:
    using QWidget::QWidget;

    // Every caption of the page from the catalogue.
    virtual void Localise() = 0;
    // The page's layout, where the arrows go.
    QVBoxLayout* PageLayout() const;
    virtual QWidget* BottomPanel() const { return nullptr; }
};
