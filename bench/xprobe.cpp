// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-xprobe: runs one program once on the X display and times it from outside, the way the
// desktop sees it: when its first window maps (the nickname dialog), when the next one maps after
// Enter (the game window) and when that one is first drawn into (X Damage), how many threads it
// has then, its resident memory and context switches a few seconds later, and with --play how long
// each thing a player does takes to show its answer on the screen. The nickname is pasted from a
// clipboard this probe owns.
//
//   yamanero-xprobe [--name-length N] [--settle S] [--idle S] [--play] [--verbose] [--hold S]
//                   [--freeze-after-paint S] [--maps FILE] -- PROGRAM [ARGS...]
//
// --play plays one game as a player who does not know the bank: once the question waits it calls
// the friend, takes fifty-fifty and asks the audience, clicks the used phone marker, then answers
// with the first of the two choices left (right three times in four), and goes on answering (any
// of the four, by chance) while the answer is right, up to the fourth question; Yes on the play-again question, then File > Exit. Each figure
// runs from the input (XTest) to the X Damage event of the region that must change, its pixels read
// back (GetImage) to tell the answer from any other repaint: the choice's yellow, a box's text
// (a box is known by its title), the next question with its rung red and the one below navy, the
// opening labels exactly as the window first showed them; Exit runs to the end of the process.
// The program gets no hooks: the probe knows only the window's layout and the boxes' titles.
//
// --freeze-after-paint stops the program (SIGSTOP) that long after the window's first paint and
// keeps it stopped for --hold seconds, so that a picture of the screen taken then shows the window
// exactly as it first appeared, before any tick of its timer.
//
// --maps writes the files the program has mapped at its first paint to FILE, one path a line: the
// files a cold start has to read from the disk, which the bench takes out of the page cache.
//
// Prints one "key value" line per figure (seconds, KiB, switches per second) on standard output.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <random>
#include <signal.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTimeout = 30.0; // seconds any one step may take before the run is given up

// The client area's height: the menu bar is whatever lies above it in the window.
constexpr int kClientHeight = 449;

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Intersects(const Rect& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height
            && other.y < y + height;
    }
};

// Where the window's labels are, in client-area pixels (ui/window/openinglabels.cpp): the question,
// the four choices, the lifeline markers, the total and the rungs, rung 0 at the top.
constexpr Rect kQuestion{32, 64, 425, 225};
constexpr Rect kChoices[4] = {{32, 312, 193, 25}, {264, 312, 193, 25}, {32, 352, 193, 25}, {264, 352, 193, 25}};
constexpr Rect kMarkers[3] = {{488, 56, 41, 33}, {536, 56, 41, 33}, {584, 56, 41, 33}};
constexpr Rect kTotal{512, 120, 105, 17};
constexpr int kRungs = 15;
constexpr Rect Rung(int rung)
{
    return {488, 144 + 16 * rung, 129, 17};
}
constexpr int RungOfLevel(int level)
{
    return kRungs - 1 - level;
}
// The lifelines, left to right, and the boxes' titles (game/texts.h).
constexpr int kFiftyFifty = 0, kFriend = 1, kAudience = 2;
const char* const kRightTitle = "Yamanero"; // "Tama!", and the questions the game asks from P10,000 on
const char* const kFinalTitle = "Yamanero."; // every end of a game, with the play-again question
// From the fifth question on a choice's release may offer the check, and once P10,000 is won ask
// "Is that your final answer?", both under the right answer's title: a player who does not know
// the bank stops after the fourth right answer.
constexpr int kLastLevelAnswered = 3;

double Now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// The program under the probe, once started: a probe that gives up takes it along.
pid_t g_program = 0;

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "yamanero-xprobe: %s\n", what.c_str());
    if (g_program > 0) {
        kill(-g_program, SIGKILL);
        waitpid(g_program, nullptr, 0);
    }
    std::exit(2);
}

