// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

namespace yamanero {

namespace {

// Not const: one switch for every window of the run, learnt from the first window the desktop
// frames (or set by a test).
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
bool ownFrames = false;

/// As tall as the toolkit's own title bar there, which is 30 pixels.
constexpr int kBarHeight = 30;
constexpr int kPadding = 6;
constexpr int kIcon = 16;

/// The game's own title bar, along the top of its window. It paints the icon and the title itself,
/// so that a screen reader, which reads the window's title already, meets only the close button.
class OwnTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit OwnTitleBar(QWidget* window)
        : QWidget(window)
        , close_(new QToolButton(this))
    {
        setObjectName(QStringLiteral("ownTitleBar"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
        close_->setObjectName(QStringLiteral("ownCloseButton"));
        close_->setAccessibleName(QStringLiteral("Close"));
        close_->setFocusPolicy(Qt::NoFocus);
        close_->setAutoRaise(true);
        close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
        // The close button of a frame: the window's own close, as the desktop's would ask it.
        connect(close_, &QToolButton::clicked, window, &QWidget::close);
        connect(window, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
        window->installEventFilter(this);
        Fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            Fit();
        if (watched == parent() && event->type() == QEvent::WindowActivate)
            update();
        if (watched == parent() && event->type() == QEvent::WindowDeactivate)
            update();
        return false;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QWidget* window = parentWidget();
        const bool active = window->isActiveWindow();
        painter.fillRect(rect(), palette().color(QPalette::Window).darker(active ? 112 : 104));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, height() - 1, width(), height() - 1);
        const QIcon icon = window->windowIcon();
        if (!icon.isNull())
            icon.paint(&painter, QRect(kPadding, (height() - kIcon) / 2, kIcon, kIcon));
        painter.setPen(palette().color(active ? QPalette::Active : QPalette::Inactive, QPalette::WindowText));
        const QRect titleArea = rect().adjusted(kPadding * 2 + kIcon, 0, -(close_->width() + kPadding * 2), 0);
        const QString title = fontMetrics().elidedText(window->windowTitle(), Qt::ElideRight, titleArea.width());
        painter.drawText(titleArea, Qt::AlignCenter | Qt::TextSingleLine, title);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Dragging the bar moves the window; the compositor does the moving.
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }

    // A double click, which maximises on a desktop's title bar, does nothing here.
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    void Fit()
    {
        setGeometry(0, 0, parentWidget()->width(), kBarHeight);
        const int side = kBarHeight - 2 * 3;
        close_->setGeometry(width() - side - kPadding, 3, side, side);
        raise();
    }

    QToolButton* close_;
};

/// Reads once, as the window is first exposed, whether the toolkit draws its frame: by then the
/// toolkit has applied the compositor's first configuration, and with it who draws the frame.
class FrameLearner : public QObject {
    Q_OBJECT
public:
    explicit FrameLearner(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window the toolkit shows the widget in exists from its Show on.
        if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != handle_) {
            handle_ = window_->windowHandle();
            if (handle_)
                handle_->installEventFilter(this);
        } else if (handle_ && watched == handle_ && event->type() == QEvent::Expose && handle_->isExposed()) {
            SetOwnFrames(!handle_->frameMargins().isNull());
            handle_->removeEventFilter(this);
            window_->removeEventFilter(this);
            handle_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    QPointer<QWindow> handle_;
};

} // namespace

bool OwnFrames()
{
    return ownFrames;
}

void SetOwnFrames(bool own)
{
    ownFrames = own;
}

void LearnFramesFrom(QWidget* window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        return;
    new FrameLearner(window);
}

void UseOwnFrame(QWidget* window)
{
    // The toolkit keeps no frame hint beside a title: the window's type, frameless, and nothing else.
    window->setWindowFlags((window->windowFlags() & Qt::WindowType_Mask) | Qt::FramelessWindowHint);
    const QMargins margins = window->contentsMargins();
    window->setContentsMargins(margins.left(), margins.top() + kBarHeight, margins.right(), margins.bottom());
    new OwnTitleBar(window);
}

} // namespace yamanero

// moc's code for the classes above with Q_OBJECT, which no header declares.
#include "ownframe.moc"
