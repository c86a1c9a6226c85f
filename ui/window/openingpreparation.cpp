// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openingpreparation.h"

#include "displaytext.h"
#include "stage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>
#include <QWidget>

#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace yamanero {

namespace {

/// The memory goes back a while after the window's first paint, during the sweep: its first paint
/// must not wait for it, and the ticks wake the game up then anyway.
constexpr int kGiveBackDelayMs = 1000;

} // namespace

OpeningPreparation::OpeningPreparation(std::function<void()> last)
    : last_(std::move(last))
{
    // One label per turn of the event loop: the timer fires whenever the loop has nothing else to
    // hand out first, so the dialog's own events are never held up by more than one label.
    turns_.setInterval(0);
    connect(&turns_, &QTimer::timeout, this, &OpeningPreparation::DrawNextText);
    qApp->installEventFilter(this);
}

OpeningPreparation::~OpeningPreparation()
{
    qApp->removeEventFilter(this);
    if (setPainter_.joinable())
        setPainter_.join();
}

bool OpeningPreparation::eventFilter(QObject* watched, QEvent* event)
{
    // The first paint of a window is the dialog showing itself, and the first one after Finish
    // the game window's; what follows it waits at least for the next turn of the event loop, once
    // that paint has reached the screen.
    if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        qApp->removeEventFilter(this);
        if (finished_)
            QTimer::singleShot(kGiveBackDelayMs, this, &OpeningPreparation::GiveBackFreedMemory);
        else
            QTimer::singleShot(0, this, &OpeningPreparation::Begin);
    }
    return false;
}

void OpeningPreparation::Begin()
{
    if (finished_)
        return;
    // The window opens centred on the primary screen, so its density is the one to prepare for;
    // the stage picks the picture the same way (anything denser than 1 takes the large one).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        devicePixelRatio_ = screen->devicePixelRatio();
    pictureScale_ = devicePixelRatio_ > 1.0 ? 2 : 1;
    setPainter_ = std::thread([this, scale = pictureScale_] { set_ = Stage::PaintSet(scale); });
    labels_ = OpeningLabels();
    next_ = 0;
    turns_.start();
}

void OpeningPreparation::DrawNextText()
{
    if (next_ >= labels_.size()) {
        turns_.stop();
        if (last_ && !finished_) {
            lastDone_ = true;
            std::exchange(last_, {})();
        }
        return;
    }
    const OpeningLabel& label = labels_[next_++];
    // An empty label (a lifeline marker) paints no text, and needs no font yet.
    if (label.text.empty())
        return;
    // The font as the label will have it, filled in from the application's font as a widget's is.
    const QFont font = label.font.resolve(QApplication::font());
    QImage canvas(label.geometry.size() * devicePixelRatio_, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(devicePixelRatio_);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(label.colour);
    painter.drawText(QRect(QPoint(0, 0), label.geometry.size()), int(label.alignment | Qt::AlignTop | Qt::TextWordWrap),
                     ToDisplay(label.text));
    painter.end();
    // Asking the font itself for a metric ties the loaded engine to it, and so keeps it loaded.
    (void)QFontMetrics(font).height();
    fonts_.push_back(font);
}

void OpeningPreparation::Finish()
{
    const bool begun = setPainter_.joinable();
    finished_ = true;
    turns_.stop();
    qApp->removeEventFilter(this);
    if (!begun)
        return;
    setPainter_.join();
    if (!set_.isNull())
        QPixmapCache::insert(Stage::PreparedSetKey(pictureScale_), QPixmap::fromImage(std::move(set_)));
    set_ = QImage();
    qApp->installEventFilter(this);
}

void OpeningPreparation::GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    // Loading the fonts early frees a large block early, which makes the C library keep later
    // large blocks in its heap: the pasted nickname's, freed with the dialog, would stay with the
    // program for the whole run. Once the window is up they go back to the system, in a fraction
    // of a millisecond.
    malloc_trim(0);
#endif
}

} // namespace yamanero