struct Options {
    int nameLength = 10000;
    double settle = 5.0; // after the game window maps: the sweep is over by then
    double idle = 3.0; // how long the context switches are counted while a question waits
    bool play = false;
    bool verbose = false; // every map and drawing, on standard error
    double hold = 0; // how long the program is left running at the end, to be looked at
    double freezeAfterPaint = -1; // when set: stop the program this long after the first paint, for --hold
    const char* maps = nullptr; // where the files mapped at the first paint go
    std::vector<char*> command;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                Fail("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--") {
            ++i;
            break;
        } else if (arg == "--name-length")
            options.nameLength = std::atoi(value());
        else if (arg == "--settle")
            options.settle = std::atof(value());
        else if (arg == "--idle")
            options.idle = std::atof(value());
        else if (arg == "--play")
            options.play = true;
        else if (arg == "--verbose")
            options.verbose = true;
        else if (arg == "--hold")
            options.hold = std::atof(value());
        else if (arg == "--freeze-after-paint")
            options.freezeAfterPaint = std::atof(value());
        else if (arg == "--maps")
            options.maps = value();
        else
            Fail("unknown option " + arg);
    }
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        Fail("no program given (after --)");
    options.command.push_back(nullptr);
    return options;
}

// A nickname of ordinary words, cut to the length asked for.
std::string MakeName(int length)
{
    const std::string words = "Juan Dela Cruz Maria Clara Santos ";
    std::string name;
    while (int(name.size()) < length)
        name += words;
    name.resize(std::size_t(std::max(length, 1)));
    return name;
}

long ProcStatusField(pid_t pid, const std::string& task, const char* field)
{
    const std::string path = "/proc/" + std::to_string(pid) + task + "/status";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// What the process has read from the disk so far (the page cache's misses, mapped files' faults
// among them), in KiB, from /proc/PID/io.
double ReadFromDiskKib(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/io";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    char line[256];
    double kib = -1;
    while (std::fgets(line, sizeof line, file))
        if (std::strncmp(line, "read_bytes:", 11) == 0)
            kib = double(std::atoll(line + 11)) / 1024.0;
    std::fclose(file);
    return kib;
}

// The files the process has mapped now, each once, from /proc/PID/maps.
void WriteMappedFiles(pid_t pid, const char* to)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/maps";
    FILE* maps = std::fopen(path.c_str(), "r");
    if (!maps)
        Fail("cannot read " + path);
    std::vector<std::string> files;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char* name = std::strchr(line, '/');
        if (!name)
            continue;
        std::string file(name);
        while (!file.empty() && file.back() == '\n')
            file.pop_back();
        // Devices and removed files have no pages in the cache to take out.
        if (file.rfind("/dev/", 0) == 0 || file.find(" (deleted)") != std::string::npos)
            continue;
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(file);
    }
    std::fclose(maps);
    FILE* out = std::fopen(to, "w");
    if (!out)
        Fail(std::string("cannot write ") + to);
    for (const std::string& file : files)
        std::fprintf(out, "%s\n", file.c_str());
    std::fclose(out);
}

// Voluntary and involuntary switches of every thread of the process.
long ContextSwitches(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(dir.c_str());
    if (!tasks)
        return -1;
    long total = 0;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = std::string("/task/") + entry->d_name;
        total += std::max(0L, ProcStatusField(pid, task, "voluntary_ctxt_switches"));
        total += std::max(0L, ProcStatusField(pid, task, "nonvoluntary_ctxt_switches"));
    }
    closedir(tasks);
    return total;
}

// The X side of the probe: one connection, the root's substructure events, a Damage object on
// every top-level window, a clipboard owner and XTest input.
class Display {
public:
    Display(std::string clipboardText, bool verbose)
        : clipboardText_(std::move(clipboardText))
        , verbose_(verbose)
        , opened_(Now())
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot open the display (is DISPLAY set?)");
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen_->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no Damage extension");
        damageEventBase_ = damage->first_event;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
        if (!xtest || !xtest->present)
            Fail("the X server has no XTEST extension");

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

