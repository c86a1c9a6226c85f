// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace yamanero {

namespace {

constexpr Qt::WindowStates kLarger = Qt::WindowMaximized | Qt::WindowFullScreen;

class UnmaximisedKeeper : public QObject {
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
/// the frame some time after the window maps, with no event of the window's own, so the window looks for it for a while
/// after it is shown.
class Centring : public QObject {
public:
    Centring(QWidget* window, std::function<QPoint()> centre)
        : QObject(window)
        , window_(window)
        , centre_(std::move(centre))
    {
        window->installEventFilter(this);
        look_.setInterval(20);
        connect(&look_, &QTimer::timeout, this, &Centring::Look);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            looks_ = 0;
            look_.start();
            Look();
        }
        return false;
    }

    /// For a while after the window is shown: once its frame is known, and again should the window
    /// manager then put it elsewhere as it maps it (xfwm4 does with a window larger than the
    /// screen), a few times at most, so that the game never fights the desktop.
    void Look()
    {
        if (!window_->isVisible() || ++looks_ > kLooks || moves_ >= kMoves) {
            look_.stop();
            return;
        }
        if (window_->frameGeometry() == window_->geometry())
            return;
        if (Place())
            ++moves_;
    }

    /// Moves the window to where its frame belongs; false when it stands there already.
    bool Place()
    {
        const QRect available = AvailableFor(window_);
        if (available.isEmpty())
            return false;
        const QRect placed = PlaceInside(window_->frameGeometry(), centre_ ? centre_() : available.center(), available);
        if (placed.topLeft() == window_->frameGeometry().topLeft())
            return false;
        window_->move(placed.topLeft());
        return true;
    }

private:
    /// About two seconds: where no frame comes by then, there is none.
    static constexpr int kLooks = 100;
    static constexpr int kMoves = 3;
    QWidget* window_;
    std::function<QPoint()> centre_;
    QTimer look_;
    int looks_ = 0;
    int moves_ = 0;
    bool shown_ = false;
};

} // namespace

Qt::WindowFlags CloseButtonOnly(Qt::WindowType type)
{
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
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
    new Centring(window, std::move(centre));
}

void CentreOnScreen(QWidget* window)
{
    new Centring(window, {});
    // Before the window is shown, only the client area is known; where the window manager adds no
    // frame, this is where the window stays.
    const QRect available = AvailableFor(window);
    if (!available.isEmpty())
        window->setGeometry(PlaceInside(QRect(QPoint(0, 0), window->size()), available.center(), available));
}

} // namespace yamanero
