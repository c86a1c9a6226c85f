// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QWindow>

#include <cstdint>
#include <optional>

namespace yamanero::x {

/// True where the game runs on an X server, whose window manager frames and places its windows
/// and tells it so only in the X events themselves.
bool OnX();

/// What an X event says of a window, as far as where it stands goes.
enum class Told {
    Nothing,
    /// The window manager took the window into a frame of its own.
    Reparented,
    /// The window manager told the extents of the window's frame.
    FrameTold,
    /// The window was moved or resized, by the window manager or in answer to the game.
    Configured,
    /// Part of the window is on the screen.
    Exposed,
};

struct News {
    Told told = Told::Nothing;
    /// Where in the game's stream of requests the server was when the event came about.
    std::uint32_t sequence = 0;
};

/// Reads one of the native events Qt hands its filters, for the top-level window `window`.
News Read(const QByteArray& type, const void* message, WId window);

/// The time the X server gave a key or a mouse button going down or up (core or XInput 2), read
/// from one of the native events Qt hands its filters; none for any other event.
std::optional<std::uint32_t> InputTime(const QByteArray& type, const void* message);

/// Gives `window` the keyboard, dated `time`, the X time of the player's input that asks for it.
/// The request is only sent, never waited on: the server serves it in turn, so a request made
/// before another window of the game unmaps moves the keyboard straight from one to the other.
/// The game may do this itself while one of its windows has the keyboard, with a window manager
/// or without. Does nothing where the game is not on X.
void GiveKeyboard(const QWindow* window, std::uint32_t time);

/// A mark in the game's stream of requests: every request sent after it comes after it, and an
/// event that comes after it came about once the server had the requests before it.
std::uint32_t Mark();

/// True for an event that came about after the server had every request sent after `mark`.
inline bool Since(std::uint32_t sequence, std::uint32_t mark)
{
    // Sequence numbers wrap around; the difference does not.
    return static_cast<std::int32_t>(sequence - mark) > 0;
}

} // namespace yamanero::x
