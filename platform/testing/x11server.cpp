/*
 * Talks to the X server over one private xcb connection that `Connection` opens on first use and
 * all other functions share. Reads send a request and block for its reply, turning a missing reply
 * into an empty result. Changes and made-up input end in a `Sync`, so the server has handled them
 * on return. Requests to the window manager travel as client messages through the root window; the
 * manager acts on them later, and `AwaitWindowManager` is what waits for that. Typing goes from
 * keysym to key in `KeyFor`, then through `Stroke` to XTEST requests, after `HasXTest` has agreed.
 */
#include "platform/testing/x11server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <memory>

namespace Testing {
namespace {

// xcb hands out replies as malloc'ed blocks that the caller must free, so the pointer needs `free`
// here instead of `delete`.
struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

xcb_connection_t* Connection()
{
    // Made once and kept: a failed attempt is remembered as null as well, so later calls do not
    // try again.
    static xcb_connection_t* connection = [] {
        xcb_connection_t* made = xcb_connect(nullptr, nullptr);
        // `xcb_connect` returns an object even when it fails; only the error check tells, and that
        // object still has to be given back with `xcb_disconnect`.
        if (xcb_connection_has_error(made)) {
            xcb_disconnect(made);
            return static_cast<xcb_connection_t*>(nullptr);
        }
        return made;
    }();
    return connection;
}

// The root of the first screen in the server's setup. It needs a live connection, so callers check
// `Connection()` before they get here.
xcb_window_t Root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

// The 0 asks the server to create the atom when it does not exist yet, so `XCB_ATOM_NONE` comes
// back only when the request itself fails. Each call is a round trip of its own.
xcb_atom_t Atom(const char* name)
{
    xcb_connection_t* c = Connection();
    TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// A round trip: whatever was sent before has been carried out by the server.
void Sync()
{
    xcb_connection_t* c = Connection();
    // The focus is thrown away: any request with a reply would do. Waiting for it flushes the
    // buffered requests, and the server answers one connection's requests in order.
    TReply<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Reads without deleting, from the start, up to 65536 units of four bytes. The reply is null when
// the window is gone, while a property that is missing or of another type gives a reply with
// format 0. That is why callers test both the pointer and the format before they touch the value.
TReply<xcb_get_property_reply_t> Property(xcb_window_t window, const char* name, xcb_atom_t type)
{
    xcb_connection_t* c = Connection();
    return TReply<xcb_get_property_reply_t>(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, Atom(name), type, 0, 1 << 16), nullptr));
}

// A message to the root window, where the window manager listens for the requests of others.
void ToWindowManager(xcb_window_t window, const char* type, std::initializer_list<std::uint32_t> data)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(type);
    // A message of format 32 has room for five words, so `data` must not be longer; the words not
    // given stay zero from the initialisation.
    std::copy(data.begin(), data.end(), message.data.data32);
    // The two masks pick the receivers: clients that selected either kind of event on the root,
    // which a window manager must do to manage windows.
    xcb_send_event(Connection(), 0, Root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // This ensures the server has passed the message on, not that the window manager has acted on
    // it.
    Sync();
}

// The key that types the keysym, and whether it takes Shift: the keysym's key without a
// modifier where there is one, else the key that types it with Shift. Key 0: none types it.
struct TKeyStroke {
    // X keycodes start at 8, so 0 is free to mean that no key was found.
    xcb_keycode_t Key = 0;
    bool Shift = false;
};

// Reads the server's keyboard map afresh on each call and searches the whole plain column before
// the Shift column, so a key that needs no Shift wins.
TKeyStroke KeyFor(std::uint32_t keysym)
{
    xcb_connection_t* c = Connection();
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Both ends count: keycodes 8 to 255 make 248 keys.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    TReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        c, xcb_get_keyboard_mapping(c, setup->min_keycode, uint8_t(count)), nullptr));
    if (!mapping || mapping->keysyms_per_keycode == 0)
        return {};
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (const int level : {0, 1}) {
        if (level >= perKey)
            break;
        // The map is one row of `perKey` keysyms for each key. With a lowest keycode of 8 and 7
        // keysyms a key, the Shift entry of keycode 38 is at 30 * 7 + 1 = 211.
        for (int key = 0; key < count; ++key)
            if (keysyms[key * perKey + level] == keysym)
                return {xcb_keycode_t(setup->min_keycode + key), level == 1};
    }
    return {};
}

// The XTEST extension's one request used here: an input event made on the server's own
// devices, as if the keyboard had sent it.
xcb_extension_t XTestExtension = {"XTEST", 0};

