#include "engine/gfx/FrameCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Flaw.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Textures : public SceneTest {
protected:
    Textures() { useFixtures("images"); }

    static Image decoded(std::string_view path) { return Image::decode(files().read(path), path); }

    std::shared_ptr<Texture> loadedLater(std::string_view path) {
        std::optional<std::shared_ptr<Texture>> answer;
        textures().loadAsync(path, scene, [&](auto texture) { answer = texture; });
        EXPECT_FALSE(answer) << path;
        waitUntil([&] { return answer.has_value(); });
        return answer.value_or(nullptr);
    }
};

TEST_F(Textures, EveryKindOfImageBecomesPremultipliedRowsFromTheTop) {
    const Image quarters = decoded("quarters.png");
    EXPECT_THAT((std::array{quarters.at(0, 0), quarters.at(7, 0), quarters.at(0, 7), quarters.at(7, 7)}),
                ElementsAre(red, green, blue, Color{128, 128, 128, 128}));
    EXPECT_THAT(decoded("palette.png").pixels, ElementsAre(red, Color{0, 0, 0, 0}, blue));
    EXPECT_EQ(decoded("grey.jpg").pixels, std::vector(5 * 3, Color{100, 100, 100}));
}

TEST_F(Textures, AFileIsLoadedOnceUntilItIsShadowedOrUnused) {
    const std::weak_ptr first = textures().load("quarters.png");
    EXPECT_EQ(textures().load("res/quarters.png"), first.lock());

    writeFile("quarters.png", files().read("palette.png"));
    const auto second = textures().load("quarters.png");
    EXPECT_EQ(second->size(), Vec2(3, 1));
    textures().removeUnused();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(textures().load("quarters.png"), second);
}

TEST_F(Textures, ABadImageIsAnErrorThatNamesIt) {
    using namespace std::string_view_literals;
    EXPECT_ERROR(textures().load("absent.png"), "absent.png");
    for (const std::string name : {"quarters.png", "grey.jpg"}) {
        const auto bytes = files().read(name);
        for (std::size_t length = 0; length < bytes.size(); ++length)
            EXPECT_ERROR(Image::decode(bytes.substr(0, length), name), name) << length;
    }
    for (const auto& [name, flaw] :
         {std::pair<std::string, support::Flaw>{"quarters.png", {"PNG", "GIF", "neither PNG nor JPEG"}},
          {"quarters.png", {"IDAT", "IDAT?", ""}},
          {"quarters.png", {"IHDR\0\0"sv, "IHDR\0\1"sv, "larger than"}},
          {"quarters.png",
           {"IHDR\0\0\0\x08\0\0\0\x08"sv, "IHDR\0\0\x20\0\0\0\x20\0"sv, "8192 x 8192 pixels, more than"}},
          {"cut.png", {"vpAg\0\0\0\x0A"sv, "vpAg\0\0\0\x09"sv, "a cut that does not lie on its canvas"}},
          {"grey.jpg", {"\0\3\0\5"sv, "\xF0\3\xF0\5", "larger than"}},
          {"grey.jpg", {"\0\3\0\5"sv, "\x10\0\x10\1"sv, "4097 x 4096 pixels, more than"}},
          {"grey.jpg", {"\0\3\0\5"sv, "\0\0\0\0"sv, ""}}}) {
        writeFile("bad", flaw.in(files().read(name)));
        EXPECT_ERROR(textures().load("bad"), fmt::format("image bad: {}", flaw.complaint));
    }
}

TEST_F(Textures, APictureWiderThanTheGraphicsCardTakesIsAnErrorAndNoEmptyTexture) {
    const int largest = Texture::largestSide();
    ASSERT_GE(largest, 2048);
    const Image wide{largest + 1, 1, std::vector<Color>(largest + 1, red)};
    const auto message =
        fmt::format("{} x 1 pixels, and the graphics card takes at most {} a side", largest + 1, largest);
    EXPECT_ERROR(Texture{wide}, message);
    writeFile("wide.png", "");
    EXPECT_ERROR(textures().add("wide.png", wide), "wide.png: " + message);
    for (const auto& held : textures().held())
        EXPECT_THAT(held.file, testing::Not(testing::HasSubstr("wide.png")));

    Texture texture(Image{1, 1, {red}});
    EXPECT_ERROR(texture.update(wide), message);
    EXPECT_EQ(texture.size(), Vec2(1, 1));
}

TEST_F(Textures, ACutPictureStandsForItsCanvasAndShowsWhereItLay) {
    const Image cut = decoded("cut.png");
    EXPECT_EQ(Vec2(cut.width, cut.height), Vec2(4, 4));
    EXPECT_EQ(cut.canvas, Vec2(10, 6));
    EXPECT_EQ(cut.offset, Vec2(6, 0));
    EXPECT_EQ(decoded("quarters.png").canvas, Vec2());

    // Red fills the canvas's pixels 7 and 8 across and 1 and 2 down.
    const auto sprite = scene->add(make<Sprite>("cut.png"));
    sprite->setAnchor({0, 0});
    sprite->frame().texture->setSmooth(false);
    sprite->setScale(10);
    EXPECT_EQ(sprite->size(), Vec2(10, 6));
    for (const auto& [point, expected] : {std::pair{Vec2(75, 35), red},
                                          {Vec2(85, 45), red},
                                          {Vec2(65, 35), black},
                                          {Vec2(75, 55), black},
                                          {Vec2(75, 25), black},
                                          {Vec2(95, 35), black}})
        EXPECT_EQ(pixel(point), expected) << point.x << ", " << point.y;
}

