#pragma once

#include "src/Config/ConfigTable.h"
#include "src/Data/ReplyPart.h"

namespace brenvale::Data {

/// The columns `itemName` and `desc` hold numbers for getLanguageById.
struct ItemRow {
    int id;
    int itemName;
    int itemtype;
    std::optional<int> childtype;
    std::optional<int> buffID;
    int desc;
    std::optional<std::string> itemResource;

    [[nodiscard]] static ItemRow from(const DataValue& cells);
};

/// For a build with a bag to publish; this one does not.
inline constexpr Global<ConfigTable<ItemRow>> cfgItem{"cfgItem"};

struct BagEntry {
    int item_id;
    /// When it expires; absent for an item that is owned for good.
    std::optional<Moment> time;

    [[nodiscard]] static BagEntry from(const Json& value);
};

/// One entry of the player's bag, joined with its row of the item table.
class GoodsItem {
public:
    static constexpr std::chrono::seconds noTimeLimit = -1s;

    struct Validity {
        bool valid;
        std::chrono::seconds left;

        bool operator==(const Validity&) const = default;
    };

    explicit GoodsItem(const BagEntry& entry) { setData(entry); }

    /// An item that the table lacks is an error.
    void setData(const BagEntry& entry);

    [[nodiscard]] int getItemID() const { return cfgData.id; }
    [[nodiscard]] int getType() const { return cfgData.itemtype; }
    [[nodiscard]] std::optional<int> getBuffID() const { return cfgData.buffID; }
    [[nodiscard]] std::optional<std::string> getName() const;
    [[nodiscard]] std::optional<std::string> getDesc() const;
    /// An icon that is missing is logged, and gives nothing.
    [[nodiscard]] std::optional<std::string> getIconFileName() const;

    [[nodiscard]] std::optional<Moment> getOverTime() const { return dynamicData.time; }
    void setOverTime(Moment time) { dynamicData.time = time; }
    /// By the server's clock.
    [[nodiscard]] Validity isValid() const;

private:
    BagEntry dynamicData;
    ItemRow cfgData;
};

} // namespace brenvale::Data
