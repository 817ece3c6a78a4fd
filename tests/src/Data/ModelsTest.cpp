/*
 * Sends the requests of the data models to a test server and checks what their replies change. A
 * reply is a JSON object whose top-level parts go to the handlers registered under the same names,
 * and the tests read the result back from the models through require. Time comes from the
 * fixture's clock, now, which the tests move by hand. A reply has to be set up before its request
 * goes out, and the results may be read only after waitForReplies.
 */
#include "engine/io/Store.h"
#include "src/Data/Login.h"
#include "src/Data/PackageInfo.h"
#include "src/Data/PlayerInfo.h"
#include "src/Data/Ranking.h"
#include "src/Data/ServerTime.h"
#include "src/Layout/PopupBase.h"
#include "src/Manager/LayoutManager.h"
#include "src/Public/Base64.h"
#include "src/Public/EventDefinition.h"
#include "tests/support/game/ServerTest.h"

namespace brenvale::Data {
namespace {

using namespace testing;

// Replaces the item table by three small rows and registers the handlers under test, so each test
// starts with known items and a known set of reply parts.
class Models : public ServerTest {
protected:
    Models() {
        // Row 1 has an icon that exists, row 2 names a file that does not, and row 3 names none.
        // Ids outside 1 to 3 are unknown items, which the refused bags further down rely on.
        writeFile("src/Config/item.lua", R"(return {
            [1] = { id = 1, itemName = 2, itemtype = 4, buffID = 4001, desc = 3, itemResource = "image/zjh.png" },
            [2] = { id = 2, itemName = 2, itemtype = 6, desc = 3, itemResource = "image/none.png" },
            [3] = { id = 3, itemName = 2, itemtype = 6, desc = 3 },
        })");
        // Published before any reply arrives, because the items of a bag are looked up in this
        // table.
        cfgItem.publish(ConfigTable<ItemRow>("item"));
        // The names are the keys that the replies below use. One reply may carry several of them,
        // as the first one in APartOfTheWrongShapeChangesNothing does.
        handle("account", &Login::accountHandle);
        handle("token", &Login::tokenHandle);
        handle("items", &PackageInfo::itemsHandle);
        handle("user", &PlayerInfo::userHandle);
        handle("userSimple", &PlayerInfo::userRecoveryHandle);
        handle("time", &ServerTime::timeHandle);
        handle("rankTop", &Ranking::rankTopHandle);
        handle("rank", &Ranking::rankHandle);
    }

    /// Makes a request, which the server must receive at that path, and answers it with those parts.
    void ask(void (*request)(), const std::string& path, std::string_view parts) {
        // Set before the request, since a path without a reply makes the request fail.
        reply(path, parts);
        request();
        waitForReplies();
        EXPECT_EQ(server.requests().back().path, path);
    }

    // Gives a moment relative to the test's clock in the form the replies use, milliseconds since
    // the epoch.
    [[nodiscard]] std::int64_t millisecondsAt(std::chrono::milliseconds fromNow) const {
        return (now + fromNow).time_since_epoch().count();
    }

    static PlayerRecord player() { return require<PlayerInfo>()->getData(); }

