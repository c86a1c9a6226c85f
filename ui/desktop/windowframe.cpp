// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowframe.h"

#include "xevents.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <utility>

namespace yamanero {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

class UnmaximisedKeeper : public QObject {
    Q_OBJECT
public:
    explicit UnmaximisedKeeper(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowStateChange && (window_->windowState() & kLarger)) {
            // Undone after the change has been delivered: the platform is still in the middle of it.
            QTimer::singleShot(0, this, [this] {
                if (window_ && (window_->windowState() & kLarger))
                    window_->setWindowState(window_->windowState() & ~kLarger);
            });
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

QRect AvailableFor(const QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

/// Places a window again once it knows its frame: the first placement could only guess it. An X window manager tells
/// the frame only in the X events of the window (its extents, the frame it takes the window into), however long it
/// takes; as it maps the window it may put it elsewhere too (xfwm4 does with a window larger than the screen), and the
/// game places it again. Once the window has been shown in its frame, it is the player's: the game never moves it
/// again. Where there is no X server, the platform knows the frame as the window shows (offscreen), or the compositor
/// places the window itself (Wayland), and the window is placed once.
class Placement : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    Placement(QWidget* window, std::function<QPoint()> centre)
        : QObject(window)
        , window_(window)
        , centre_(std::move(centre))
    {
        setObjectName(QString::fromLatin1(kName));
        window->installEventFilter(this);
        if (x::OnX())
            QCoreApplication::instance()->installNativeEventFilter(this);
    }

    /// The placement a window already has, or none.
    static Placement* Of(const QWidget* window)
    {
        return qobject_cast<Placement*>(
            window->findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    void CentreOver(std::function<QPoint()> centre) { centre_ = std::move(centre); }

    /// Shown, placed, and the desktop's answer to the last move in: the window stays where it is.
    bool Settled() const { return shown_ && !asked_ && !answerDue_ && (!x::OnX() || (settled_ && told_)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            if (!x::OnX())
                Ask();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (!shown_)
            return false;
        const x::News news = x::Read(type, message, window_->internalWinId());
        switch (news.told) {
        case x::Told::Reparented:
            reparented_ = true;
            break;
        case x::Told::FrameTold:
            // The frame, known at last: placed by it once, whenever the window manager tells it
            // (xfwm4 tells it only after it has shown the window).
            if (!told_ || !settled_)
                Ask();
            told_ = true;
            break;
        case x::Told::Configured:
            if (answerDue_ && x::Since(news.sequence, moved_)) {
                // The desktop's answer to the game's move: where it puts the window, it stays.
                answerDue_ = false;
            } else if ((reparented_ || told_) && !settled_ && !answerDue_) {
                // The window manager put it elsewhere as it mapped it.
                Ask();
            }
            break;
        case x::Told::Exposed:
            // Shown in its frame: from now on a move is the player's. A placement asked for before
            // still comes.
            settled_ = settled_ || reparented_ || told_;
            break;
        case x::Told::Nothing:
            break;
        }
        // Shown in its frame, placed and answered: no event can move the window again, and the
        // filter stops reading them.
        if (Settled())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        // Qt reads the event after this filter: the window's frame is read in a queued call.
        return false;
    }

private:
    void Ask()
    {
        if (asked_)
            return;
        asked_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                asked_ = false;
                Place();
            },
            Qt::QueuedConnection);
    }

    /// Moves the window to where its frame belongs, unless it stands there already.
    void Place()
    {
        QWindow* handle = window_->windowHandle();
        const QRect available = AvailableFor(window_);
        if (!handle || !window_->isVisible() || available.isEmpty())
            return;
        // A frame the window manager has not told yet is no frame to place by.
        if (x::OnX() && handle->frameMargins().isNull())
            return;
        const QRect frame = handle->frameGeometry();
        const QRect placed = PlaceInside(frame, centre_ ? centre_() : available.center(), available);
        if (placed.topLeft() == frame.topLeft())
            return;
        if (x::OnX()) {
            moved_ = x::Mark();
            answerDue_ = true;
        }
        // Asked of the window the toolkit shows, whose geometry follows only what the desktop
        // reports: where the window manager keeps the window elsewhere, the widget knows it.
        const QMargins margins = handle->frameMargins();
        handle->setPosition(placed.topLeft() + QPoint(margins.left(), margins.top()));
    }

    static constexpr const char* kName = "yamaneroPlacement";
    QWidget* window_;
    std::function<QPoint()> centre_;
    bool shown_ = false;
    bool reparented_ = false;
    bool told_ = false;
    bool settled_ = false;
    bool asked_ = false;
    bool answerDue_ = false;
    std::uint32_t moved_ = 0;
};

Placement* PlaceOnceFramed(QWidget* window, std::function<QPoint()> centre)
{
    if (Placement* placement = Placement::Of(window)) {
        placement->CentreOver(std::move(centre));
        return placement;
    }
    return new Placement(window, std::move(centre));
}

} // namespace

Qt::WindowFlags CloseButtonOnly(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

bool Placed(const QWidget* window)
{
    const Placement* placement = Placement::Of(window);
    return placement && placement->Settled();
}

void KeepUnmaximised(QWidget* window)
{
    new UnmaximisedKeeper(window);
}

QRect PlaceInside(QRect outer, const QPoint& centre, const QRect& available)
{
    outer.moveCenter(centre);
    // Right and bottom first, so that the left and top edges win where the frame is too large.
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    return outer;
}

void CentreOnceFramed(QWidget* window, std::function<QPoint()> centre)
{
    PlaceOnceFramed(window, std::move(centre));
}

void CentreOnScreen(QWidget* window)
{
    PlaceOnceFramed(window, {});
    // Before the window is shown, only the client area is known; where the window manager adds no
    // frame, this is where the window stays.
    const QRect available = AvailableFor(window);
    if (!available.isEmpty())
        window->setGeometry(PlaceInside(QRect(QPoint(0, 0), window->size()), available.center(), available));
}

} // namespace yamanero

// moc's code for the classes above with Q_OBJECT, which no header declares.
#include "windowframe.moc"
