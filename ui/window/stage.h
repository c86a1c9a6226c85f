// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

namespace yamanero {

/// The window's client area: the studio picture, unscaled from the top-left corner, and the
/// advertisement's oval beneath every label. A set made ready beforehand has the oval painted on
/// the picture already, so that every paint is one copy of one picture.
class Stage : public QWidget {
    Q_OBJECT
public:
    explicit Stage(QWidget* parent);

    /// Where the oval lies, in client-area pixels.
    static QRect OvalRect() { return {152, 400, 169, 41}; }

    /// The set for a screen of density 1 or 2, to be made ready before the first paint: the
    /// picture (on a dense screen the twice-as-large one, or the normal one enlarged when that
    /// cannot be read) with the oval painted on it, just as the stage shows them. Safe on any
    /// thread.
    static QImage PaintSet(int scale);

    /// Where a set made ready ahead of the first paint waits in Qt's pixmap cache for the stage of
    /// that density to take it.
    static QString PreparedSetKey(int scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The picture for a screen of this pixel ratio: the set made ready for it, or else the picture
    /// alone, decoded when the one at hand is for another density (or there is none yet).
    const QPixmap& Background(qreal devicePixelRatio);
    static void PaintOval(QPainter& painter);

    QPixmap background_;
    bool ovalOnPicture_ = false; ///< background_ is a set made ready, its oval painted on it
    // 1 or 2: the density the loaded picture was picked for; 0 until the first paint.
    int backgroundScale_ = 0;
};

} // namespace yamanero