    // Lists the ids in the bag's order. Items that have run out are missing from it, because
    // getPackageList leaves them out.
    static std::vector<int> bag() {
        std::vector<int> ids;
        for (const auto& item : require<PackageInfo>()->getPackageList())
            ids.push_back(item->getItemID());
        return ids;
    }
};

TEST_F(Models, AGuestLogsInAndAsksForTheRecordUntilItComes) {
    // The stored text has a leading zero, but the request sends the device as a number: 12345.
    store().setString("playerDevice", "012345");
    // Only the log-in has a reply so far. The request for the player's record that follows it
    // therefore fails and shows the failure box.
    reply("/login", R"({"token": "open sesame", "account": {"name": "guest"}})");
    Login::rqLogin();
    waitForReplies();
    EXPECT_THAT(shownTexts(), Contains(failureText));

    // Must be in place before the box closes, because closing it sends the request for the record
    // again.
    reply("/qorv/user", R"({"user": {"gem": 30}})");
    closeBox();
    waitForScene("SceneMain");

    const auto requests = server.requests();
    // The log-in, the failed request for the record and its repetition.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Base64::decode(requests[0].body), R"({"device":12345,"type":0})");
    // The token from the log-in's reply travels as a header of the later requests.
    EXPECT_EQ(requests[2].headers.at("token"), "open sesame");
    EXPECT_EQ(require<Login>()->getAccountData(), (Json{{"name", "guest"}}));
    EXPECT_EQ(player().gem, 30);
    // The token must not reach the log, although it came in a reply and went out in a header.
    EXPECT_FALSE(printed("sesame"));
}

TEST_F(Models, AFailedRequestHasNoSequel) {
    int events = 0;
    const auto revived = engine::events().listen(EVENT_REVIVE_PLAYER, [&](auto) { ++events; });
    const auto refreshed = engine::events().listen(EVENT_REFERSH_POWER_BLOOD_DIA, [&](auto) { ++events; });
    // No reply is set for any of their paths, so each of these requests fails.
    const std::array requests{Login::rqLogin,
                              PlayerInfo::rqPlayerData,
                              PlayerInfo::rqPlayerRevive,
                              PlayerInfo::rqPlayerRecoveryData,
                              ServerTime::rqServerTime,
                              PackageInfo::rqPackageData,
                              Ranking::getRankingData};
    for (const auto request : requests) {
        request();
        waitForReplies();
        closeBox();
        // Gives a repetition the time to arrive, should closing the box have sent one.
        waitForReplies();
    }
    // One request for each function: closing the box must not repeat it, unlike the request for
    // the record that follows a successful log-in.
    EXPECT_EQ(server.requests().size(), requests.size());
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(printed("成功..."));
}

TEST_F(Models, TheServersClockOutlastsASoftRestartAndTheAccountDoesNot) {
    EXPECT_EQ(require<ServerTime>()->getServerTime(), now);
    // The server's time is 89.001 seconds behind. Its 999 milliseconds are cut off, not rounded,
    // which leaves a whole difference of 90 seconds.
    ask(ServerTime::rqServerTime, "/time",
        fmt::format(R"({{"time": {}, "token": "t", "user": {{"gem": 1}}}})", millisecondsAt(-90s + 999ms)));
    EXPECT_TRUE(printed("获取服务器时间差:\t90"));
    EXPECT_TRUE(printed("请求server时间成功..."));

    softRestart();
    now += 5s;
    // What is kept is the difference, not the moment: five seconds later on the local clock, the
    // server's time has moved on by five seconds as well.
    EXPECT_EQ(require<ServerTime>()->getServerTime(), now - 90s);
    EXPECT_EQ(require<Login>()->getToken(), "");
    EXPECT_EQ(player(), PlayerRecord{});
}

TEST_F(Models, ARecordReplacesThePlayersAndRecoveryDataOnlyFourOfItsMembers) {
    std::string heard;
    const auto revived = events().listen(EVENT_REVIVE_PLAYER, [&](auto) { heard += "revived "; });
    const auto refreshed = events().listen(EVENT_REFERSH_POWER_BLOOD_DIA, [&](auto) { heard += "refreshed "; });

    ask(PlayerInfo::rqPlayerData, "/qorv/user",
        R"({"user": {"enegry": 1, "life": 2, "life_inc_time": 3, "gem": 4, "rankScore": 5, "vip": 6, "cancelAdv": 7,
                     "buff": [8], "finishRecord": [9], "package": [10]}})");
    EXPECT_TRUE(printed("======================   life 2"));
    EXPECT_TRUE(printed("请求玩家数据成功..."));
    // The exchange empties the text, so that the next check sees only the events after it.
    EXPECT_EQ(std::exchange(heard, ""), "refreshed ");

    // Takes over enegry, enegry_inc_time, life and life_inc_time. The reply lacks the last, so
    // life_inc_time falls from 3 back to its default, while gem stays 4 although the reply says
    // 14.
    ask(PlayerInfo::rqPlayerRevive, "/qorv/resurgence",
        R"({"userSimple": {"enegry": 11, "enegry_inc_time": 12, "life": 13, "gem": 14}})");
    EXPECT_EQ(player(), (PlayerRecord{.enegry = 11,
                                      .enegry_inc_time = 12,
                                      .life = 13,
                                      .gem = 4,
                                      .rankScore = 5,
                                      .vip = 6,
                                      .cancelAdv = 7,
                                      .buff = Json::array({8}),
                                      .finishRecord = Json::array({9}),
                                      .package = Json::array({10})}));
    // A revival announces itself alone, without a refresh event.
    EXPECT_EQ(std::exchange(heard, ""), "revived ");

    // A user part replaces the whole record, so everything but gem returns to its default. A null
    // counts like a missing member.
    ask(PlayerInfo::rqPlayerRecoveryData, "/qorv/user", R"({"user": {"gem": 20, "life": null}})");
    EXPECT_EQ(player(), PlayerRecord{.gem = 20});
    // Two refresh events, where rqPlayerData raised one for the same kind of part.
    EXPECT_EQ(heard, "refreshed refreshed ");
}

