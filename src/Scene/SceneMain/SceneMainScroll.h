#pragma once

#include "engine/ui/ImageView.h"
#include "src/Prelude.h"

namespace brenvale {

/// A carousel of chapter pictures on a tilted ellipse, turned by a drag or by a tap on a picture. The selected one
/// stands at the front, and the others grow smaller and fainter towards the back. Positions count from 1, and angles
/// are degrees.
class SceneMainScroll : public Node {
public:
    struct Owner {
        virtual ~Owner() = default;
        /// Refreshes the owner's controls for the selected chapter.
        virtual void setDiffBtnStatus() = 0;
    };

    /// The pictures stay in the owner's tree, hidden until `updateNodeState`. The effect is moved to the selected one
    /// and hidden; showing it is the owner's matter.
    SceneMainScroll(const std::vector<std::shared_ptr<ImageView>>& nodes, std::shared_ptr<Node> effect,
                    std::weak_ptr<Owner> parent);

    /// Shows the open chapters. More of them than there are pictures is an error.
    void updateNodeState();

    [[nodiscard]] std::optional<int> getSelectIdx() const { return select; }
    [[nodiscard]] std::optional<int> getIndexBy(int chapterId) const;
    /// The position nearest the front, if the carousel were turned on by the offset.
    [[nodiscard]] int getNearIndex(double offset = 0) const;
    /// False for a drag beyond the first or the last open chapter.
    [[nodiscard]] bool isAllowScroll(double dragAngle) const;

    void selectHandle(int position);
    /// Turns the shorter way, and then selects. The position wraps around; one without an open chapter is ignored.
    void rotateTo(int position);
    void selectButtonHandle(const Widget& picture) { rotateTo(picture.tag()); }
    void setAngle(double degrees);

    [[nodiscard]] static int getDirection(Vec2 start, Vec2 end) { return end.x < start.x ? -1 : 1; }
    [[nodiscard]] static double getDistance(Vec2 start, Vec2 end);
    [[nodiscard]] static double distanceToAngle(Vec2 start, Vec2 end);

private:
    struct Chapter {
        std::shared_ptr<ImageView> picture;
        int chapterID = 0;

        void show(int chapterId);
        void setOpen(bool open) const;
    };

    struct Drag {
        Vec2 start{};
        double startAngle = 0;
        bool moved = false;
    };

    /// With fewer open chapters the carousel cannot be dragged.
    static constexpr int inViewNbr = 4;

    void ctor() override;
    void setUpPicture(int position);
    void watchTempLevels();
    void tellOwner() const;

    void follow(TouchPhase phase, Vec2 point);
    void dragTo(Vec2 point);
    void release(Vec2 point);

    [[nodiscard]] int count() const { return static_cast<int>(buttonNodes.size()); }
    [[nodiscard]] Chapter& chapterAt(int position) { return buttonNodes.at(position - 1); }
    [[nodiscard]] double intervalAngle() const { return 360.0 / count(); }
    /// How far along the track a position stands from the first.
    [[nodiscard]] double leadOf(int position) const { return intervalAngle() * (position - 1); }

    std::vector<Chapter> buttonNodes;
    std::shared_ptr<Node> animation;
    std::weak_ptr<Owner> _owner;
    std::shared_ptr<Panel> layer;
    std::shared_ptr<Node> tempLevelNode;
    std::optional<int> select;
    int showNodeNbr = 0;
    double angle = 0;
    Drag _drag;
};

} // namespace brenvale
