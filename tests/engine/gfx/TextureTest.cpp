/*
 * Checks the way from image files to pixels on the screen: decoding PNG and JPEG into
 * premultiplied colours, refusing damaged or oversized files, the texture cache with its
 * background loads and prefetches, and atlases that name parts of a texture. Fixtures come from
 * the images folder, and writeFile() puts a file of the same name in front of them, which is how
 * damaged versions reach the cache. Bad files are built by swapping or cutting bytes of a good
 * one, or by assembling PNG chunks and JPEG segments by hand.
 */
#include "engine/gfx/FrameCache.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/support/Flaw.h"
#include "tests/support/SceneTest.h"

#include <zlib.h>

namespace engine {
namespace {

using testing::ElementsAre;

class Textures : public SceneTest {
protected:
    Textures() { useFixtures("images"); }

    static Image decoded(std::string_view path) { return Image::decode(files().read(path), path); }

    std::shared_ptr<Texture> loadedLater(std::string_view path) {
        // The optional tells an answer of null, a failed load, from no answer yet. It must still
        // be empty right after the call, even for a texture in the cache.
        std::optional<std::shared_ptr<Texture>> answer;
        textures().loadAsync(path, scene, [&](auto texture) { answer = texture; });
        EXPECT_FALSE(answer) << path;
        waitUntil([&] { return answer.has_value(); });
        return answer.value_or(nullptr);
    }
};

TEST_F(Textures, EveryKindOfImageBecomesPremultipliedRowsFromTheTop) {
    const Image quarters = decoded("quarters.png");
    // Half-transparent white is stored as 128 in every channel, since the colours are multiplied
    // by their alpha.
    EXPECT_THAT((std::array{quarters.at(0, 0), quarters.at(7, 0), quarters.at(0, 7), quarters.at(7, 7)}),
                ElementsAre(red, green, blue, Color{128, 128, 128, 128}));
    EXPECT_THAT(decoded("palette.png").pixels, ElementsAre(red, Color{0, 0, 0, 0}, blue));
    EXPECT_EQ(decoded("grey.jpg").pixels, std::vector(5 * 3, Color{100, 100, 100}));
}

TEST_F(Textures, AFileIsLoadedOnceUntilItIsShadowedOrUnused) {
    // Held weakly, so that only the cache keeps it alive and removeUnused() can be seen to drop
    // it.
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
    // Each flaw swaps a piece of the file for another and names the expected complaint; an empty
    // one accepts any wording after the name. Pieces with zero bytes need the sv suffix, as a
    // plain literal would end at the first zero. In cut.png the canvas narrows from 10 to 9, while
    // the cut covers 6 to 10.
    for (const auto& [name, flaw] :
         {std::pair<std::string, support::Flaw>{"quarters.png", {"PNG", "GIF", "neither PNG nor JPEG"}},
          {"quarters.png", {"IDAT", "IDAT?", ""}},
          {"cut.png", {"vpAg\0\0\0\x0A"sv, "vpAg\0\0\0\x09"sv, "a cut that does not lie on its canvas"}},
          {"grey.jpg", {"\0\3\0\5"sv, "\xF0\3\xF0\5", "larger than"}},
          {"grey.jpg", {"\0\3\0\5"sv, "\x10\0\x10\1"sv, "4097 x 4096 pixels, more than"}},
          {"grey.jpg", {"\0\3\0\5"sv, "\0\0\0\0"sv, ""}}}) {
        writeFile("bad", flaw.in(files().read(name)));
        EXPECT_ERROR(textures().load("bad"), fmt::format("image bad: {}", flaw.complaint));
    }
}

// Four bytes, the highest first, as PNG stores lengths and sides.
std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

/// A PNG chunk with its checksum.
std::string chunk(std::string_view type, std::string_view data) {
    // PNG's checksum covers the type and the data but not the length before them.
    const std::string checked = std::string(type) + std::string(data);
    return bigEndian(data.size()) + checked +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()));
}

