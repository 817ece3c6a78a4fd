/*
 * Checks how text is broken into lines, painted and shown. Line breaking is tested on the laid-out
 * block alone, and most of the rest by drawing the scene and measuring the pixels of one exact
 * colour. Limits on size are tested on the painted picture, which may also come back without a
 * texture. Broken fonts are made by cutting or patching the default one.
 */
#include "engine/ui/Text.h"

#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "tests/support/SceneTest.h"

#include <glm/common.hpp>

namespace engine {
namespace {

using testing::ElementsAre;

class Texts : public SceneTest {
protected:
    /// The pixels of one colour.
    struct Ink {
        int count = 0;
        // Inside out at first, so that the first pixel found sets both corners.
        Vec2 least{INFINITY};
        Vec2 most{-INFINITY};
    };

    /// Looks at the window's lower left corner alone.
    Ink ink(Color color) {
        const Image image = draw();
        Ink found;
        // The image counts its rows from the top and the scene from the bottom, hence the flip.
        // Pixels must match the colour exactly, so the blended ones at a letter's smooth edge are
        // left out, and blurred letters give a lower count.
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 480; ++x)
                if (image.at(x, image.height - 1 - y) == color)
                    found = {found.count + 1, glm::min(found.least, Vec2(x, y)), glm::max(found.most, Vec2(x, y))};
        return found;
    }

    /// Takes the place of whatever was shown.
    std::shared_ptr<Text> show(std::string_view words, TextStyle style) {
        scene->removeAllChildren();
        const auto text = scene->add(make<Text>(words, std::move(style)));
        text->setAnchor({});
        text->setPosition({20, 20});
        return text;
    }

    /// The font collection, with a line of that height in the font's units for its first face.
    static std::string withLineHeight(std::string font, int height) {
        const auto number = [&](std::size_t at, int bytes) {
            std::uint32_t value = 0;
            for (int index = 0; index < bytes; ++index)
                value = value << 8 | static_cast<std::uint8_t>(font.at(at + index));
            return value;
        };
        // A font collection holds the offset of its first face at byte 12. The face has its number
        // of tables at byte 4 and, from byte 12 on, a record of 16 bytes for each, with the tag
        // first and the table's offset in the file at byte 8. The numbers are big-endian.
        const std::size_t face = number(12, 4), tables = number(face + 4, 2);
        for (std::size_t record = face + 12; record < face + 12 + 16 * tables; record += 16)
            if (font.compare(record, 4, "hhea") == 0) {
                const std::size_t ascender = number(record + 8, 4) + 4;
                const auto descender = static_cast<std::int16_t>(number(ascender + 2, 2));
                // A line is as high as the ascender less the descender. With a descender of -200,
                // a height of 0 makes the ascender -200 as well, and a height of -2000 makes it
                // -2200, which is below the descender.
                const auto top = static_cast<std::uint16_t>(height + descender);
                font[ascender] = static_cast<char>(top >> 8);
                font[ascender + 1] = static_cast<char>(top & 0xff);
            }
        return font;
    }

