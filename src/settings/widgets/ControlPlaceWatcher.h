#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// The places of a window's controls on the screen, for a tool that drives
// the program from outside (the control dump's handles mean nothing outside
// it). They are kept in the file beside the control dump (PlacesFile), one
// line a control under the dump's key: prefix + name + "=" + left, top,
// width and height in screen pixels, separated by commas; empty while the
// control is not on the screen. The lines follow the controls: whenever the
// window or one of its controls is shown, hidden, moved or resized,
// the file is written again once the event has been handled (at once when
// the window itself is hidden, as it may be gone right after).
class ControlPlaceWatcher : public QObject
{
public:
    // The file of the places beside the control dump's file.
    static QString PlacesFile(const QString& controlsFile);

    // Writes the places of the window's controls now and keeps them current
    // for as long as the window lives (one watcher per window).
    static void Watch(const QString& prefix, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ControlPlaceWatcher(const QString& prefix, QWidget* window);

    void WatchControls(QWidget* control);
    // False when the file could not be written. While the window is being
    // hidden (windowShown false) every place is written empty.
    bool WritePlaces(bool windowShown);
    void WriteLater();

    QString m_prefix;
    QPointer<QWidget> m_window;
    QTimer m_timer;
    // A failure is reported once, not at every move.
    bool m_failureReported = false;
};
