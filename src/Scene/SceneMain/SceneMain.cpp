/*
 * Shows a table with a row for each entry of listData. Rows are made on demand and reused, so
 * setItemInfo() rewrites all that depends on the index, and the tag on the text carries the grade
 * to the click handler.
 */
#include "src/Scene/SceneMain/SceneMain.h"

#include "src/Data/Map.h"
#include "src/Public/Utils.h"
#include "src/Scene/Stock.h"

namespace brenvale {

namespace {

constexpr Vec2 cellSize{200, 100};
constexpr Vec2 plateSize{540, 96};

/// The text takes the touches, and is as large as the plate that it stands on.
std::shared_ptr<Node> makeCell(std::string_view itemName) {
    // Comes to (300, 50). The text stands there and the plate 6 lower.
    const Vec2 place = cellSize * Vec2(1.5f, 0.5f);
    auto cell = make<Node>();
    const auto plate = cell->add(make<ImageView>("image/ui/button-green.png"));
    plate->setSlice({68, 68, 68, 84, 0.5f});
    plate->setSize(plateSize);
    plate->setPosition(place - Vec2(0, 6));

    auto style = captionStyle(64);
    style.area = plateSize;
    const auto item = cell->add(make<Text>("准确率:00/00", style), 1);
    item->setName(itemName);
    item->setPosition(place);
    item->setTouchEnabled(true);
    return cell;
}

} // namespace

void SceneMain::initNode() {
    const auto layout = add(loadLayout("csb/layout/LayerRanking.csb"));
    adaptationResolution(*layout);
    for (const auto* unused : {"btnBack_0", "btnBack", "Panel_7"})
        layout->get(unused)->removeFromParent();
    initTableView(*layout->get("Panel_8"));
}

void SceneMain::initTableView(Node& panel) {
    const auto count = [this] { return static_cast<int>(listData->size()); };
    tableView = panel.add(make<TableView>(panel.size(), TableView::Source{cellSize, count, cellAt}));
}

std::shared_ptr<Node> SceneMain::cellAt(TableView& list, int idx) {
    auto cell = list.dequeueCell();
    // With no cell to reuse a new one is made, whose text is a placeholder until setItemInfo()
    // fills it.
    if (!cell)
        cell = makeCell(TABLEVIEW_CELL_TAG);
    setItemInfo(*cell->get<Text>(TABLEVIEW_CELL_TAG), idx);
    return cell;
}

void SceneMain::setItemInfo(Text& item, int idx) {
    // Rows count from 0 and grades from 1, so a tap on row 0 starts grade 1.
    const int grade = idx + 1;
    item.setTag(grade);
    item.setText(fmt::format("关卡难度{}", grade));
    utils->registeredClickEvent(item, [](Widget& tapped) { require<Data::Map>()->startGame(tapped.tag()); });
}

} // namespace brenvale
