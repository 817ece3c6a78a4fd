#include "engine/gfx/FrameCache.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/model/ModelData.h"
#include "engine/net/Protobuf.h"
#include "engine/runtime/DataValue.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tilemap/Tmx.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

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
        std::filesystem::resize_file(pathOf(writeFile(path, "")), std::uintmax_t{256} << 20);
    }
};

TEST_F(FileBounds, AReaderRefusesAnOverlongFileBeforeItReadsItAndNamesTheFileAndTheBound) {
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

} // namespace
} // namespace engine