TEST_F(Models, TheBagAnswersWhatIsValidByTheServersClock) {
    // The server's clock runs one hour ahead. By it, item 3 has 10 seconds left, item 2 has 999
    // milliseconds, and item 1 carries no end time.
    ask(PackageInfo::rqPackageData, "/qorv/user",
        fmt::format(
            R"({{"time": {}, "items": [{{"item_id": 3, "time": {}}}, {{"item_id": 2, "time": {}}}, {{"item_id": 1}}]}})",
            millisecondsAt(1h), millisecondsAt(1h + 10s), millisecondsAt(1h + 999ms)));
    EXPECT_TRUE(printed("请求背包数据成功..."));
    // End times are cut to whole seconds, so the 999 milliseconds of item 2 count as nothing and
    // it is out at once.
    ASSERT_THAT(bag(), ElementsAre(3, 1));
    const auto goods = require<PackageInfo>()->getPackageList();
    EXPECT_THAT(goods[0]->isValid(), FieldsAre(true, 10s));
    // Item 3 now stands exactly at its end. With 0 seconds left it is no longer valid, so the end
    // itself is excluded.
    now += 10s;
    EXPECT_THAT(goods[0]->isValid(), FieldsAre(false, 0s));
    // An item without an end time stays valid and reports -1 seconds as its mark for that.
    EXPECT_THAT(goods[1]->isValid(), FieldsAre(true, -1s));
    // One second before the starting moment item 2 has one second left and shows up again: an item
    // that ran out is hidden from the list, not removed from the bag.
    now -= 11s;
    EXPECT_THAT(bag(), ElementsAre(3, 2, 1));

    // A new list replaces the old one instead of adding to it, so an empty one clears the bag.
    ask(PackageInfo::rqPackageData, "/qorv/user", R"({"items": []})");
    EXPECT_THAT(bag(), IsEmpty());
}

TEST_F(Models, AnItemReadsItsRowAndOffersOnlyAnIconThatExists) {
    GoodsItem item({1});
    EXPECT_EQ(item.getName(), "缺少token");
    EXPECT_EQ(item.getDesc(), "无效的token");
    EXPECT_EQ(item.getType(), 4);
    EXPECT_EQ(item.getBuffID(), 4001);
    EXPECT_EQ(item.getIconFileName(), "image/zjh.png");
    // No server time has arrived in this test, so the server's clock equals now and 5 seconds
    // remain.
    item.setOverTime(now + 5s);
    EXPECT_THAT(item.isValid(), FieldsAre(true, 5s));

    // A missing file and a row without a path both give no icon, and each leaves a line in the
    // log.
    EXPECT_EQ(GoodsItem({2}).getIconFileName(), std::nullopt);
    EXPECT_TRUE(printed("物品：2, 没有图片：image/none.png"));
    EXPECT_EQ(GoodsItem({3}).getIconFileName(), std::nullopt);
    EXPECT_TRUE(printed("物品：3, 没有图片："));
}

// Keeps the lists it was opened with, so that the test can see what the ranking hands to its
// layout.
class LayoutRanking : public PopupBase {
public:
    LayoutRanking() : PopupBase("LayoutRanking") {}
    void openCallback(const Arguments& arguments) override { lists = arguments.as<Ranking::Lists>(); }

