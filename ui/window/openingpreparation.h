// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "openinglabels.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <thread>
#include <vector>

namespace yamanero {

/// Gets the game window's first paint ready while the nickname dialog waits for the player.
///
/// Nothing starts before the first window (the dialog) has been painted. Then the stage's set for
/// the screen's density (the picture with the oval) is painted on a thread of its own, and on the
/// GUI thread the opening texts are drawn in their fonts off screen, one label per turn of the
/// event loop, so that a key the player presses waits for one small label at most. That loads the
/// fonts and draws their glyphs into Qt's caches, where the window's first paint finds them. A
/// last step, given by start-up, runs in one more turn: it builds the game window, hidden. None of
/// it is needed: what is not done by the time the player answers is done then, as it would be
/// without it.
class OpeningPreparation : public QObject {
    Q_OBJECT
public:
    /// last, if given, runs once the opening texts are drawn, in a turn of its own, unless Finish
    /// has been called first.
    explicit OpeningPreparation(std::function<void()> last = {});
    ~OpeningPreparation() override;
    Q_DISABLE_COPY_MOVE(OpeningPreparation)

    /// Stops what is left to do and hands the window what is done. Call it just before the window
    /// is built; the loaded fonts stay loaded for as long as this object lives, and once the window
    /// has been painted the memory the dialog freed is given back to the system.
    void Finish();

    /// True once every opening text has been drawn (for tests).
    bool TextsDone() const { return next_ == labels_.size() && !labels_.empty(); }
    /// True once the last step has run (for tests).
    bool LastDone() const { return lastDone_; }
    /// True once the decoding thread has been started (for tests).
    bool PictureStarted() const { return setPainter_.joinable(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Begin();
    void DrawNextText();
    void GiveBackFreedMemory();

    QTimer turns_;
    std::vector<OpeningLabel> labels_;
    std::size_t next_ = 0;
    std::vector<QFont> fonts_; ///< holds the loaded font engines until the window has its own
    qreal devicePixelRatio_ = 1;
    int pictureScale_ = 1;
    std::thread setPainter_; ///< decodes the picture and paints the oval on it
    QImage set_; ///< written by setPainter_ until it is joined
    std::function<void()> last_;
    bool lastDone_ = false;
    bool finished_ = false;
};

} // namespace yamanero
