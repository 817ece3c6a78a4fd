#include "engine/ui/TableView.h"

#include "engine/scene/Input.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

/// In points: a finger that strays less than this is still clicking.
constexpr float dragThreshold = 10;
/// What is left of a drag past either end.
constexpr float pullShare = 0.4f;

// In points a second. A touch on a list that is faster than `catchSpeed` only stops it.
constexpr float restSpeed = 8;
constexpr float catchSpeed = 150;

// Rates of exponential decay, each a second.
constexpr float friction = 3;
constexpr float edgeFriction = 30;
constexpr float springRate = 12;
constexpr float speedForgetting = 30;

constexpr float indicatorWidth = 5;
constexpr float indicatorMargin = 3;
constexpr float shortestIndicator = 24;
constexpr Color indicatorColor{0, 0, 0, 90};

float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

TableView::TableView(Vec2 size, Source source)
    : _source(std::move(source)), _content(add(make<Node>())),
      _indicator(add(make<Panel>(Vec2{}, indicatorColor), std::numeric_limits<int>::max())) {
    if (_source.cellSize.y <= 0)
        fail("a table's cells need a height");
    // The indicator lies in front of the cells, so its listener sees each touch before their widgets do.
    _dragListener = _indicator->listen(TouchListener{
        .began = [this](const Touch& touch) { return grab(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
    });
    setTouchEnabled(true);
    setClipping(true);
    setSize(size);
    advanceEveryFrame();
    reloadData();
}

void TableView::reloadData() {
    recycleCellsOutside(0, 0);
    _count = std::max(_source.count(), 0);
    scrollTo(_offset - overshoot());
}

std::shared_ptr<Node> TableView::dequeueCell() {
    if (_spareCells.empty())
        return nullptr;
    auto cell = std::move(_spareCells.back());
    _spareCells.pop_back();
    return cell;
}

void TableView::resized() {
    scrollTo(_offset - overshoot());
}

float TableView::lastOffset() const {
    return std::max(static_cast<float>(_count) * _source.cellSize.y - size().y, 0.0f);
}

float TableView::overshoot() const {
    return _offset - std::clamp(_offset, 0.0f, lastOffset());
}

bool TableView::grab(const Touch& touch) {
    if (!isTouchEnabled() || _dragListener.hasTouch() || !isAt(touch.position))
        return false;
    _dragListener.setSwallows(std::abs(_speed) > catchSpeed);
    _dragging = false;
    _speed = 0;
    _offsetBefore = _offset;
    return true;
}

void TableView::drag(const Touch& touch) {
    const auto toLocal = toWorld().inverse();
    const float rise = toLocal(touch.position).y - toLocal(_dragging ? touch.previous : touch.start).y;
    if (!_dragging) {
        if (std::abs(rise) < dragThreshold)
            return;
        _dragging = true;
        input().takeTouchFrom(*_content, touch.id);
    }
    const float free = _offset - overshoot() + overshoot() / pullShare + rise;
    const float within = std::clamp(free, 0.0f, lastOffset());
    scrollTo(within + (free - within) * pullShare);
}

void TableView::advance(Duration elapsed) {
    const float seconds = toSeconds(elapsed);
    if (seconds <= 0)
        return;
    if (_dragListener.hasTouch())
        _speed = std::lerp((_offset - _offsetBefore) / seconds, _speed, decay(speedForgetting, seconds));
    else if (_speed != 0 || overshoot() != 0)
        coast(seconds);
    _offsetBefore = _offset;
}

void TableView::coast(float seconds) {
    const float pulled = overshoot();
    const float rate = pulled == 0 ? friction : edgeFriction;
    const float travel = _speed * (1 - decay(rate, seconds)) / rate;
    _speed = std::abs(_speed) < restSpeed ? 0 : _speed * decay(rate, seconds);
    const float stillPulled = std::abs(pulled) < 0.5f ? 0 : pulled * decay(springRate, seconds);
    scrollTo(std::clamp(_offset, 0.0f, lastOffset()) + stillPulled + travel);
}

void TableView::scrollTo(float offset) {
    _offset = offset;
    _content->setPosition({0, size().y + _offset});
    placeIndicator();

    const float height = _source.cellSize.y;
    const int first = std::max(static_cast<int>(std::floor(_offset / height)), 0);
    const int end = std::min(static_cast<int>(std::ceil((_offset + size().y) / height)), _count);
    recycleCellsOutside(first, end);
    for (int index = first; index < end; ++index) {
        if (_cells.contains(index))
            continue;
        auto cell = _source.cellAt(*this, index);
        _content->add(cell)->setPosition(Vec2(0, -height * static_cast<float>(index + 1)) +
                                         cell->anchor() * cell->size());
        _cells[index] = std::move(cell);
    }
    // A source that never reuses cells must not make them pile up.
    _spareCells.resize(std::min(_spareCells.size(), _cells.size() + 1));
}

void TableView::recycleCellsOutside(int first, int end) {
    std::erase_if(_cells, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end)
            return false;
        cell->detach();
        _spareCells.push_back(cell);
        return true;
    });
}

void TableView::placeIndicator() {
    const float range = lastOffset();
    if (range == 0) {
        _indicator->setSize({});
        return;
    }
    const float track = size().y - 2 * indicatorMargin;
    const float length = std::max(track * size().y / (size().y + range), shortestIndicator);
    const float below = 1 - std::clamp(_offset / range, 0.0f, 1.0f);
    _indicator->setSize({indicatorWidth, length});
    _indicator->setPosition({size().x - indicatorWidth - indicatorMargin, indicatorMargin + (track - length) * below});
}

} // namespace engine
