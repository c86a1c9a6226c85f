// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <Qt>

#include <functional>

class QWidget;

namespace yamanero {

/// The flags of a window of fixed size with a close button only: a title, the window menu and
/// close, and nothing to minimise or maximise it, for the desktop to read as it reads them (the
/// toolkit draws the frame from them where it draws one, and tells an X window manager through
/// the Motif hints).
Qt::WindowFlags CloseButtonOnly(Qt::WindowType type);

/// Keeps a window of fixed size as it is when the desktop maximises it or makes it full screen
/// anyway (a double click on its title, a shortcut, a compositor's own state change): the state
/// is undone at once, so the window keeps its size and its place.
void KeepUnmaximised(QWidget* window);

/// Where a frame of this size stands centred over `over` inside `available`. Where it does not
/// fit, its top-left corner wins, so that the title bar stays in view.
QRect PlaceInside(QRect outer, const QPoint& centre, const QRect& available);

/// Once the window manager has framed `window`, centres the frame it really has over `centre()`
/// inside the available area, in case the frame it was placed by was only a guess; and again should
/// the window manager put it elsewhere as it maps it. Once the window has been shown in its frame,
/// a move is the player's and stays. Asked again for the same window, the one placement takes the
/// new centre.
void CentreOnceFramed(QWidget* window, std::function<QPoint()> centre);

/// Centres the game window on its screen, frame included, once the window manager has given it
/// its frame; on a screen smaller than the window the frame keeps to the available area's top
/// left.
void CentreOnScreen(QWidget* window);

/// True once a window placed by one of the two above stands where the game leaves it: shown in its
/// frame, and the desktop's answer to the game's last move in.
bool Placed(const QWidget* window);

} // namespace yamanero
