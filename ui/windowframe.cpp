// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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

/// Places the game window again once it knows its frame: the first placement could only go by the
/// client area.
class Centring : public QObject {
public:
    explicit Centring(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || done_)
            return false;
        if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            const QRect outer = window_->frameGeometry();
            if (window_->isVisible() && outer != window_->geometry()) {
                // The frame is known now: centre the whole of it, once.
                done_ = true;
                Place();
            }
        }
        return false;
    }

    void Place()
    {
        const QRect available = AvailableFor(window_);
        if (available.isEmpty())
            return;
        const QRect placed = PlaceInside(window_->frameGeometry(), available.center(), available);
        if (placed.topLeft() != window_->frameGeometry().topLeft())
            window_->move(placed.topLeft());
    }

private:
    QWidget* window_;
    bool done_ = false;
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

void CentreOnScreen(QWidget* window)
{
    new Centring(window);
    // Before the window is shown, only the client area is known; where the window manager adds no
    // frame, this is where the window stays.
    const QRect available = AvailableFor(window);
    if (!available.isEmpty())
        window->setGeometry(PlaceInside(QRect(QPoint(0, 0), window->size()), available.center(), available));
}

} // namespace yamanero
