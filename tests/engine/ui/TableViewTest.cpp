/*
 * Drives a table of rows with simulated touches and checks where the rows stand, which row a click
 * reports and how many cells are made. The number of rows is a field that a test may change before
 * it reloads the table. A click on a cell leaves a note with the row's number, so the notes tell
 * both which row was hit and whether a gesture counted as a click.
 */
#include "engine/ui/TableView.h"

#include "engine/ui/Button.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

/// Rows of 50 points, four of them in view between the heights 100 and 300.
class Table : public SceneTest {
protected:
    Table() {
        table = scene->add(make<TableView>(
            Vec2(200, 200), TableView::Source{
                                .cellSize = {200, 50},
                                .count = [this] { return count; },
                                .cellAt = [this](TableView& view, int index) { return cellAt(view, index); },
                            }));
        table->setPosition({0, 100});
    }

    std::shared_ptr<Node> cellAt(TableView& view, int index) {
        auto cell = view.dequeueCell();
        if (!cell) {
            ++cellsMade;
            const auto button = make<Button>();
            button->setSize({200, 50});
            button->onClick([this](Widget& sender) { note(sender.name()); });
            cell = button;
        }
        // A cell that is used again keeps its click handler, which reads the name when clicked.
        // The new name is therefore all it takes to report the new row.
        cell->setName(std::to_string(index));
        return cell;
    }

    /// Drags from the table's middle, and rests that long before letting go.
    void swipe(float rise, Duration rest) {
        input().touchBegan(0, {100, 210});
        for (float part = 1; part <= 5; ++part) {
            input().touchMoved(0, {100, 210 + rise * part / 5});
            frame(16ms);
        }
        // After a rest of 1s the finger lifts from a table at a standstill; with no rest it lets
        // go in motion and the rows coast on.
        play(rest, 16ms);
        input().touchEnded(0, {100, 210 + rise});
    }

    std::string clickAt(float y) {
        tap(Vec2(100, y));
        return takeNotes();
    }

    float topOf(std::string_view row) { return table->get(row)->worldBounds().end().y; }

    int count = 40;
    int cellsMade = 0;
    std::shared_ptr<TableView> table;
};

TEST_F(Table, ADragMovesTheRowsAndIsNoClick) {
    input().touchBegan(0, {100, 275});
    input().touchMoved(0, {100, 279});
    input().touchEnded(0, {100, 279});
    EXPECT_EQ(takeNotes(), "0");

    swipe(75, 1s);
    play(1s);
    EXPECT_EQ(takeNotes(), "");
    // Row 2 starts with its top at 300 - 2 * 50 = 200, and the drag of 75 takes it to 275. Row 0
    // then lies between 325 and 375, wholly above the view, and has no cell.
    EXPECT_NEAR(topOf("2"), 275, 0.01);
    EXPECT_EQ(table->find("0"), nullptr);
    EXPECT_EQ(clickAt(290), "1");
    EXPECT_EQ(clickAt(310), "");
}

TEST_F(Table, AFlingCoastsOnUntilATouchCatchesIt) {
    swipe(100, 0s);
    play(200ms, 16ms);
    EXPECT_EQ(clickAt(200), "");
    const auto row = clickAt(299);
    EXPECT_GT(std::stoi(row), 3);
    const float top = topOf(row);
    play(1s);
    EXPECT_EQ(topOf(row), top);
}

TEST_F(Table, SpringsBackAtBothEndsAndReusesItsCells) {
    swipe(-100, 0s);
    // Following the finger in full would put the top at 200. Beyond the end the rows give way by
    // less than that.
    EXPECT_LT(topOf("0"), 290);
    EXPECT_GT(topOf("0"), 200);
    play(2s, 16ms);
    EXPECT_EQ(topOf("0"), 300);

    for (int fling = 0; fling < 5; ++fling) {
        swipe(200, 0s);
        play(3s, 16ms);
    }
    EXPECT_EQ(topOf("39"), 150);
    // A view that stands between rows shows parts of five, so 6 leaves one to spare for all 40
    // rows.
    EXPECT_LE(cellsMade, 6);
}

TEST_F(Table, ReloadingKeepsThePlaceAsFarAsTheRowsReach) {
    swipe(500, 1s);
    table->reloadData();
    EXPECT_EQ(clickAt(290), "10");
    count = 2;
    table->reloadData();
    // Two rows don't fill the view, so the table goes back to its start. Row 1 ends at 200, above
    // the click at 190.
    EXPECT_EQ(clickAt(290), "0");
    EXPECT_EQ(clickAt(190), "");
    count = 0;
    table->reloadData();
    swipe(100, 0s);
    play(1s);
    EXPECT_EQ(clickAt(290), "");
}

} // namespace
} // namespace engine
