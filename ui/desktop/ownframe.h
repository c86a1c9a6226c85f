// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace yamanero {

/// True once the game has seen that the toolkit draws window frames itself, as it does on a
/// Wayland compositor that leaves frames to the program. The toolkit's own frame there always
/// shows minimise and maximise, which a window of fixed size must not offer; the game then draws
/// a frame of its own on the game window and its boxes.
bool OwnFrames();
void SetOwnFrames(bool own);

/// Learns from a window the player meets before the game window (the nickname dialog), once, as it
/// is first exposed on a Wayland compositor, whether the toolkit draws the frames. Elsewhere the
/// desktop draws them and nothing is learnt.
void LearnFramesFrom(QWidget* window);

/// Makes `window` frameless to the toolkit and gives it the game's own title bar: its icon, its
/// title and a close button, dragged to move the window. Nothing in it maximises or minimises.
void UseOwnFrame(QWidget* window);

} // namespace yamanero
