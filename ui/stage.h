// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace yamanero {

/// The window's client area: the studio picture, unscaled from the top-left corner, and the
/// advertisement's oval beneath every label.
class Stage : public QWidget {
    Q_OBJECT
public:
    explicit Stage(QWidget* parent);

    /// Where the oval lies, in client-area pixels.
    static QRect OvalRect() { return {152, 400, 169, 41}; }

    /// The picture for a screen of density 1 or 2, decoded: on a dense screen the twice-as-large
    /// one, or the normal one when that cannot be read. Safe on any thread.
    static QImage DecodePicture(int scale);

    /// Where a picture decoded ahead of the first paint waits in Qt's pixmap cache for the stage
    /// of that density to take it.
    static QString PreparedPictureKey(int scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The picture for a screen of this pixel ratio; decodes it when the loaded one is for
    /// another density (or nothing is loaded yet).
    const QPixmap& Background(qreal devicePixelRatio);

    QPixmap background_;
    // 1 or 2: the density the loaded picture was picked for; 0 until the first paint.
    int backgroundScale_ = 0;
};

} // namespace yamanero