// The request as it goes over the wire, so field order and sizes must stay as they are. The
// opcodes and the length are left zero by the callers, because xcb fills them in while sending.
struct TFakeInputRequest {
    std::uint8_t MajorOpcode;
    std::uint8_t MinorOpcode;
    std::uint16_t Length;
    std::uint8_t Type;
    std::uint8_t Detail;
    std::uint8_t Pad0[2];
    std::uint32_t Time;
    xcb_window_t Root;
    std::uint8_t Pad1[8];
    std::int16_t RootX;
    std::int16_t RootY;
    std::uint8_t Pad2[7];
    std::uint8_t DeviceId;
};
// Nine units of four bytes; padding slipped in by the compiler would shift the fields the server
// reads.
static_assert(sizeof(TFakeInputRequest) == 36);

// Queues one input event without waiting; the caller ends its sequence with `Sync`. `HasXTest`
// must have said yes before, since xcb shuts the connection down when asked to send for an
// extension the server lacks.
void FakeInput(const TFakeInputRequest& input)
{
    static const xcb_protocol_request_t request = {2, &XTestExtension, 2 /* FakeInput */, 1};
    // xcb writes the opcodes and the length into the block it sends, so it gets a copy it may
    // change.
    TFakeInputRequest body = input;
    // `xcb_send_request` uses the two entries in front of the vector it is given for itself, so
    // the array has four and the request starts at the third.
    iovec parts[4] = {};
    parts[2].iov_base = &body;
    parts[2].iov_len = sizeof body;
    parts[3].iov_base = nullptr;
    // Bytes missing to a multiple of four: 0 for the 36 of this request, whereas 37 would need 3.
    parts[3].iov_len = -parts[2].iov_len & 3;
    xcb_send_request(Connection(), 0, parts + 2, &request);
}

// The time stays 0, which means without delay, so events happen in the order they are queued.
void FakeKey(std::uint8_t type, xcb_keycode_t key)
{
    TFakeInputRequest body{};
    body.Type = type;
    body.Detail = key;
    FakeInput(body);
}

} // namespace

// The first call makes the connection, and its outcome settles the answer for the rest of the
// process.
bool XServerReachable()
{
    return Connection() != nullptr;
}

namespace {

// A list of windows the window manager keeps on the root window, in its order.
QList<TXWindow> RootWindowList(const char* name)
{
    QList<TXWindow> windows;
    if (!Connection())
        return windows;
    const auto list = Property(Root(), name, XCB_ATOM_WINDOW);
    // A window manager that does not keep the list leaves the property missing, which arrives as
    // format 0 and gives an empty list.
    if (!list || list->format != 32)
        return windows;
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    // The length is in bytes and an id takes four: 12 bytes are 3 windows.
    const int count = xcb_get_property_value_length(list.get()) / 4;
    for (int i = 0; i < count; ++i)
        windows << ids[i];
    return windows;
}

} // namespace

QList<TXWindow> ManagedWindowsOf(qint64 pid)
{
    QList<TXWindow> windows;
    for (const TXWindow window : RootWindowList("_NET_CLIENT_LIST")) {
        const auto owner = Property(window, "_NET_WM_PID", XCB_ATOM_CARDINAL);
        // The property holds 32 bits, so the pid is narrowed to match. A window that names no
        // process, or that vanished after the list was read, is passed over.
        if (owner && owner->format == 32 && xcb_get_property_value_length(owner.get()) == 4
            && *static_cast<const std::uint32_t*>(xcb_get_property_value(owner.get())) == std::uint32_t(pid))
            windows << window;
    }
    return windows;
}

bool StacksOver(TXWindow upper, TXWindow lower)
{
    const QList<TXWindow> stacked = RootWindowList("_NET_CLIENT_LIST_STACKING");
    const qsizetype up = stacked.indexOf(upper);
    const qsizetype low = stacked.indexOf(lower);
    // A window missing from the list has index -1; without the two checks a missing `lower` would
    // count as lying under everything. In the list 5, 9, 7, window 7 (index 2) stacks over 5
    // (index 0).
    return up >= 0 && low >= 0 && up > low;
}