std::string pngOfSides(std::uint32_t width, std::uint32_t height) {
    using namespace std::string_literals;
    // The sides are merely claimed: the pixel data does not match them, so even a huge picture
    // costs only a few bytes.
    return "\x89PNG\r\n\x1A\n"s + chunk("IHDR", bigEndian(width) + bigEndian(height) + "\x08\x06\0\0\0"s) +
           chunk("IDAT", "x\x9C\x03\0\0\0\0\x01") + chunk("IEND", "");
}

TEST_F(Textures, AFileWhoseStructureRunsPastItsEndIsRefusedAtOnce) {
    using namespace std::string_literals;
    const std::string quarters = files().read("quarters.png");
    // 8 bytes of signature and 25 of the header's chunk: length 4, type 4, data 13, checksum 4.
    const std::string header = quarters.substr(0, 33);
    ASSERT_EQ(header.substr(12, 4), "IHDR");
    // The signature and the header, then a chunk that claims a thousand bytes of which the file holds eight: those
    // of an end.
    for (const auto type : {"tEXt", "oFFs", "vpAg", "zTXt", "IDAT"}) {
        const auto file = header + bigEndian(1000) + type + "IEND\xAE\x42\x60\x82";
        ASSERT_EQ(file.size(), 49);
        EXPECT_ERROR(Image::decode(file, type), fmt::format("image {}: cut off or damaged", type));
    }
    // A JPEG's segment that claims more than the file holds, in the header and among the pixel data.
    const std::string grey = files().read("grey.jpg");
    // The length bytes 03 E8 claim 1000. In the second file the segment takes the place of the
    // last two bytes, where a JPEG has its end marker.
    EXPECT_ERROR(Image::decode("\xFF\xD8\xFF\xFE\x03\xE8 a comment"s, "comment"), "image comment: cut off or damaged");
    EXPECT_ERROR(Image::decode(grey.substr(0, grey.size() - 2) + "\xFF\xE1\x03\xE8"s, "after"),
                 "image after: cut off or damaged");
}

TEST_F(Textures, TheBoundReadsTheSidesThatTheDecoderWillProduce) {
    using namespace std::literals;
    // 16777216 is 4096 x 4096, a bound on the area beside the one on the side: 8192 x 8192 passes
    // the one on the side and fails the other, and 4097 x 4096 is one column too many. The last
    // two rows pass a limit of 4, which a side of 8 or 5 exceeds.
    for (const auto& [file, longest, complaint] :
         {std::tuple{pngOfSides(8193, 1), Image::longestSide, "larger than 8192 pixels"s},
          {pngOfSides(1, 100000), Image::longestSide, "larger than 8192 pixels"},
          {pngOfSides(8192, 8192), Image::longestSide, "8192 x 8192 pixels, more than the 16777216"},
          {pngOfSides(4097, 4096), Image::longestSide, "4097 x 4096 pixels, more than"},
          {pngOfSides(8, 8), 4, "larger than 4 pixels"},
          {files().read("grey.jpg"), 4, "larger than 4 pixels"}})
        EXPECT_ERROR(Image::decode(file, "large", longest), "image large: " + complaint);

    // A restart marker carries no length, so that the bytes after it are the next marker's, and a walk that took
    // them for a length would land on a small frame inside the segment that the decoder skips to the real one.
    const std::string grey = files().read("grey.jpg");
    const std::string large = support::Flaw{"\xC0\0\x0B\x08\0\3\0\5"sv, "\xC0\0\x0B\x08\x10\0\x10\x01"sv, ""}.in(grey);
    std::string hidden(0xFFFA - 2, '\0');
    // The bytes FF EF after the restart marker, read as a length at offset 4, lead to offset
    // 0xFFF3. The hidden part begins at offset 8, so the small frame of 16 x 16 stands at 0xFFEB
    // in it, just where such a walk would land.
    hidden.replace(0xFFEB, 13, "\xFF\xC0\0\x0B\x08\0\x10\0\x10\x01\x01\x11\0"sv);
    const std::string behindARestart = "\xFF\xD8\xFF\xD0\xFF\xEF\xFF\xFA"s + hidden + large.substr(2);
    EXPECT_ERROR(Image::decode(behindARestart, "hidden"), "image hidden: 4097 x 4096 pixels, more than");
    // Bytes that stand between markers are damage.
    std::string strayed(0xFFC0 - 2, '\0');
    // Taken for a length, the stray 00 04 leads to FF C0, which with these bytes reads as a frame
    // of 16 x 16. Passed over, it leaves the marker FF EF, whose length FF C0 spans the whole
    // filler up to the large frame's file.
    strayed.replace(3, 6, "\0\x10\0\x10\x01\x01"sv);
    EXPECT_ERROR(Image::decode("\xFF\xD8\xFF\xD0\0\x04\xFF\xEF\xFF\xC0"s + strayed + large.substr(2), "strayed"),
                 "image strayed: cut off or damaged");
}

