/*
 * Talks to an X server over a connection of its own to look at a window that another process owns.
 * The constructor opens the display, and the methods then use it with the stored window id to copy
 * pixels, read the icon property or send a close request. What Xlib allocates goes into handles
 * that free it on each way out.
 */
#include "tests/host/XWindow.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <climits>

namespace host {

namespace {

// XDestroyImage is a macro, so it can't be a handle's template argument itself.
void destroyImage(XImage* image) {
    XDestroyImage(image);
}

void freeProperty(unsigned char* data) {
    XFree(data);
}

} // namespace

// Defined here so that the header needs no Xlib, whose macros, such as None and False, would reach
// its users.
struct XWindow::Connection {
    engine::Handle<Display, XCloseDisplay> display;
    Window window;
};

XWindow::XWindow(const std::string& displayName, unsigned long id) : _connection(std::make_unique<Connection>()) {
    _connection->display.reset(XOpenDisplay(displayName.c_str()));
    _connection->window = id;
    if (!_connection->display)
        engine::fail("cannot open the display {}", displayName);
}

XWindow::~XWindow() = default;

engine::Image XWindow::picture() const {
    const auto& [display, window] = *_connection;
    XWindowAttributes shape;
    // Asked anew for each picture, so a window resized in between is still taken whole.
    XGetWindowAttributes(display.get(), window, &shape);
    const engine::Handle<XImage, destroyImage> shown(
        XGetImage(display.get(), window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap));

    engine::Image image{shape.width, shape.height};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Takes red from bits 16 to 23, green from 8 and blue from 0: 0x336699 gives 0x33,
            // 0x66 and 0x99.
            const auto channel = [bits = XGetPixel(shown.get(), x, y)](int shift) {
                return std::uint8_t(bits >> shift);
            };
            image.pixels.push_back({channel(16), channel(8), channel(0)});
        }
    }
    return image;
}

engine::Image XWindow::icon() const {
    const auto& [display, window] = *_connection;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display.get(), window, XInternAtom(display.get(), "_NET_WM_ICON", False), 0, LONG_MAX, False,
                       XA_CARDINAL, &type, &format, &count, &left, &data);
    const engine::Handle<unsigned char, freeProperty> owned(data);
    // Xlib hands out each value of 32 bits as a long: the width, the height, and then pixels of straight ARGB by rows.
    const auto* values = reinterpret_cast<const unsigned long*>(data);
    // The order matters: the sizes may be read only once count is at least 2, and count - 2 is
    // unsigned and would wrap below that. An icon of 32 x 32 needs 1026 values. A window without
    // the property has type None and ends here.
    if (type != XA_CARDINAL || format != 32 || count < 2 || count - 2 < values[0] * values[1])
        return {};
    engine::Image image{static_cast<int>(values[0]), static_cast<int>(values[1])};
    for (unsigned long pixel = 0; pixel < values[0] * values[1]; ++pixel) {
        const auto channel = [argb = values[2 + pixel]](int shift) { return std::uint8_t(argb >> shift); };
        image.pixels.push_back({channel(16), channel(8), channel(0), channel(24)});
    }
    return image;
}

void XWindow::askToClose() const {
    const auto& [display, window] = *_connection;
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    // Without this the request could stay in Xlib's buffer.
    XSync(display.get(), False);
}

} // namespace host
