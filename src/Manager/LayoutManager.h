#pragma once

#include "engine/scene/Scene.h"
#include "src/Layout/LayoutDefinition.h"

namespace brenvale {

/// The stack of layouts and popups over the running scene. Of the full-screen layouts only the topmost is visible.
class LayoutManager {
public:
    static constexpr std::string_view moduleName = "Manager.LayoutManager";

    struct Admission {
        bool granted = true;
        std::string refusal;
    };

    /// False when the feature gate refuses. Opening what is shown already changes nothing.
    bool open(std::string_view name, const Arguments& arguments = {});
    /// Closes the topmost layout; with none open, asks whether to quit.
    void back();
    void closeAll();
    /// Closes what lies above that layout, and opens it if it was not on the stack.
    void backTo(std::string_view name, const Arguments& arguments = {});
    void replaceSceneHandle() { closeAll(); }
    /// Moves what is open onto the scene that follows the loading scene, so that a box opened while it loaded is still
    /// seen and answered.
    void carryOver(Scene& scene) const;

    [[nodiscard]] Admission canOpen(std::string_view name) const;
    [[nodiscard]] bool isOpen(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> getTopName() const;
    /// Bottom first.
    [[nodiscard]] std::vector<std::string> getHistory() const { return history; }
    [[nodiscard]] LayoutRecord& getInfo(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<LayoutBase> getObj(std::string_view name) const { return getInfo(name).obj; }
    [[nodiscard]] const LayoutClass& getClass(std::string_view name) const { return getInfo(name).class_; }
    [[nodiscard]] std::vector<std::string> getPreloadingInfoResourcesList() const;

    const std::shared_ptr<LayoutDefinition> config = require<LayoutDefinition>();

private:
    void _open(std::string_view name, const Arguments& arguments);
    void createObj(std::string_view name);
    void openHandl(std::string_view name, const Arguments& arguments);
    void close(std::string_view name);
    void addResources(std::string_view name) const;
    void removeResources(std::string_view name) const;
    void updateLayoutVisible() const;
    void checkMainViewVisible() const;

    void openFrontHandle(std::string_view name) const;
    void openLaterHandle(std::string_view name) const;
    void closeFrontHandle(std::string_view name) const;
    void closeLaterHandle(std::string_view name) const;

    std::vector<std::string> history;
};

inline constexpr Global<LayoutManager> layoutManager{"LayoutManager"};

} // namespace brenvale