TEST_F(Textures, APictureInStepsOfSeventeenTakesHalfTheMemoryAndLooksTheSame) {
    // Rows of three pixels, so that those of sixteen bits are not a multiple of four bytes long.
    constexpr Color grey{68, 68, 68}, white{255, 255, 255}, between{100, 100, 100};
    const auto frame = picture(3, {red, grey, blue, green, white, grey});
    const auto texture = frame.texture;
    place(make<Sprite>(frame), {{0, 0}, {30, 20}});
    const auto looksLike = [&](const std::array<Color, 6>& expected) {
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 3; ++column)
                EXPECT_EQ(pixel({10 * column + 5, 15 - 10 * row}), expected[3 * row + column]) << column << ", " << row;
    };
    looksLike({red, grey, blue, green, white, grey});
    EXPECT_EQ(texture->bytes(), 3 * 2 * 2);

    // One channel off the steps keeps the whole picture in full.
    texture->update({3, 2, {red, grey, blue, green, white, between}});
    looksLike({red, grey, blue, green, white, between});
    EXPECT_EQ(texture->bytes(), 3 * 2 * 4);
    texture->update({3, 2, {grey, grey, grey, red, red, red}});
    looksLike({grey, grey, grey, red, red, red});
    EXPECT_EQ(texture->bytes(), 3 * 2 * 2);
}

TEST_F(Textures, ABackgroundLoadAlwaysAnswersLaterAndSharesTheCache) {
    const auto texture = loadedLater("quarters.png");
    EXPECT_EQ(texture, textures().load("quarters.png"));
    EXPECT_EQ(loadedLater("quarters.png"), texture);

    writeFile("cut.png", files().read("quarters.png").substr(0, 50));
    EXPECT_FALSE(loadedLater("cut.png"));
    EXPECT_FALSE(loadedLater("absent.png"));
}

TEST_F(Textures, ABackgroundLoadMayBeOvertakenOrLoseItsOwnerOrTheEngine) {
    std::shared_ptr<Texture> late;
    textures().loadAsync("quarters.png", scene, [&](auto texture) { late = texture; });
    const auto early = textures().load("quarters.png");
    textures().loadAsync("grey.jpg", Lifetime(), [](auto) { ADD_FAILURE() << "its owner is gone"; });
    waitUntil([] { return !mainQueue().isBusy(); });
    EXPECT_EQ(late, early);

    textures().loadAsync("palette.png", scene, [](auto) { ADD_FAILURE() << "no frame follows"; });
}

TEST_F(Textures, APrefetchedPictureIsTakenByTheLoadThatFollowsAndAFaultIsLeftToIt) {
    writeFile("cut.png", files().read("quarters.png").substr(0, 50));
    for (const auto* path : {"quarters.png", "cut.png", "absent.png"})
        textures().prefetch(path);
    const Image quarters = decoded("quarters.png");
    EXPECT_EQ(textures().load("quarters.png")->size(), Vec2(quarters.width, quarters.height));
    EXPECT_ERROR(textures().load("cut.png"), "image cut.png");

    textures().prefetch("palette.png");
    textures().clear();
    EXPECT_EQ(textures().load("palette.png")->size(), Vec2(3, 1));
}

class Atlases : public Textures {
protected:
    static std::string entry(std::string_view name, int x, int y) {
        return fmt::format("<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}</integer>"
                           "<key>width</key><integer>4</integer><key>height</key><integer>3</integer></dict>",
                           name, x, y);
    }

    const std::string atlas = "<plist><dict><key>texture</key><string>../quarters.png</string><key>frames</key><dict>" +
                              entry("green", 4, 0) + entry("blue", 0, 5) + "</dict></dict></plist>";
};

TEST_F(Atlases, FramesAreFoundByNameAndSpritesKeepThemWhenTheAtlasGoes) {
    writeFile("res/sheets/a.plist", atlas);
    frames().addAtlas("sheets/a.plist");
    frames().add("alone", imageFile("palette.png"));
    EXPECT_EQ(frames().at("blue").rect, (Rect{{0, 5}, {4, 3}}));
    place(make<Sprite>(frames().at("green")), {{}, {4, 3}});

    frames().removeAtlas("sheets/a.plist");
    textures().removeUnused();
    EXPECT_ERROR(frames().at("green"), "green");
    EXPECT_TRUE(frames().contains("alone"));
    EXPECT_EQ(pixel({2, 1.5f}), green);
}

TEST_F(Atlases, ABadOneIsAnErrorThatNamesItAndAddsNothing) {
    EXPECT_ERROR(frames().addAtlas("absent.plist"), "absent.plist");
    for (const support::Flaw flaw : {support::Flaw{"</dict></plist>", "", "a.plist"},
                                     {"quarters.png", "absent.png", "absent.png"},
                                     {"<key>frames", "<key>farms", "\"frames\" is missing"},
                                     {"frames</key>", "frames</key><string/>", "\"frames\" is no dictionary"},
                                     {">5<", ">five<", "\"y\" is no whole number"},
                                     {">5<", ">6<", "no part of the image"},
                                     {">3<", ">-3<", "no part of the image"}}) {
        SCOPED_TRACE(flaw.complaint);
        writeFile("res/sheets/a.plist", flaw.in(atlas));
        EXPECT_ERROR(frames().addAtlas("sheets/a.plist"), "atlas sheets/a.plist: ");
        EXPECT_ERROR(frames().addAtlas("sheets/a.plist"), flaw.complaint);
        EXPECT_FALSE(frames().contains("green"));
    }
}

} // namespace
} // namespace engine
