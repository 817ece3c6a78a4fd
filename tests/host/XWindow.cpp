#include "tests/host/XWindow.h"

#include "engine/core/Error.h"
#include "engine/core/Handle.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace host {

namespace {

void destroyImage(XImage* image) {
    XDestroyImage(image);
}

} // namespace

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
    XGetWindowAttributes(display.get(), window, &shape);
    const engine::Handle<XImage, destroyImage> shown(
        XGetImage(display.get(), window, 0, 0, shape.width, shape.height, AllPlanes, ZPixmap));

    engine::Image image{shape.width, shape.height};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto channel = [bits = XGetPixel(shown.get(), x, y)](int shift) {
                return std::uint8_t(bits >> shift);
            };
            image.pixels.push_back({channel(16), channel(8), channel(0)});
        }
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
    XSendEvent(display.get(), window, False, NoEventMask, &event);
    XSync(display.get(), False);
}

} // namespace host