TEST_F(Textures, AProgressivePictureDecodesUnlessItHasFarMoreScansThanItNeeds) {
    EXPECT_EQ(decoded("progressive.jpg").pixels, decoded("grey.jpg").pixels);
    EXPECT_ERROR(decoded("scans.jpg"), "image scans.jpg: cut off or damaged (more scans");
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
    // A refused picture must leave no entry behind in the cache.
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
    // With the anchor at the lower left corner and a scale of 10, canvas pixel 7 spans 70 to 80
    // across.
    sprite->setAnchor({0, 0});
    sprite->frame().texture->setSmooth(false);
    sprite->setScale(10);
    EXPECT_EQ(sprite->size(), Vec2(10, 6));
    // Points count from the bottom, rows from the top: y = 35 is 25 below the top edge at 60,
    // hence row 2. The four black points lie one pixel outside the red, one on each side.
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
    // The channels 68 and 255 are 4 and 15 times 17, so each fits into four bits and a pixel into
    // two bytes; 100 lies between 5 × 17 = 85 and 6 × 17 = 102 and does not.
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
    // An update chooses the format anew, so the texture shrinks again.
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
    // The temporary lifetime ends with this statement, before a later frame could deliver the
    // answer.
    textures().loadAsync("grey.jpg", Lifetime(), [](auto) { ADD_FAILURE() << "its owner is gone"; });
    waitUntil([] { return !mainQueue().isBusy(); });
    EXPECT_EQ(late, early);

    // No frame is run after this, so the callback must not be called while the engine is torn
    // down.
    textures().loadAsync("palette.png", scene, [](auto) { ADD_FAILURE() << "no frame follows"; });
}

TEST_F(Textures, APrefetchedPictureIsTakenByTheLoadThatFollowsAndAFaultIsLeftToIt) {
    writeFile("cut.png", files().read("quarters.png").substr(0, 50));
    // A prefetch throws for neither the damaged nor the absent file; the error comes from the load
    // that asks for the picture.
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

    // The texture's path is relative to the atlas, so from sheets/ it leads one folder up. The
    // blue frame ends at 5 + 3 = 8, the image's lower edge, so that a y of 6 already runs out of
    // it.
    const std::string atlas = "<plist><dict><key>texture</key><string>../quarters.png</string><key>frames</key><dict>" +
                              entry("green", 4, 0) + entry("blue", 0, 5) + "</dict></dict></plist>";
};

TEST_F(Atlases, FramesAreFoundByNameAndSpritesKeepThemWhenTheAtlasGoes) {
    writeFile("res/sheets/a.plist", atlas);
    frames().addAtlas("sheets/a.plist");
    frames().add("alone", imageFile("palette.png"));
    EXPECT_EQ(frames().at("blue").rect, (Rect{{0, 5}, {4, 3}}));
    place(make<Sprite>(frames().at("green")), {{}, {4, 3}});

    // The sprite's frame still holds the texture, so removeUnused() must spare it although the
    // atlas is gone.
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
        // No frame may be added before all entries have passed: where only blue is bad, the intact
        // green precedes it in the file.
        EXPECT_FALSE(frames().contains("green"));
    }
}

} // namespace
} // namespace engine