    /// In a column as wide as the ruler.
    static std::vector<std::string> wrapped(std::string_view words, std::string_view ruler) {
        // Without an area the ruler stays in one line, so its width is that of its characters. The
        // column's height of 0 sets no limit.
        const float width = TextBlock::layOut(ruler, {}).size().x;
        std::vector<std::string> lines;
        for (const auto& line : TextBlock::layOut(words, {.area = {width, 0}}).lines)
            lines.push_back(encodeUtf8(line.characters));
        return lines;
    }
};

TEST_F(Texts, LinesBreakBetweenWordsAndChineseCharactersButNotAtTheirPunctuation) {
    EXPECT_THAT(wrapped("one two  three", "one two"), ElementsAre("one two", "three"));
    EXPECT_THAT(wrapped("a\r\n\nb", "wide"), ElementsAre("a", "", "b"));
    // A word longer than the column first moves to a line of its own and is then cut where the
    // column ends.
    EXPECT_THAT(wrapped("1 00000", "000"), ElementsAre("1", "000", "00"));
    EXPECT_THAT(wrapped("火车进站了", "一二三"), ElementsAre("火车进", "站了"));
    // The full stop would be the fourth character and may not begin a line, so the character
    // before it goes along.
    EXPECT_THAT(wrapped("火车进。站", "一二三"), ElementsAre("火车", "进。站"));
    // An opening bracket may not end a line, so it moves down although it would still fit.
    EXPECT_THAT(wrapped("火车（站）", "一二三"), ElementsAre("火车", "（站）"));
    EXPECT_THAT(wrapped("得分1200", "一二三"), ElementsAre("得分", "1200"));
    // Even a column narrower than one character takes one a line, so the breaking always gets on.
    EXPECT_THAT(wrapped("火车", "i"), ElementsAre("火", "车"));
}

TEST_F(Texts, TheLettersFillTheSizeThatWasMeasured) {
    for (const auto* words : {"Hill till, little mill WH", "国国国国国国国国国国"}) {
        const Rect bounds = show(words, {.fontSize = 33})->worldBounds();
        const Ink letters = ink(white);
        EXPECT_NEAR(letters.least.x, bounds.origin.x + 3, 4) << words;
        EXPECT_NEAR(letters.most.x, bounds.end().x - 4, 4) << words;
        EXPECT_NEAR((letters.least.y + letters.most.y) / 2, bounds.center().y, 3) << words;
    }
}

TEST_F(Texts, NewWordsAndColoursShowAndChineseHasLettersOfItsOwn) {
    const auto text = show("一", {.fontSize = 60});
    const int oneStroke = ink(white).count;
    text->setText("三");
    text->setColor(green);
    EXPECT_GT(oneStroke, 0);
    // Three strokes leave more ink than two times one stroke. If the font lacked both characters
    // and drew the same box for each, the counts would be alike.
    EXPECT_GT(ink(green).count, 2 * oneStroke);

    text->setText("");
    EXPECT_EQ(text->size(), Vec2());
    EXPECT_EQ(ink(green).count, 0);
}

TEST_F(Texts, AnOutlineSurroundsTheLettersInItsOwnColourAndBoldThickensThem) {
    show("H", {.fontSize = 80, .color = green});
    const Ink plain = ink(green);
    show("H", {.fontSize = 80, .color = green, .outline = {red, 5}});
    EXPECT_EQ(ink(green).count, plain.count);
    const Ink outline = ink(red);
    // The reach is measured from the letter drawn without an outline, so this also shows that the
    // outline doesn't move the letter.
    for (const Vec2 reach : {plain.least - outline.least, outline.most - plain.most}) {
        EXPECT_NEAR(reach.x, 5, 1);
        EXPECT_NEAR(reach.y, 5, 1);
    }

    show("H", {.fontSize = 80, .color = green, .bold = true});
    EXPECT_GT(ink(green).count, plain.count * 1.2);
}

TEST_F(Texts, AnOutlineOfHalfTheFontSizeSurroundsLargeLettersAsFarAsItIsWide) {
    const TextStyle style{.fontSize = 300, .color = green, .outline = {red, 150}};
    const auto picture = TextPicture::paint(TextBlock::layOut("H", style), style, 1);
    ASSERT_TRUE(picture.frame.texture);
    // A quarter of its size fits the window.
    place(make<Sprite>(picture.frame), {{0, 0}, picture.rect.size / 4.0f});
    const Ink letter = ink(green), outline = ink(red);
    ASSERT_GT(letter.count, 0);
    for (const Vec2 reach : {letter.least - outline.least, outline.most - letter.most}) {
        EXPECT_NEAR(reach.x, 150 / 4.0f, 2);
        EXPECT_NEAR(reach.y, 150 / 4.0f, 2);
    }
}

TEST_F(Texts, InAnAreaEachLineIsAlignedAndTooManyWordsShrink) {
    for (const auto& [align, left] : {std::pair{Align::Left, 20}, {Align::Center, 150}, {Align::Right, 280}}) {
        // The area runs from 20 to 320, so a letter 40 wide starts at 20, at 20 + 130 = 150 or at
        // 320 - 40 = 280. The three wide spaces make the first line longer, so the letter would
        // land elsewhere if both lines were aligned as one block. Two lines centred on the height
        // of 120 put the letter's top just below it.
        show("\u3000\u3000\u3000\n国", {.fontSize = 40, .align = align, .area = {300, 200}});
        const Ink letter = ink(white);
        EXPECT_NEAR(letter.least.x, left + 3, 3);
        EXPECT_NEAR(letter.most.y, 120 - 5, 5);
    }

    const auto text = show("火车就要进站了，请扳好道岔。", {.fontSize = 60});
    text->setSize({200, 100});
    const Ink letters = ink(white);
    EXPECT_EQ(text->size(), Vec2(200, 100));
    EXPECT_TRUE(text->worldBounds().contains(letters.least) && text->worldBounds().contains(letters.most));
    EXPECT_GT(letters.most.y - letters.least.y, 50);
}

TEST_F(Texts, LettersAreAsSharpAsTheWindowAllowsWhereverTheyStand) {
    show("国H", {.fontSize = 60});
    const int sharp = ink(white).count;

    const auto text = show("国H", {.fontSize = 20});
    const Vec2 size = text->size();
    // This draws the text at the old scale first. The new fit then gives 3 pixels to a unit, so 20
    // units are 60 pixels again, and the count matches only if the letters are painted anew. The
    // place falls between pixels, at 10.17 * 3 = 30.51, where letters that are not moved to whole
    // pixels would blur.
    draw();
    director().fitToWidth(setup.frameSize.x / 3);
    text->setPosition({10.17f, 10.5f});
    EXPECT_NEAR(ink(white).count, sharp, sharp / 50);
    EXPECT_EQ(text->size(), size);
}

TEST_F(Texts, AnyBytesAndAnyLengthAreDrawnWithinBounds) {
    using namespace std::string_literals;
    // A byte that begins no character, a zero byte, an H and a character of three bytes cut after
    // two. The suffix s keeps the zero byte from ending the text.
    show("\xFF\0H\xE5\x9B"s, {.fontSize = 60});
    EXPECT_GT(ink(white).count, 0);

    const std::string flood(1'000'000, 'W');
    EXPECT_LE(TextBlock::layOut(flood, {.area = {100, 50}}).size().y, 50);
    const auto huge = TextPicture::paint(TextBlock::layOut(flood, {}), {}, 2);
    EXPECT_LT(huge.frame.rect.size.x, Image::longestSide);
}

TEST_F(Texts, SizesThatAreNoNumberOrEndlessMakeAPictureWithinBoundsOrNone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float fontSize, outline, density;
    } cases[] = {{nan, 0, 1},       {INFINITY, 0, 1}, {-INFINITY, 0, 1}, {1e30f, 0, 1},    {24, nan, 1},
                 {24, INFINITY, 1}, {24, 0, nan},     {24, 0, 0},        {24, 0, INFINITY}};
    for (const auto& [fontSize, outline, density] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", fontSize, outline, density));
        for (const Vec2 area : {Vec2(0, 0), Vec2(200, 60), Vec2(nan, nan)}) {
            const TextStyle style{.fontSize = fontSize, .outline = {.width = outline}, .area = area};
            const auto picture = TextPicture::paint(TextBlock::layOut("火车 trains", style), style, density);
            // Having no picture is a valid answer to such sizes. What matters is that the call
            // returns and that a picture it does make keeps to the limit.
            if (picture.frame.texture) {
                EXPECT_LE(std::max(picture.frame.rect.size.x, picture.frame.rect.size.y), Image::longestSide);
            }
        }
    }
}

TEST_F(Texts, ABadFontIsAnErrorThatNamesIt) {
    writeFile("empty.ttf", "");
    writeFile("cut.ttf", files().read(defaultFont).substr(0, 100));
    writeFile("flat.ttf", withLineHeight(files().read(defaultFont), 0));
    writeFile("upside-down.ttf", withLineHeight(files().read(defaultFont), -2000));
    for (const std::string font : {"absent.ttf", "empty.ttf", "cut.ttf", "flat.ttf", "upside-down.ttf"})
        EXPECT_ERROR(make<Text>("words", TextStyle{.font = font}), font);
}

} // namespace
} // namespace engine
