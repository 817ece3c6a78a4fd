#pragma once

#include "engine/gfx/Image.h"

#include <memory>
#include <string>

namespace host {

/// Another program's window, for the two things that xdotool cannot do.
class XWindow {
public:
    XWindow(const std::string& displayName, unsigned long id);
    ~XWindow();

    [[nodiscard]] engine::Image picture() const;
    /// The first picture of its icon, as the window manager gets it; empty without one.
    [[nodiscard]] engine::Image icon() const;
    /// As a window manager does for the close button.
    void askToClose() const;

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace host