    Ranking::Lists lists;
};

TEST_F(Models, TheRankingOpensWithTheNewestOfEachList) {
    // No layout is registered under this name yet, so opening it is reported as an error. The two
    // lists are kept all the same, which the next reply shows.
    ask(Ranking::getRankingData, "/qorv/ranking", R"({"rankTop": [1], "rank": {"place": 9}})");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("界面数据不存在")));

    layoutManager->config->interfaceInfo.emplace("LayoutRanking", LayoutRecord{layoutClass<LayoutRanking>});
    // Carries only rankTop. The player's own rank must then still be the one from the reply
    // before.
    ask(Ranking::getRankingData, "/qorv/ranking", R"({"rankTop": [2, 1]})");
    // Looks the layout up at each call, because a reference kept across back() would point to a
    // dropped one.
    const auto lists = [] { return static_cast<LayoutRanking&>(*layoutManager->getObj("LayoutRanking")).lists; };
    EXPECT_EQ(lists().rankList, Json::array({2, 1}));
    EXPECT_EQ(lists().myRank, (Json{{"place", 9}}));

    // Their shapes are the server's business. Going back drops the layout, and the reply opens another.
    layoutManager->back();
    ask(Ranking::getRankingData, "/qorv/ranking", R"({"rankTop": "top", "rank": 5})");
    EXPECT_EQ(lists().rankList, "top");
    EXPECT_EQ(lists().myRank, 5);
}

TEST_F(Models, APartOfTheWrongShapeChangesNothing) {
    // Sets the state that each refused reply below must leave as it is.
    ask(PlayerInfo::rqPlayerData, "/qorv/user",
        R"({"token": "good", "account": {"id": 1}, "user": {"enegry": 1, "gem": 2}, "items": [{"item_id": 1}]})");
    // The token is sent as a header, so line breaks, a NUL character and excessive length are
    // refused. The records and bags are faulty only in part: a good enegry of 5 or a good first
    // item must not be taken over when something beside it is wrong.
    for (const std::string& parts : std::initializer_list<std::string>{
             R"({"token": "secret\r\nHost: elsewhere"})",
             R"({"token": "secret)" + std::string(4097, 'x') + R"("})",
             R"({"token": "secret\u0000"})",
             R"({"token": ["secret"]})",
             R"({"user": null})",
             R"({"user": {"enegry": 5, "gem": "many"}})",
             R"({"user": {"buff": 1}})",
             R"({"userSimple": {"enegry": 5, "life": []}})",
             R"({"time": "noon"})",
             R"({"time": 1e300})",
             R"({"items": {"item_id": 2}})",
             R"({"items": [{"item_id": 2}, {}]})",
             R"({"items": [{"item_id": 2}, {"item_id": 99}]})",
             R"({"items": [{"item_id": 2.5}]})",
             R"({"items": [{"item_id": 2, "time": "soon"}]})",
         }) {
        SCOPED_TRACE(parts);
        // Cleared for each case, or a line printed for an earlier one would satisfy the check for
        // the refusal.
        console.clear();
        ask(PlayerInfo::rqPlayerData, "/qorv/user", parts);
        // The error says what was wrong without quoting the refused value.
        EXPECT_THAT(takeErrors(), ElementsAre(Not(HasSubstr("secret"))));
        EXPECT_TRUE(printed("is refused"));
        EXPECT_FALSE(printed("secret"));
        EXPECT_FALSE(printed("请求玩家数据成功..."));
        EXPECT_EQ(require<Login>()->getToken(), "good");
        EXPECT_EQ(require<Login>()->getAccountData(), (Json{{"id", 1}}));
        EXPECT_EQ(player(), (PlayerRecord{.enegry = 1, .gem = 2}));
        // Still equal to now, so neither faulty time has shifted the server's clock.
        EXPECT_EQ(require<ServerTime>()->getServerTime(), now);
        EXPECT_THAT(bag(), ElementsAre(1));
    }
    ask(PlayerInfo::rqPlayerData, "/qorv/user", R"({"account": 1})");
    EXPECT_EQ(require<Login>()->getAccountData(), 1) << "its shape is the server's business";
}

} // namespace
} // namespace brenvale::Data
