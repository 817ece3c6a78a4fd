/*
 * Loads effect layouts and skeletons and starts their timelines. Creation by number looks up the
 * row, hands its file to the matching creation by path and then sets the row's place. Creation by
 * type walks a separate map of rows, given to the constructor, and adds the effects to a node
 * directly.
 */
#include "src/Public/Animation.h"

#include "engine/io/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "src/Layout/LayoutBase.h"
#include "src/Public/Log.h"

namespace brenvale {

namespace {

Animation::Effect loadEffect(std::string_view csb) {
    log("创建动画 = %s", csb);
    return loadLayout(csb);
}

} // namespace

Animation::Animation(EffectsByType byType)
    : _effects(cfgLayoutAnimotion.find()), _byType(std::move(byType)), _center(LayoutBase::getCenterPos()) {}

Animation::Effect Animation::createAnimationPlayOne(std::string_view csb, Continuation callback) {
    auto effect = loadEffect(csb);
    // The effect stores this function, so it captures a plain reference. A shared pointer here
    // would make the effect keep itself alive.
    effect->playOnce([&self = *effect, callback = std::move(callback)] { finish(self, callback); });
    return effect;
}

Animation::Effect Animation::createAnimationPlay(std::string_view csb) {
    auto effect = loadEffect(csb);
    effect->playLooped();
    return effect;
}

Animation::Effect Animation::createAnimationPlay1(std::string_view csb) {
    auto effect = loadEffect(csb);
    effect->playOnce();
    return effect;
}

Animation::Effect Animation::createAnimationPlayOneById(int idx, Continuation callback) const {
    return placed(createAnimationPlayOne(row(idx).csb, std::move(callback)), idx);
}

Animation::Effect Animation::createAnimationPlayById(int idx) const {
    return placed(createAnimationPlay(row(idx).csb), idx);
}

Animation::Effect Animation::createAnimationPlayById1(int idx) const {
    return placed(createAnimationPlay1(row(idx).csb), idx);
}

std::shared_ptr<Skeleton> Animation::createSpine(std::string_view json, std::string_view atlas,
                                                 std::optional<std::string_view> animationName) {
    auto figure = make<Skeleton>(loadSkeleton(json, atlas));
    if (animationName)
        figure->setAnimation(0, *animationName, Loop::Yes);
    return figure;
}

// A row at (300, 200) with position (100, 50) is placed at (200, 150). A type without rows adds
// nothing. A missing file fails at its own row, after the earlier rows have been added.
void Animation::addToNode(Node& node, int type, Vec2 position) const {
    for (const auto& entry : rowsOfType(type)) {
        if (!files().exists(entry.csb))
            fail("error:动画文件不存在:{}", entry.csb);
        log("添加动画 type = %s,= %s", type, entry.csb);
        const auto effect = node.add(loadLayout(entry.csb), entry.z);
        effect->setName(entry.csb);
        effect->setPosition(Vec2{entry.x, entry.y} - position);
        if (entry.forever)
            effect->playLooped();
        else
            effect->playOnce();
        // Only the horizontal scale comes from the row; the vertical one stays as the layout set
        // it.
        effect->setScale({entry.scaleX, effect->scale().y});
    }
}

// Collects the rows' `path`, not the `csb` from which effects are loaded.
std::vector<std::string> Animation::getCsbPathByGroup(int id) const {
    std::vector<std::string> paths;
    for (const auto& entry : rowsOfType(id))
        paths.push_back(entry.path);
    return paths;
}

// The table pointer is taken once, in the constructor, and is null if the table was not published
// then. That case fails here with the table's name.
const EffectRow& Animation::row(int id) const {
    if (!_effects)
        fail("there is no effect {}: {} is not published", id, cfgLayoutAnimotion.name());
    return _effects->at(id);
}

// The span looks into `_byType` and copies nothing, so it is valid only while the map is
// unchanged.
std::span<const EffectRow> Animation::rowsOfType(int type) const {
    const auto rows = _byType.find(type);
    return rows == _byType.end() ? std::span<const EffectRow>{} : rows->second;
}

Animation::Effect Animation::placed(Effect effect, int idx) const {
    effect->setPosition({row(idx).x, row(idx).y});
    return effect;
}

void Animation::finish(Node& effect, const Continuation& continuation) {
    if (continuation)
        guarded(continuation);
    // This may release the last reference to the effect, so it comes after the continuation and
    // nothing touches the effect afterwards.
    effect.removeFromParent();
}

} // namespace brenvale
