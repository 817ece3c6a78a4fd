#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "src/Public/Arguments.h"

namespace brenvale {

/// The base of everything that the layout manager shows over a scene. It lies on a dimming mask that swallows touches.
/// A derived class builds its widgets in `ctorCallback`, and hides the static members that it answers differently.
class LayoutBase : public Node {
public:
    /// The screen's measures, taken once at start-up.
    struct Screen {
        static constexpr std::string_view moduleName = "Layout.LayoutBase";

        Screen();

        float ignoreHeight = 0;
        Vec2 center;
        Vec2 visibleSize;
    };

    explicit LayoutBase(std::string_view className) { setName(className); }

    [[nodiscard]] static float getIgnoreHeight();
    [[nodiscard]] static Vec2 getCenterPos();
    /// Whether it fills the screen, and so hides the full-screen layouts below it.
    [[nodiscard]] static bool isLayout() { return true; }
    /// The atlases that stay loaded while an object of the class exists.
    [[nodiscard]] static std::vector<std::string> getResourcesList() { return {}; }
    static void adaptationResolution(Layout& widget);
    static void registrationButtonBack(Widget& widget);

    virtual void openCallback(const Arguments& arguments);
    virtual void closeCallback();
    /// Once, before an object that is not kept for ever is dropped.
    virtual void destroyCallback();

protected:
    void ctor() override;
    virtual void ctorCallback();
    virtual void backgroundClickHandle();
    void createMask(Vec2 center = getCenterPos());

    std::shared_ptr<Node> _mask;
};

} // namespace brenvale
