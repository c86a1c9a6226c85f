// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "xevents.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace yamanero::x {

namespace {

xcb_connection_t* Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t FrameExtents(xcb_connection_t* c)
{
    // Asked once: the atom stays the same for as long as the server runs.
    static const xcb_atom_t atom = [c] {
        static constexpr std::string_view kName = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, kName.size(), kName.data()), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): xcb allocates a reply with malloc, for the caller to free.
        std::free(reply);
        return found;
    }();
    return atom;
}

bool IsRoot(xcb_connection_t* c, xcb_window_t window)
{
    for (auto roots = xcb_setup_roots_iterator(xcb_get_setup(c)); roots.rem; xcb_screen_next(&roots)) {
        if (roots.data->root == window)
            return true;
    }
    return false;
}

/// The XInput extension's major opcode, which its events carry; 0 where the server has none.
std::uint8_t InputExtension(xcb_connection_t* c)
{
    // Asked once: the opcode stays the same for as long as the server runs.
    static const std::uint8_t opcode = [c] {
        static constexpr std::string_view kName = "XInputExtension";
        xcb_query_extension_reply_t* reply
            = xcb_query_extension_reply(c, xcb_query_extension(c, kName.size(), kName.data()), nullptr);
        const std::uint8_t found = reply && reply->present ? reply->major_opcode : 0;
        // NOLINTNEXTLINE(cppcoreguidelines-no-malloc): xcb allocates a reply with malloc, for the caller to free.
        std::free(reply);
        return found;
    }();
    return opcode;
}

} // namespace

bool OnX()
{
    return Connection() != nullptr;
}

News Read(const QByteArray& type, const void* message, WId window)
{
    xcb_connection_t* c = Connection();
    if (!c || window == 0 || type != QByteArrayLiteral("xcb_generic_event_t"))
        return {};
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto id = static_cast<xcb_window_t>(window);
    News news;
    news.sequence = event->full_sequence;
    // The top bit tells an event another client sent, as the window manager sends the
    // configuration it gives a window it only moved.
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): xcb hands every event as an
    // xcb_generic_event_t, whose response type says which event's struct it is.
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == id && property->state == XCB_PROPERTY_NEW_VALUE && property->atom == FrameExtents(c))
            news.told = Told::FrameTold;
        break;
    }
    case XCB_REPARENT_NOTIFY: {
        const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
        if (reparent->window == id && !IsRoot(c, reparent->parent))
            news.told = Told::Reparented;
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        if (reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id)
            news.told = Told::Configured;
        break;
    case XCB_EXPOSE:
        if (reinterpret_cast<const xcb_expose_event_t*>(event)->window == id)
            news.told = Told::Exposed;
        break;
    default:
        break;
    }
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    return news;
}

std::optional<std::uint32_t> InputTime(const QByteArray& type, const void* message)
{
    xcb_connection_t* c = Connection();
    if (!c || type != QByteArrayLiteral("xcb_generic_event_t"))
        return std::nullopt;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): xcb hands every event as an
    // xcb_generic_event_t, whose response type says which event's struct it is.
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
        // The four share the layout of a key press.
        return reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
    case XCB_GE_GENERIC: {
        // Qt reads the mouse through XInput 2, whose device events all carry their time after the
        // event's type and device.
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
        enum : std::uint16_t {
            KeyPress = 2,
            KeyRelease = 3,
            ButtonPress = 4,
            ButtonRelease = 5,
            TouchBegin = 18,
            TouchEnd = 20
        };
        const std::uint8_t extension = InputExtension(c);
        const std::uint16_t kind = generic->event_type;
        if (extension == 0 || generic->extension != extension
            || !((kind >= KeyPress && kind <= ButtonRelease) || kind == TouchBegin || kind == TouchEnd))
            return std::nullopt;
        std::uint32_t time = 0;
        // NOLINTNEXTLINE(cppcoreguidelines-pro-bounds-pointer-arithmetic): the time's place in the event.
        std::memcpy(&time, reinterpret_cast<const char*>(event) + 12, sizeof time);
        return time;
    }
    default:
        return std::nullopt;
    }
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
}

void GiveKeyboard(const QWindow* window, std::uint32_t time)
{
    xcb_connection_t* c = Connection();
    if (!c || !window)
        return;
    // Should the window unmap, the keyboard goes back to the window it stands in, as Qt asks too.
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(window->winId()), time);
    xcb_flush(c);
}

std::uint32_t Mark()
{
    xcb_connection_t* c = Connection();
    return c ? xcb_no_operation(c).sequence : 0;
}

} // namespace yamanero::x
