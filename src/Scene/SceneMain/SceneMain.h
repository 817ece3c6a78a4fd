#pragma once

#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "src/Scene/SceneBase.h"
#include "src/Scene/SceneBattle/MapConfig.h"

namespace brenvale {

/// The list of grades. A tap on one starts the battle there.
class SceneMain : public SceneBase {
public:
    [[nodiscard]] static ResourcesList getResourcesList() { return menuResources(); }

    void openCallback(const Arguments&) override {}
    void closeCallback() override {}
    void destroyCallback() override {}

private:
    /// The name of the text in every cell.
    static constexpr std::string_view TABLEVIEW_CELL_TAG = "10086";

    void ctorCallback() override { initNode(); }
    void initNode();
    void initTableView(Node& panel);
    [[nodiscard]] static std::shared_ptr<Node> cellAt(TableView& list, int idx);
    static void setItemInfo(Text& item, int idx);

    const std::shared_ptr<const LevelsByGrade> listData = cfgLevel.find();
    std::shared_ptr<TableView> tableView;
};

} // namespace brenvale