QString NetWmNameOf(TXWindow window)
{
    if (!Connection())
        return QString();
    const auto name = Property(window, "_NET_WM_NAME", Atom("UTF8_STRING"));
    if (!name || name->format != 8)
        return QString();
    // The length is passed because a property's value carries no terminating zero.
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

QString WmNameOf(TXWindow window)
{
    if (!Connection())
        return QString();
    // Any type is accepted, as the reply's type decides below how the bytes are decoded.
    const auto name = Property(window, "WM_NAME", XCB_GET_PROPERTY_TYPE_ANY);
    if (!name || name->format != 8)
        return QString();
    const char* bytes = static_cast<const char*>(xcb_get_property_value(name.get()));
    const int length = xcb_get_property_value_length(name.get());
    if (name->type == XCB_ATOM_STRING)
        return QString::fromLatin1(bytes, length);
    if (name->type == Atom("UTF8_STRING"))
        return QString::fromUtf8(bytes, length);
    return QString();
}

TXWindow InputFocus()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return 0;
    TReply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    // 0 also stands for a focus set to none, and X uses 1 for a focus that follows the pointer, so
    // the result need not be a window.
    return focus ? focus->focus : 0;
}

bool Viewable(TXWindow window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    TReply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    // A window that is mapped inside an unmapped ancestor has a state of its own (unviewable) and
    // counts as not shown.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect WholePlaceOf(TXWindow window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return QRect();
    xcb_window_t whole = window;
    // Climbs parent by parent until the next one up is the root. A parent of none means the window
    // given is the root itself. A window destroyed during the climb ends it with an empty
    // rectangle.
    for (;;) {
        TReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, whole), nullptr));
        if (!tree)
            return QRect();
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        whole = tree->parent;
    }
    TReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, whole), nullptr));
    if (!geometry)
        return QRect();
    const int border = geometry->border_width;
    // The position is that of the border's outer corner, but the size leaves the border out: width
    // 640 with a border of 2 makes 644.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

QRect SettledWholePlaceOf(TXWindow window)
{
    constexpr int kShownMs = 10000;
    // Each of the two waits has the full time, so a call may last up to about twice `kShownMs`.
    if (!QTest::qWaitFor([window] { return Viewable(window); }, kShownMs))
        return QRect();
    constexpr int kSameReads = 3;
    QRect place = WholePlaceOf(window);
    int same = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            QCoreApplication::processEvents();
            const QRect now = WholePlaceOf(window);
            // Three readings in a row must equal the one before; a single move starts the count
            // again. A window that vanishes reads as an empty rectangle each time, which settles
            // too and is returned as such.
            same = now == place ? same + 1 : 0;
            place = now;
            return same >= kSameReads;
        },
        kShownMs);
    return settled ? place : QRect();
}

QRect PlaceOnServer(TXWindow window)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return QRect();
    TReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    // The geometry's own position is relative to the parent, which may be a frame, so the window's
    // inner corner is translated to the root instead. Unlike `WholePlaceOf`, this leaves frame and
    // border out.
    TReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, Root(), 0, 0), nullptr));
    if (!geometry || !place)
        return QRect();
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

QImage ServerPictureOf(TXWindow window)
{
    xcb_connection_t* c = Connection();
    if (!c || !Viewable(window))
        return QImage();
    // Read off the screen where the window stands, not off the window: a server that keeps a
    // window's contents aside (backing store) hands them back for the window though the screen
    // shows something else there.
    const QRect place = PlaceOnServer(window);
    if (place.isEmpty())
        return QImage();
    // The server refuses an area that reaches beyond the screen, so a window partly off it gives
    // no reply and thus a null picture.
    TReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), std::int16_t(place.x()), std::int16_t(place.y()),
                      std::uint16_t(place.width()), std::uint16_t(place.height()), ~0u),
        nullptr));
    // The desktop's server keeps true colour in 32 bits a pixel, one line after the other.
    const int length = image ? xcb_get_image_data_length(image.get()) : 0;
    if (!image || image->depth < 24 || length < place.width() * place.height() * 4)
        return QImage();
    // The bytes per line follow from the total: 20000 bytes for 50 lines are 400 each.
    const QImage read(xcb_get_image_data(image.get()), place.width(), place.height(), length / place.height(),
                      QImage::Format_RGB32);
    // `read` only borrows the reply's memory, which is freed on return; the copy owns its pixels.
    return read.copy();
}

TXWindow MakeFrameOnServer(int x, int y, int width, int height)
{
    xcb_connection_t* c = Connection();
    if (!c)
        return 0;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t frame = xcb_generate_id(c);
    // The values must follow the order of the mask's bits, lowest first: background pixel, then
    // override-redirect.
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, frame, screen->root, std::int16_t(x), std::int16_t(y),
                      std::uint16_t(width), std::uint16_t(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    Sync();
    return frame;
}

// Works at once for an override-redirect window; mapping any other would be handed to the window
// manager, which `Sync` does not wait for.
void MapOnServer(TXWindow window)
{
    if (Connection()) {
        xcb_map_window(Connection(), window);
        Sync();
    }
}

// The server destroys the windows inside along with it, so a window put into a frame has to be
// taken out first if it is to live on.
void DestroyOnServer(TXWindow window)
{
    if (Connection()) {
        xcb_destroy_window(Connection(), window);
        Sync();
    }
}

void AskWindowManagerToClose(TXWindow window)
{
    // Source 2: a request on the user's behalf, as a pager's or a task bar's.
    if (Connection())
        ToWindowManager(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2});
}

