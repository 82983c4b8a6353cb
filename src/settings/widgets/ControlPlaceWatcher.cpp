/*
 * Keeps a file of the on-screen places of a window's controls beside the control dump. Watch makes
 * or reuses one watcher per window, found among the window's direct children by its object name,
 * and writes the file at once. The watcher then filters show, hide, move and resize events on the
 * window and its controls. Most of these events only start a zero-interval single-shot timer, so a
 * burst of them gives one write after control returns to the event loop.
 */
#include "ControlPlaceWatcher.h"

#include "CatalogueGetters.h"
#include "ControlDumpFile.h"
#include "ErrorReporter.h"
#include "ExceptionGuard.h"
#include "TBronticaConfigManager.h"

#include <QEvent>
#include <QWidget>

namespace {
constexpr char watcherName[] = "_bronticaControlPlaceWatcher";

// "left,top,width,height" on the screen, or empty when not shown.
QString placeOf(const QWidget* widget, bool windowShown)
{
    if (!windowShown || !widget->isVisible())
        return {};
    // The top-left corner is mapped to screen coordinates, so an 80 by 24 control at screen point
    // (110, 220) gives "110,220,80,24".
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1,%2,%3,%4").arg(topLeft.x()).arg(topLeft.y()).arg(widget->width()).arg(widget->height());
}

// The same controls, in the same order, as the control dump.
void setPlaces(const QString& prefix, const QWidget* control, bool windowShown, QStringList& lines)
{
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        if (!widget->objectName().isEmpty())
            SetControlDumpValue(lines, prefix + widget->objectName(), placeOf(widget, windowShown));
        setPlaces(prefix, widget, windowShown, lines);
    }
}

bool isPlaceEvent(QEvent::Type type)
{
    return type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize;
}
}

QString ControlPlaceWatcher::PlacesFile(const QString& controlsFile)
{
    return controlsFile + QStringLiteral(".places");
}

void ControlPlaceWatcher::Watch(const QString& prefix, QWidget* window)
{
    auto* watcher = window->findChild<ControlPlaceWatcher*>(QLatin1String(watcherName), Qt::FindDirectChildrenOnly);
    if (!watcher)
        watcher = new ControlPlaceWatcher(prefix, window);
    // A second Watch on the same window reuses its watcher but takes the new prefix and picks up
    // controls added since.
    watcher->m_prefix = prefix;
    watcher->WatchControls(window);
    watcher->WritePlaces(true);
}

ControlPlaceWatcher::ControlPlaceWatcher(const QString& prefix, QWidget* window)
    : QObject(window)
    , m_prefix(prefix)
    , m_window(window)
{
    setObjectName(QLatin1String(watcherName));
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    // The callback filters the controls again, so controls created after Watch are followed too.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        GuardExceptions([this] {
            if (m_window)
                WatchControls(m_window);
            if (!WritePlaces(true) && !m_failureReported) {
                m_failureReported = true;
                ShowError(TxtCouldNotCreate() + QLatin1Char(' ') +
                          PlacesFile(GetConfigManager()->ControlsFile));
            }
        });
    });
}

// Installing the filter again on a control keeps one filter.
void ControlPlaceWatcher::WatchControls(QWidget* control)
{
    control->installEventFilter(this);
    for (QObject* child : control->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow())
            WatchControls(widget);
    }
}

bool ControlPlaceWatcher::WritePlaces(bool windowShown)
{
    // Once the window is deleted the QPointer is null, and nothing is written.
    if (!m_window)
        return true;
    const QString file = PlacesFile(GetConfigManager()->ControlsFile);
    QStringList lines;
    // The file is read first, so lines of other windows and other keys stay.
    if (!LoadControlDumpLines(file, &lines))
        return false;
    SetControlDumpValue(lines, m_prefix + m_window->objectName(), placeOf(m_window, windowShown));
    setPlaces(m_prefix, m_window, windowShown, lines);
    return SaveControlDumpLines(file, lines);
}

void ControlPlaceWatcher::WriteLater()
{
    if (!m_timer.isActive())
        m_timer.start();
}

bool ControlPlaceWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (!isPlaceEvent(event->type()))
        return false;
    GuardExceptions([&] {
        // A window closing may be deleted before a later write; its controls
        // may still count as visible while it is being hidden.
        if (watched == m_window && event->type() == QEvent::Hide)
            WritePlaces(false);
        else
            WriteLater();
    });
    // Events are never consumed.
    return false;
}