        // An unmapped window of our own owns the clipboard, as a text editor would after Copy.
        owner_ = xcb_generate_id(connection_);
        const uint32_t ownerMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &ownerMask);
        clipboard_ = Atom("CLIPBOARD");
        targets_ = Atom("TARGETS");
        utf8_ = Atom("UTF8_STRING");
        textAtoms_ = {utf8_, XCB_ATOM_STRING, Atom("TEXT"), Atom("text/plain;charset=utf-8"), Atom("text/plain")};
        netWmName_ = Atom("_NET_WM_NAME");
        xcb_set_selection_owner(connection_, owner_, clipboard_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    ~Display() { xcb_disconnect(connection_); }

    struct Mapped {
        xcb_window_t window = 0;
        double at = 0;
    };

    /// Handles events until the next top-level (not override-redirect) window maps.
    Mapped WaitForMap(const char* what) { return WaitForMapAfter(maps_.size(), what); }

    /// How many top-level windows have mapped so far: a mark for WaitForMapAfter.
    std::size_t MapCount() const { return maps_.size(); }
    std::size_t PopupCount() const { return popups_.size(); }

    /// Handles events until a top-level window maps after the mark; the first one after it.
    Mapped WaitForMapAfter(std::size_t mark, const char* what)
    {
        RunUntil([&] { return maps_.size() > mark; }, what);
        return maps_[mark];
    }

    /// The same for an override-redirect window (a menu).
    Mapped WaitForPopupAfter(std::size_t mark, const char* what)
    {
        RunUntil([&] { return popups_.size() > mark; }, what);
        return popups_[mark];
    }

    /// Handles events until the window has been unmapped.
    void WaitForUnmap(xcb_window_t window, const char* what)
    {
        RunUntil([&] { return std::find(unmaps_.begin(), unmaps_.end(), window) != unmaps_.end(); }, what);
    }

    /// The window's pixels in the rectangle, as 0xRRGGBB, row after row; empty if it cannot be read.
    std::vector<uint32_t> Pixels(xcb_window_t window, const Rect& area)
    {
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, int16_t(area.x), int16_t(area.y),
                          uint16_t(area.width), uint16_t(area.height), ~0u),
            nullptr);
        std::vector<uint32_t> pixels;
        if (!image)
            return pixels;
        const int length = xcb_get_image_data_length(image);
        const uint8_t* data = xcb_get_image_data(image);
        // A 24-bit TrueColor screen: 32 bits a pixel, blue in the lowest byte.
        if (length >= area.width * area.height * 4) {
            pixels.resize(std::size_t(area.width * area.height));
            for (std::size_t i = 0; i < pixels.size(); ++i)
                pixels[i] = (uint32_t(data[4 * i + 2]) << 16) | (uint32_t(data[4 * i + 1]) << 8) | data[4 * i];
        }
        free(image);
        return pixels;
    }

    /// The window's title, as the window manager would show it.
    std::string Title(xcb_window_t window)
    {
        for (const xcb_atom_t property : {netWmName_, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                nullptr);
            if (!reply)
                continue;
            const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                                    std::size_t(xcb_get_property_value_length(reply)));
            free(reply);
            if (!title.empty())
                return title;
        }
        return {};
    }

    /// Handles events until a Damage event of the window after since has touched every one of the
    /// areas (in the window's pixels), and one of them too when touching is given, and then the
    /// pixels say the answer is there; returns when that event came.
    double WaitForFrame(xcb_window_t window, double since, const std::vector<Rect>& areas,
                        const std::function<bool()>& drawn, const char* what, const std::vector<Rect>& touching = {})
    {
        std::vector<bool> touched(areas.size(), false);
        std::size_t next = 0;
        double at = 0;
        RunUntil(
            [&] {
                if (at > 0)
                    return true;
                const std::vector<Damage>& list = damages_[window];
                for (; next < list.size(); ++next) {
                    const Damage& damage = list[next];
                    if (damage.at < since)
                        continue;
                    for (std::size_t i = 0; i < areas.size(); ++i)
                        touched[i] = touched[i] || damage.area.Intersects(areas[i]);
                    const bool near = touching.empty()
                        || std::any_of(touching.begin(), touching.end(),
                                       [&](const Rect& area) { return damage.area.Intersects(area); });
                    if (near && std::find(touched.begin(), touched.end(), false) == touched.end() && drawn()) {
                        at = damage.at;
                        ++next;
                        return true;
                    }
                }
                return false;
            },
            what);
        return at;
    }

    /// Handles events until the window has been drawn into after it mapped; returns when.
    double WaitForFirstPaint(const Mapped& mapped, const char* what)
    {
        RunUntil([&] { return FirstDamageAfter(mapped) > 0; }, what);
        return FirstDamageAfter(mapped);
    }

    /// Handles events (the clipboard keeps answering) until the given time.
    void RunUntilTime(double until)
    {
        RunUntil([&] { return Now() >= until; }, nullptr, until);
    }

    /// Handles events until the clipboard's text has been handed over.
    void WaitForPaste()
    {
        RunUntil([&] { return pasted_ > 0; }, "the dialog to ask for the pasted name");
    }
    std::size_t Pasted() const { return pasted_; }

    /// Gives the window the keyboard, as a window manager does with a new dialog.
    void Focus(xcb_window_t window)
    {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    void Key(xcb_keysym_t keysym, bool press)
    {
        xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Keycode(keysym), XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
    }

    void MovePointer(int x, int y)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_flush(connection_);
    }

    void Click()
    {
        Button(true);
        Button(false);
    }

    void Button(bool press)
    {
        xcb_test_fake_input(connection_, press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE,
                            0, 0, 0);
        xcb_flush(connection_);
    }

    void Flush() { xcb_flush(connection_); }

    /// A round trip: every event the server sent before it has been read (and timed) after it.
    void Sync()
    {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            Handle(event, Now());
            free(event);
        }
    }

    /// The window's outer rectangle in root coordinates.
    void Geometry(xcb_window_t window, int& x, int& y, int& width, int& height)
    {
        xcb_get_geometry_reply_t* geometry
            = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (!geometry)
            Fail("the window went away");
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        x = origin ? origin->dst_x : geometry->x;
        y = origin ? origin->dst_y : geometry->y;
        width = geometry->width;
        height = geometry->height;
        free(origin);
        free(geometry);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        if (!reply)
            Fail(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        free(reply);
        return atom;
    }

    xcb_keycode_t Keycode(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)), nullptr);
        if (!mapping)
            Fail("cannot read the keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        xcb_keycode_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            for (int column = 0; column < mapping->keysyms_per_keycode && !found; ++column)
                if (syms[k * mapping->keysyms_per_keycode + column] == keysym)
                    found = xcb_keycode_t(setup->min_keycode + k);
        free(mapping);
        if (!found)
            Fail("no key for keysym " + std::to_string(keysym));
        return found;
    }

    double FirstDamageAfter(const Mapped& mapped) const
    {
        auto it = damages_.find(mapped.window);
        if (it == damages_.end())
            return 0;
        for (const Damage& damage : it->second)
            if (damage.at >= mapped.at)
                return damage.at;
        return 0;
    }

    void RunUntil(const std::function<bool()>& done, const char* what, double until = 0)
    {
        const double deadline = until > 0 ? until : Now() + kTimeout;
        while (!done()) {
            xcb_flush(connection_);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(event, Now());
                free(event);
            }
            if (xcb_connection_has_error(connection_))
                Fail("lost the display");
            if (done())
                return;
            const double left = deadline - Now();
            if (left <= 0) {
                if (what)
                    Fail(std::string("timed out waiting for ") + what);
                return;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, std::max(1, int(left * 1000)));
            // Take the time when the event is read off the socket, before handling it.
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(event, Now());
                free(event);
                if (done())
                    break;
            }
        }
    }

    void Handle(xcb_generic_event_t* event, double at)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (create->parent == root_ && create->window != owner_) {
                // Watch every new top-level window for drawing from the start; which one is the
                // game window is known only when it maps.
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                damageWindow_[damage] = create->window;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == root_)
                (map->override_redirect ? popups_ : maps_).push_back({map->window, at});
            if (verbose_)
                std::fprintf(stderr, "%9.6f map 0x%x%s\n", at - opened_, map->window,
                             map->override_redirect ? " (override-redirect)" : "");
        } else if (type == XCB_UNMAP_NOTIFY) {
            auto* unmap = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            if (unmap->event == root_)
                unmaps_.push_back(unmap->window);
        } else if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            auto it = damageWindow_.find(notify->damage);
            if (it != damageWindow_.end())
                damages_[it->second].push_back(
                    {at, {notify->area.x, notify->area.y, notify->area.width, notify->area.height}});
            if (verbose_ && it != damageWindow_.end())
                std::fprintf(stderr, "%9.6f damage 0x%x %dx%d+%d+%d\n", at - opened_, it->second, notify->area.width,
                             notify->area.height, notify->area.x, notify->area.y);
        } else if (type == XCB_SELECTION_REQUEST) {
            AnswerSelection(reinterpret_cast<xcb_selection_request_event_t*>(event));
        }
    }

    void AnswerSelection(xcb_selection_request_event_t* request)
    {
        xcb_atom_t property = request->property == XCB_NONE ? request->target : request->property;
        if (request->selection != clipboard_) {
            property = XCB_NONE;
        } else if (request->target == targets_) {
            std::vector<xcb_atom_t> offered = textAtoms_;
            offered.push_back(targets_);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(offered.size()), offered.data());
        } else if (std::find(textAtoms_.begin(), textAtoms_.end(), request->target) != textAtoms_.end()) {
            const xcb_atom_t type = request->target == textAtoms_[2] ? utf8_ : request->target;
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, type, 8,
                                uint32_t(clipboardText_.size()), clipboardText_.data());
            pasted_ = clipboardText_.size();
        } else {
            property = XCB_NONE;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = property;
        xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(connection_);
    }

    std::string clipboardText_;
    bool verbose_ = false;
    double opened_ = 0;
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t owner_ = 0;
    uint8_t damageEventBase_ = 0;
    xcb_atom_t clipboard_ = 0, targets_ = 0, utf8_ = 0, netWmName_ = 0;
    std::vector<xcb_atom_t> textAtoms_;
    std::size_t pasted_ = 0;
    struct Damage {
        double at;
        Rect area;
    };
    std::vector<Mapped> maps_, popups_;
    std::vector<xcb_window_t> unmaps_;
    std::map<xcb_damage_damage_t, xcb_window_t> damageWindow_;
    std::map<xcb_window_t, std::vector<Damage>> damages_;
};

