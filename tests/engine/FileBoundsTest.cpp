/*
 * Feeds the engine's file readers input that is too long or too deeply nested and checks that they
 * end with an error instead of exhausting memory or the stack. Both table-driven tests write a
 * file, call its reader and look for words in the error. The Protocol Buffers input is built byte
 * by byte from the small helpers in the middle, which the last test uses again to find how deep a
 * decoded message may be.
 */
#include "engine/gfx/FrameCache.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/model/ModelData.h"
#include "engine/net/Protobuf.h"
#include "engine/runtime/DataValue.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tilemap/Tmx.h"
#include "engine/ui/Layout.h"
#include "tests/support/BinaryGltf.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class FileBounds : public EngineTest {
protected:
    /// Of that length, without taking the room: what a small package may unpack to.
    void writeHuge(const std::string& path) {
        // This makes 256 MiB, or 268,435,456 bytes, by extending an empty file, so no content has
        // to be built in memory.
        std::filesystem::resize_file(pathOf(writeFile(path, "")), std::uintmax_t{256} << 20);
    }
};

TEST_F(FileBounds, AReaderRefusesAnOverlongFileBeforeItReadsItAndNamesTheFileAndTheBound) {
    // The row for the huge atlas names this skeleton, so that its error cannot come from a missing
    // skeleton file.
    writeFile("small.json", "{}");
    const struct {
        const char* file;
        std::function<void()> read;
    } readers[] = {
        {"huge.csb", [] { std::ignore = loadLayout("huge.csb"); }},
        {"huge.plist", [] { frames().addAtlas("huge.plist"); }},
        {"huge.tmx", [] { std::ignore = Tmx::read("huge.tmx"); }},
        {"huge.json", [] { std::ignore = loadSkeleton("huge.json", "huge.atlas", 1); }},
        {"huge.atlas", [] { std::ignore = loadSkeleton("small.json", "huge.atlas", 1); }},
        {"huge.lua", [] { std::ignore = readDataModule("huge"); }},
        {"huge.c3b", [] { std::ignore = ModelData::read("huge.c3b"); }},
        {"huge.pb", [] { Protobuf().registerFile("huge.pb"); }},
        {"huge.png", [] { std::ignore = textures().load("huge.png"); }},
    };
    // A reader that returns fails its row, and so does an error that lacks either the file's name
    // or the bound. Only the engine's own Error is caught here.
    for (const auto& [file, read] : readers) {
        SCOPED_TRACE(file);
        writeHuge(file);
        try {
            read();
            ADD_FAILURE() << "it was read";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file), HasSubstr("longer than")));
        }
    }
}

// Writes seven bits a byte, lowest first, with the top bit set on all but the last: 300 becomes
// 0xAC 0x02. Zero still gives one byte, which an empty field needs for its length.
std::string varint(std::size_t number) {
    std::string bytes;
    for (; number > 0x7f; number >>= 7)
        bytes += static_cast<char>((number & 0x7f) | 0x80);
    return bytes + static_cast<char>(number);
}

/// A Protocol Buffers field of that number that holds those bytes.
std::string field(int number, const std::string& bytes) {
    // The tag holds the field number above the wire type 2, which means a length and then bytes;
    // field 1 gives 0x0A. It is written as one byte, so the number must not exceed 15.
    return static_cast<char>(number << 3 | 2) + varint(bytes.size()) + bytes;
}

/// Messages in messages, each in the field of that number of the one around it, and the innermost empty.
std::string nestedFields(int levels, int number) {
    // An outer length depends on the inner ones, so the lengths are computed from the innermost
    // outwards and then written in reverse. Three levels give 0, 2 and 4, and for field 1 the
    // bytes 0A 04 0A 02 0A 00. This avoids copying the whole content once for each level.
    std::vector<std::size_t> lengths{0};
    for (int level = 1; level < levels; ++level)
        lengths.push_back(1 + varint(lengths.back()).size() + lengths.back());
    std::string bytes;
    for (auto length = lengths.rbegin(); length != lengths.rend(); ++length)
        bytes += static_cast<char>(number << 3 | 2) + varint(*length);
    return bytes;
}