void AskWindowManagerToMinimise(TXWindow window)
{
    constexpr std::uint32_t IconicState = 3;
    if (Connection())
        ToWindowManager(window, "WM_CHANGE_STATE", {IconicState});
}

void AskWindowManagerToMaximise(TXWindow window)
{
    // Both directions go in one message, so the window manager gets a single request instead of
    // two half steps.
    constexpr std::uint32_t Add = 1;
    // Source 2: a request on the user's behalf.
    if (Connection())
        ToWindowManager(window, "_NET_WM_STATE",
                        {Add, Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), Atom("_NET_WM_STATE_MAXIMIZED_VERT"), 2});
}

void AskWindowManagerToRestore(TXWindow window)
{
    constexpr std::uint32_t Remove = 0;
    // Source 2: a request on the user's behalf.
    if (Connection())
        ToWindowManager(window, "_NET_WM_STATE",
                        {Remove, Atom("_NET_WM_STATE_MAXIMIZED_HORZ"), Atom("_NET_WM_STATE_MAXIMIZED_VERT"), 2});
}

// The field order differs from the close request: the source comes first, then the time, then the
// asker's own active window, here none.
void AskWindowManagerToActivate(TXWindow window)
{
    // Source 2: a request on the user's behalf.
    if (Connection())
        ToWindowManager(window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
}

namespace {

// Whether the window manager holds the state (named by its atom's name) for the window.
bool HeldState(TXWindow window, const char* name)
{
    const auto states = Property(window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    if (!states || states->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states.get()));
    // The length is in bytes, hence the division by four to find the end of the atoms.
    const xcb_atom_t* end = atoms + xcb_get_property_value_length(states.get()) / 4;
    return std::find(atoms, end, Atom(name)) != end;
}

} // namespace

bool AwaitWindowManager(TXWindow window)
{
    if (!Connection())
        return false;
    // A state of no weight here (whether a pager lists the window) given and taken back: the
    // window manager carries out the requests of one client in turn, so once it holds the state,
    // the earlier requests are done.
    constexpr std::uint32_t Remove = 0, Add = 1;
    // One deadline serves both waits, so the whole call is bounded by ten seconds.
    const QDeadlineTimer deadline(10000);
    const auto await = [&](bool held) {
        // The state is read before the deadline is checked, so even an expired wait looks once.
        // This loop handles none of this program's events.
        while (HeldState(window, "_NET_WM_STATE_SKIP_PAGER") != held) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(1);
        }
        return true;
    };
    ToWindowManager(window, "_NET_WM_STATE", {Add, Atom("_NET_WM_STATE_SKIP_PAGER"), 0, 2});
    const bool given = await(true);
    ToWindowManager(window, "_NET_WM_STATE", {Remove, Atom("_NET_WM_STATE_SKIP_PAGER"), 0, 2});
    // The wait for the removal comes first in the expression, so it runs even when the adding
    // timed out; both must succeed.
    return await(false) && given;
}

bool HeldMaximised(TXWindow window)
{
    // Maximised in one direction only does not count.
    return Connection() && HeldState(window, "_NET_WM_STATE_MAXIMIZED_HORZ")
           && HeldState(window, "_NET_WM_STATE_MAXIMIZED_VERT");
}