constexpr xcb_keysym_t kReturn = 0xff0d, kControl = 0xffe3, kLetterV = 0x0076;

pid_t Launch(std::vector<char*>& command)
{
    const pid_t pid = fork();
    if (pid < 0)
        Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // A group of its own, so that a program started through a wrapper stops with it.
        setpgid(0, 0);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execvp(command[0], command.data());
        std::fprintf(stderr, "yamanero-xprobe: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    kill(-pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void Print(const char* key, double value)
{
    std::printf("%s %.6f\n", key, value);
}

/// Each figure once a game: the first time that the player does it.
void PrintOnce(std::vector<std::string>& printed, const char* key, double value)
{
    if (std::find(printed.begin(), printed.end(), key) != printed.end())
        return;
    printed.push_back(key);
    Print(key, value);
}

using Pixels = std::vector<uint32_t>;

int Red(uint32_t p)
{
    return int(p >> 16) & 0xff;
}
int Green(uint32_t p)
{
    return int(p >> 8) & 0xff;
}
int Blue(uint32_t p)
{
    return int(p) & 0xff;
}

std::size_t Count(const Pixels& pixels, const std::function<bool(uint32_t)>& what)
{
    return std::size_t(std::count_if(pixels.begin(), pixels.end(), what));
}

bool IsYellow(uint32_t p)
{
    return Red(p) > 200 && Green(p) > 200 && Blue(p) < 100;
}
bool IsRed(uint32_t p)
{
    return Red(p) > 200 && Green(p) < 60 && Blue(p) < 60;
}
bool IsNavy(uint32_t p)
{
    return Red(p) < 30 && Green(p) < 30 && Blue(p) > 40 && Blue(p) < 100;
}
bool IsDark(uint32_t p)
{
    return Red(p) < 100 && Green(p) < 100 && Blue(p) < 100;
}

/// Most of a rung's bar is in the colour (its caption covers the rest).
bool Filled(const Pixels& pixels, bool (*colour)(uint32_t))
{
    return !pixels.empty() && Count(pixels, colour) * 10 >= pixels.size() * 4;
}

/// The player at the window: its place on the screen, what it looked like as it opened, and the
/// player's own chance for picking a choice.
class Player {
public:
    Player(Display& display, xcb_window_t window)
        : display_(display)
        , window_(window)
    {
        int width = 0, height = 0;
        display_.Geometry(window_, x_, y_, width, height);
        top_ = height - kClientHeight;
    }

    /// The labels that Yes on the play-again question must bring back exactly, as they are now.
    void RememberOpening()
    {
        opening_.clear();
        for (const Rect& area : OpeningAreas())
            opening_.push_back(Read(area));
    }

    /// Until the sweep is over and the first question waits with its choices.
    void WaitForQuestion()
    {
        if (!QuestionUp())
            display_.WaitForFrame(window_, Now(), {}, [&] { return QuestionUp(); }, "the first question");
    }

    void Play(std::vector<std::string>& printed)
    {
        Lifeline(kFriend, "Phone A Friend", "friend_box", printed);
        Lifeline(kFiftyFifty, "50-50", "fifty_box", printed);
        Lifeline(kAudience, "Ask The Audience", "audience_box", printed);
        Lifeline(kFriend, "Babala", "used_box", printed);
        for (int level = 0;; ++level) {
            // Fifty-fifty takes away the first two wrong choices, as a player who has played before
            // has seen: the first of the two left is the right one three times in four. Any other
            // question is answered by chance.
            const int choice = visible_.size() == 2 ? visible_[0] : visible_[chance_() % visible_.size()];
            const Pixels question = Read(kQuestion);
            Point(kChoices[choice]);
            Pause();
            display_.Sync();
            // Timed from before the input is sent: on a busy machine the server and the program
            // may run before the probe is given the processor back.
            double since = Now();
            display_.Button(true);
            const Rect chosen = InWindow(kChoices[choice]);
            PrintOnce(printed, "press_yellow_s",
                      display_.WaitForFrame(
                          window_, since, {chosen},
                          [&] { return Count(display_.Pixels(window_, chosen), IsYellow) >= 10; },
                          "the pressed choice to turn yellow")
                          - since);
            Pause();
            display_.Sync();
            const std::size_t mark = display_.MapCount();
            since = Now();
            display_.Button(false);
            const Display::Mapped box = display_.WaitForMapAfter(mark, "the judgement");
            const double drawn = WaitForBox(box);
            const std::string title = display_.Title(box.window);
            if (title == kRightTitle) {
                PrintOnce(printed, "release_right_s", drawn - since);
                since = Answer(box, false);
                const Rect below = InWindow(Rung(RungOfLevel(level))), up = InWindow(Rung(RungOfLevel(level + 1)));
                std::vector<Rect> areas{InWindow(kQuestion), below, up};
                for (const Rect& area : kChoices)
                    areas.push_back(InWindow(area));
                PrintOnce(printed, "ok_right_s",
                          display_.WaitForFrame(
                              window_, since, areas,
                              [&] {
                                  return Filled(display_.Pixels(window_, up), IsRed)
                                      && Filled(display_.Pixels(window_, below), IsNavy)
                                      && Read(kQuestion) != question;
                              },
                              "the next question")
                              - since);
                visible_ = {0, 1, 2, 3};
                if (level + 1 > kLastLevelAnswered)
                    return;
            } else if (title == kFinalTitle) {
                PrintOnce(printed, "release_wrong_s", drawn - since);
                // Every label that differs from the opening now must be drawn again.
                const std::vector<Rect> opening = OpeningAreas();
                std::vector<Rect> areas;
                for (std::size_t i = 0; i < opening.size(); ++i)
                    if (Read(opening[i]) != opening_[i])
                        areas.push_back(InWindow(opening[i]));
                since = Answer(box, false);
                PrintOnce(printed, "yes_opening_s",
                          display_.WaitForFrame(window_, since, areas, [&] { return LooksAsOpened(); },
                                                "the opening labels after Yes")
                              - since);
                return;
            } else {
                Fail("a box titled \"" + title + "\" after a choice");
            }
        }
    }

    /// File > Exit: how long until the process has ended.
    double Exit(pid_t pid)
    {
        Pause();
        display_.MovePointer(x_ + 20, y_ + top_ / 2);
        Pause();
        const std::size_t mark = display_.PopupCount();
        display_.Click();
        const Display::Mapped menu = display_.WaitForPopupAfter(mark, "the File menu");
        display_.WaitForFirstPaint(menu, "the File menu to paint");
        int x = 0, y = 0, width = 0, height = 0;
        display_.Geometry(menu.window, x, y, width, height);
        display_.MovePointer(x + width / 2, y + height / 2);
        Pause();
        const int process = int(syscall(SYS_pidfd_open, pid, 0));
        if (process < 0)
            Fail("cannot watch the program's end (pidfd_open)");
        display_.Sync();
        display_.Button(true);
        const double since = Now();
        display_.Button(false);
        pollfd fd{process, POLLIN, 0};
        if (poll(&fd, 1, int(kTimeout * 1000)) != 1)
            Fail("timed out waiting for the program to end after Exit");
        const double ended = Now();
        close(process);
        waitpid(pid, nullptr, 0);
        return ended - since;
    }

private:
    Rect InWindow(const Rect& client) const { return {client.x, client.y + top_, client.width, client.height}; }
    Pixels Read(const Rect& client) { return display_.Pixels(window_, InWindow(client)); }

    void Point(const Rect& client)
    {
        display_.MovePointer(x_ + client.x + client.width / 2, y_ + top_ + client.y + client.height / 2);
    }

    /// A player's moment between one answer on the screen and the next thing done.
    void Pause() { display_.RunUntilTime(Now() + 0.2); }

    static std::vector<Rect> OpeningAreas()
    {
        std::vector<Rect> areas{kQuestion, kTotal};
        areas.insert(areas.end(), std::begin(kChoices), std::end(kChoices));
        areas.insert(areas.end(), std::begin(kMarkers), std::end(kMarkers));
        // The bottom rung is the sweep's first step, a tick later.
        for (int rung = 0; rung < RungOfLevel(0); ++rung)
            areas.push_back(Rung(rung));
        return areas;
    }

    bool LooksAsOpened()
    {
        const std::vector<Rect> areas = OpeningAreas();
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (Read(areas[i]) != opening_[i])
                return false;
        return true;
    }

    bool QuestionUp()
    {
        if (Read(kQuestion) == opening_[0] || !Filled(Read(Rung(RungOfLevel(0))), IsRed))
            return false;
        for (int i = 0; i < 4; ++i)
            if (Read(kChoices[i]) == opening_[std::size_t(2 + i)])
                return false;
        return true;
    }

    /// Until the box that mapped shows its text; when it did.
    double WaitForBox(const Display::Mapped& box)
    {
        int x = 0, y = 0, width = 0, height = 0;
        display_.Geometry(box.window, x, y, width, height);
        const Rect text{0, 0, std::min(width, 400), std::min(height, 200)};
        const double drawn = display_.WaitForFrame(
            box.window, box.at, {text}, [&] { return Count(display_.Pixels(box.window, text), IsDark) >= 15; },
            "the box to show its text");
        // The keyboard goes to the box as a window manager would give it, before the player reads it.
        display_.Focus(box.window);
        return drawn;
    }

    /// Enter on the box (its first button: OK or Yes) once the player has read it; when it went.
    double Answer(const Display::Mapped& box, bool waitForUnmap)
    {
        Pause();
        display_.Sync();
        display_.Key(kReturn, true);
        display_.Key(kReturn, false);
        const double since = Now();
        display_.Flush();
        if (waitForUnmap)
            display_.WaitForUnmap(box.window, "the box to close");
        return since;
    }

    void Lifeline(int marker, const std::string& expected, const std::string& key, std::vector<std::string>& printed)
    {
        Pause();
        const Pixels before[4] = {Read(kChoices[0]), Read(kChoices[1]), Read(kChoices[2]), Read(kChoices[3])};
        Point(kMarkers[marker]);
        Pause();
        display_.Sync();
        const std::size_t mark = display_.MapCount();
        display_.Button(true);
        const double since = Now();
        display_.Button(false);
        const Display::Mapped box = display_.WaitForMapAfter(mark, "a lifeline's box");
        PrintOnce(printed, (key + "_mapped_s").c_str(), box.at - since);
        PrintOnce(printed, (key + "_drawn_s").c_str(), WaitForBox(box) - since);
        if (display_.Title(box.window) != expected)
            Fail("the box after a marker is titled \"" + display_.Title(box.window) + "\", not \"" + expected + "\"");
        if (marker != kFiftyFifty) {
            Answer(box, true);
            return;
        }
        // OK on fifty-fifty: two choices go, and the player answers with one of the two left.
        const double ok = Answer(box, false);
        std::vector<Rect> choices;
        for (const Rect& area : kChoices)
            choices.push_back(InWindow(area));
        PrintOnce(printed, "fifty_hidden_s",
                  display_.WaitForFrame(
                      window_, ok, {},
                      [&] {
                          visible_.clear();
                          for (int i = 0; i < 4; ++i)
                              if (Read(kChoices[i]) == before[i])
                                  visible_.push_back(i);
                          return visible_.size() == 2;
                      },
                      "two choices to go", choices)
                      - ok);
        display_.WaitForUnmap(box.window, "the box to close");
    }

    Display& display_;
    xcb_window_t window_;
    int x_ = 0, y_ = 0, top_ = 0;
    std::vector<Pixels> opening_;
    std::vector<int> visible_{0, 1, 2, 3};
    std::random_device chance_;
};

} // namespace

int main(int argc, char** argv)
{
    Options options = ParseOptions(argc, argv);
    Display display(MakeName(options.nameLength), options.verbose);

    const double started = Now();
    const pid_t pid = Launch(options.command);
    g_program = pid;
    const Display::Mapped dialog = display.WaitForMap("the nickname dialog");
    Print("dialog_mapped_s", dialog.at - started);
    Print("read_kib_at_dialog", ReadFromDiskKib(pid));

    // A player reads the prompt before typing: let the dialog settle, then paste the name.
    display.Focus(dialog.window);
    display.RunUntilTime(Now() + 0.3);
    display.Key(kControl, true);
    display.Key(kLetterV, true);
    display.Key(kLetterV, false);
    display.Key(kControl, false);
    display.Flush();
    display.WaitForPaste();
    display.RunUntilTime(Now() + 0.5);
    Print("pasted_bytes", double(display.Pasted()));

    display.Key(kReturn, true);
    display.Key(kReturn, false);
    display.Flush();
    const double entered = Now();
    const Display::Mapped window = display.WaitForMap("the window after Enter");
    Print("window_mapped_s", window.at - entered);
    const double painted = display.WaitForFirstPaint(window, "the window's first paint");
    Print("first_paint_s", painted - entered);
    // Threads that the program has once its window is drawn: any of Qt's pool that the first paint
    // started are among them.
    Print("threads_at_first_paint", double(ProcStatusField(pid, "", "Threads")));
    Print("read_kib_at_first_paint", ReadFromDiskKib(pid));
    if (options.maps)
        WriteMappedFiles(pid, options.maps);
    if (options.freezeAfterPaint >= 0) {
        display.RunUntilTime(painted + options.freezeAfterPaint);
        kill(pid, SIGSTOP);
        Print("frozen_s", Now() - painted);
        std::fflush(stdout);
        display.RunUntilTime(Now() + options.hold);
        kill(pid, SIGCONT);
        Stop(pid);
        return 0;
    }

    // What the labels look like as the window opens, before the sweep's first tick.
    std::optional<Player> player;
    if (options.play) {
        display.RunUntilTime(painted + 0.03);
        player.emplace(display, window.window);
        player->RememberOpening();
    }

    // After the sweep a question waits for the player: nothing should run.
    display.RunUntilTime(window.at + options.settle);
    if (player)
        player->WaitForQuestion();
    Print("rss_kib", double(ProcStatusField(pid, "", "VmRSS")));
    // Heap and stacks apart from the mapped files (libraries, fonts), which tell where memory went.
    Print("rss_anon_kib", double(ProcStatusField(pid, "", "RssAnon")));
    Print("rss_file_kib", double(ProcStatusField(pid, "", "RssFile")));
    const long switchesBefore = ContextSwitches(pid);
    const double idleFrom = Now();
    display.RunUntilTime(idleFrom + options.idle);
    const long switchesAfter = ContextSwitches(pid);
    Print("ctxsw_per_s", double(switchesAfter - switchesBefore) / (Now() - idleFrom));

    // Then the player plays one game and leaves by the menu.
    if (player) {
        std::vector<std::string> printed;
        player->Play(printed);
        Print("exit_s", player->Exit(pid));
        std::fflush(stdout);
        return 0;
    }
    std::fflush(stdout);
    display.RunUntilTime(Now() + options.hold);
    Stop(pid);
    return 0;
}
