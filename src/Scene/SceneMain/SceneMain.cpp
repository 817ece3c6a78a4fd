#include "src/Scene/SceneMain/SceneMain.h"

#include "src/Data/Map.h"
#include "src/Public/Utils.h"
#include "src/Scene/Stock.h"

namespace brenvale {

namespace {

constexpr Vec2 cellSize{200, 100};

} // namespace

void SceneMain::initNode() {
    const auto layout = add(loadLayout("csb/layout/LayerRanking.csb"));
    adaptationResolution(*layout);
    for (const auto* unused : {"btnBack_0", "btnBack", "Panel_7"})
        layout->get(unused)->removeFromParent();
    initTableView(*layout->get("Panel_8"));
}

void SceneMain::initTableView(Node& panel) {
    const auto count = [grades = Data::Map::getGradeMax()] { return grades; };
    tableView = panel.add(make<TableView>(panel.size(), TableView::Source{cellSize, count, cellAt}));
}

std::shared_ptr<Node> SceneMain::cellAt(TableView& list, int idx) {
    auto cell = list.dequeueCell();
    if (!cell) {
        cell = make<Node>();
        const auto item = cell->add(make<Text>("准确率:00/00", TextStyle{.fontSize = 64, .color = ink}), 1);
        item->setName(TABLEVIEW_CELL_TAG);
        item->setPosition(cellSize * Vec2(1.5f, 0.5f));
        item->setTouchEnabled(true);
    }
    setItemInfo(*cell->get<Text>(TABLEVIEW_CELL_TAG), idx);
    return cell;
}

void SceneMain::setItemInfo(Text& item, int idx) {
    const int grade = idx + 1;
    item.setTag(grade);
    item.setText(fmt::format("关卡难度{}", grade));
    utils->registeredClickEvent(item, [](Widget& tapped) { require<Data::Map>()->startGame(tapped.tag()); });
}

} // namespace brenvale