TBoxHints BoxHintsOf(TXWindow window)
{
    TBoxHints boxes;
    if (!Connection())
        return boxes;
    const auto hints = Property(window, "_MOTIF_WM_HINTS", XCB_GET_PROPERTY_TYPE_ANY);
    // Three fields of four bytes are needed to reach the decorations; a shorter property counts as
    // no hints.
    if (!hints || hints->format != 32 || xcb_get_property_value_length(hints.get()) < 12)
        return boxes;
    // Flags, functions, decorations; "all" in either names what is left out instead.
    const auto* fields = static_cast<const std::uint32_t*>(xcb_get_property_value(hints.get()));
    constexpr std::uint32_t FunctionsGiven = 1, DecorationsGiven = 2, All = 1;
    // With "all" set, a named bit is one taken away. Functions 9 (all and 8) withhold minimise but
    // offer maximise; functions 8 alone offer minimise only.
    const auto offered = [](std::uint32_t set, std::uint32_t bit) { return bool(set & All) != bool(set & bit); };
    // A field counts only when its flag is set. A box named in both fields must be offered by
    // both, as each step can only take a box away.
    if (fields[0] & FunctionsGiven) {
        constexpr std::uint32_t Minimise = 8, Maximise = 16;
        boxes.Minimise = boxes.Minimise && offered(fields[1], Minimise);
        boxes.Maximise = boxes.Maximise && offered(fields[1], Maximise);
    }
    if (fields[0] & DecorationsGiven) {
        constexpr std::uint32_t Minimise = 32, Maximise = 64;
        boxes.Minimise = boxes.Minimise && offered(fields[2], Minimise);
        boxes.Maximise = boxes.Maximise && offered(fields[2], Maximise);
    }
    return boxes;
}

namespace {

bool HasXTest()
{
    xcb_connection_t* c = Connection();
    if (!c)
        return false;
    // xcb asks the server once and keeps the answer; the block belongs to xcb and must not be
    // freed, hence no `TReply`.
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(c, &XTestExtension);
    return xtest && xtest->present;
}

// The key pressed and let go, with Shift held around it when it asks for Shift.
void Stroke(const TKeyStroke& stroke, xcb_keycode_t shift)
{
    // `shift` is read only for strokes that need it, so `TypeKeyOnServer`, which refuses those,
    // can pass 0.
    if (stroke.Shift)
        FakeKey(XCB_KEY_PRESS, shift);
    FakeKey(XCB_KEY_PRESS, stroke.Key);
    FakeKey(XCB_KEY_RELEASE, stroke.Key);
    if (stroke.Shift)
        FakeKey(XCB_KEY_RELEASE, shift);
}

constexpr std::uint32_t XK_Shift_L = 0xffe1;

} // namespace

bool TypeKeyOnServer(std::uint32_t keysym, std::uint32_t held)
{
    if (!HasXTest())
        return false;
    const TKeyStroke stroke = KeyFor(keysym);
    const TKeyStroke holding = held ? KeyFor(held) : TKeyStroke{};
    // No Shift is pressed here, so a keysym found only in the Shift column is refused: where "A"
    // shares a key with "a", 0x61 is typed and 0x41 gives false.
    if (stroke.Key == 0 || stroke.Shift || (held && (holding.Key == 0 || holding.Shift)))
        return false;
    if (held)
        FakeKey(XCB_KEY_PRESS, holding.Key);
    Stroke(stroke, 0);
    // Without this release the modifier would stay down on the server for all its clients.
    if (held)
        FakeKey(XCB_KEY_RELEASE, holding.Key);
    Sync();
    return true;
}

bool TypeTextOnServer(const QString& text)
{
    if (!HasXTest())
        return false;
    const xcb_keycode_t shift = KeyFor(XK_Shift_L).Key;
    // The strokes are gathered before any is sent, so a character that cannot be typed leaves the
    // server untouched.
    QList<TKeyStroke> strokes;
    for (const QChar c : text) {
        // A printable ASCII character's keysym is its code.
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
        const TKeyStroke stroke = KeyFor(c.unicode());
        // A keyboard without a Shift key matters only once a character needs it.
        if (stroke.Key == 0 || (stroke.Shift && shift == 0))
            return false;
        strokes << stroke;
    }
    for (const TKeyStroke& stroke : strokes)
        Stroke(stroke, shift);
    Sync();
    return true;
}

bool MovePointerOnServer(int x, int y)
{
    if (!HasXTest())
        return false;
    TFakeInputRequest motion{};
    motion.Type = XCB_MOTION_NOTIFY;
    motion.Detail = 0; // to the place given, not by it
    // The coordinates are relative to this root.
    motion.Root = Root();
    motion.RootX = std::int16_t(x);
    motion.RootY = std::int16_t(y);
    FakeInput(motion);
    Sync();
    return true;
}

bool ClickOnServer(int clicks)
{
    if (!HasXTest())
        return false;
    // Presses and releases are queued together and strictly alternate. A count of 0 sends nothing
    // and still returns true.
    for (int i = 0; i < clicks; ++i)
        for (const std::uint8_t type : {std::uint8_t(XCB_BUTTON_PRESS), std::uint8_t(XCB_BUTTON_RELEASE)}) {
            TFakeInputRequest button{};
            button.Type = type;
            button.Detail = 1; // the left button
            FakeInput(button);
        }
    Sync();
    return true;
}

} // namespace Testing