/// A descriptor set whose one file holds a message type nested in another that many times.
std::string nestedDescriptorSet(int levels) {
    // Field 1 of a descriptor set is a file, field 4 of a file is a message type, and field 3 of a
    // message type is a type nested in it.
    return field(1, field(4, nestedFields(levels, 3)));
}

/// Within each file's bound, and deep enough to exhaust the stack of a walk that recursed over it. The readers of XML
/// follow only the elements that they know, and a tile map's refusal does not name its file.
TEST_F(FileBounds, AReaderRefusesADeeplyNestedFileOrReadsItWithoutWalkingItsNesting) {
    const auto nested = [](int levels, std::string_view open, std::string_view close) {
        std::string text;
        for (int level = 0; level < levels; ++level)
            text += open;
        for (int level = 0; level < levels; ++level)
            text += close;
        return text;
    };
    // JSON of 200,000 bytes that is well formed, so the depth is the only thing to refuse.
    const auto arrays = nested(100'000, "[", "]");
    const struct {
        const char* file;
        std::string bytes;
        std::function<void()> read;
        const char* refusal;
    } readers[] = {
        {"deep.csb", arrays, [] { std::ignore = loadLayout("deep.csb"); }, "deep.csb: it is nested too deeply"},
        {"deep.json", arrays, [] { std::ignore = loadSkeleton("deep.json", "deep.atlas", 1); },
         "deep.json: it is nested too deeply"},
        {"deep.c3b",
         support::binaryGltf(R"({"asset": {"version": "2.0", "extras": )" + nested(30'000, "[", "]") + "}}"),
         [] { std::ignore = ModelData::read("deep.c3b"); }, "deep.c3b: it is nested too deeply"},
        {"deep.lua", "return " + nested(400'000, "{", "}"), [] { std::ignore = readDataModule("deep"); },
         "deep.lua: C stack overflow"},
        {"deep.lua", "return " + nested(400'000, "(", ")"), [] { std::ignore = readDataModule("deep"); },
         "deep.lua: C stack overflow"},
        {"deep.pb", nestedDescriptorSet(10'000), [] { Protobuf().registerFile("deep.pb"); },
         "deep.pb is not a descriptor set"},
        {"deep.plist", "<plist><dict><key>frames</key>" + nested(9'000, "<a>", "</a>") + "</dict></plist>",
         [] { frames().addAtlas("deep.plist"); }, "deep.plist: \"texture\" is missing"},
        {"deep.tmx", "<map>" + nested(9'000, "<a>", "</a>") + "</map>", [] { std::ignore = Tmx::read("deep.tmx"); },
         "it is not isometric"},
    };
    // The file is written just before it is read, which lets the two Lua rows share one name with
    // different content.
    for (const auto& [file, bytes, read, refusal] : readers) {
        SCOPED_TRACE(file);
        writeFile(file, bytes);
        try {
            read();
            ADD_FAILURE() << "it was read";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(refusal));
        }
    }
}

TEST_F(FileBounds, AMessageNestedDeeperThanTheProtocolBuffersLibraryAllowsIsNoMessage) {
    // message Deep { optional Deep inner = 1; }
    const auto inner = field(1, "inner") + "\x18\x01\x20\x01\x28\x0b" + field(6, ".Deep");
    // The set holds one file, with its name in field 1 and its message type in field 4; the type
    // has its name in field 1 and its only member in field 2. That member names Deep itself as its
    // type, which is what lets one definition describe messages of any depth.
    writeFile("deep.pb", field(1, field(1, "deep.proto") + field(4, field(1, "Deep") + field(2, inner))));
    Protobuf protobuf;
    protobuf.registerFile("deep.pb");
    // Asking for at least one element shows that the nested content was decoded, and not merely
    // accepted as an empty message.
    EXPECT_THAT(protobuf.decode("Deep", nestedFields(50, 1)), testing::Optional(testing::Contains(testing::_)));
    // With 50 levels accepted and 99 refused, the limit lies somewhere between, and the test does
    // not pin it. The larger depths must end in the same empty answer, not in an exception or a
    // crash.
    for (const int levels : {99, 1'000, 100'000}) {
        SCOPED_TRACE(levels);
        EXPECT_EQ(protobuf.decode("Deep", nestedFields(levels, 1)), std::nullopt);
    }
}

} // namespace
} // namespace engine
