#include "engine/core/Handle.h"
#include "engine/io/ZipReader.h"

#include <zip.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {
namespace {

class Reader : public ZipReader {
public:
    explicit Reader(zip_t* zip) : _zip(zip) {}

    [[nodiscard]] std::uint64_t entryCount() const override {
        return static_cast<std::uint64_t>(std::max<zip_int64_t>(zip_get_num_entries(_zip.get(), 0), 0));
    }

    [[nodiscard]] std::optional<Entry> entry(std::uint64_t index) const override {
        zip_stat_t stat;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_stat_index(_zip.get(), index, 0, &stat) != 0 ||
            zip_file_get_external_attributes(_zip.get(), index, 0, &system, &attributes) != 0)
            return std::nullopt;
        const char* const raw = zip_get_name(_zip.get(), index, ZIP_FL_ENC_RAW);
        if (!raw)
            return std::nullopt;
        // The library reads a name with control characters as one of the old DOS code page, whose pictures stand in
        // their place. Such a name is handed on as it stands, so that the engine sees what it holds.
        const std::string_view name = raw;
        const bool holdsControls =
            std::ranges::any_of(name, [](unsigned char letter) { return letter < 0x20 || letter == 0x7f; });
        return Entry{holdsControls ? std::string(name) : stat.name, stat.size,
                     system == ZIP_OPSYS_UNIX ? attributes : 0};
    }

    [[nodiscard]] bool read(std::uint64_t index, std::span<char> bytes) const override {
        const Handle<zip_file_t, zip_fclose> file(zip_fopen_index(_zip.get(), index, 0));
        // The checksum is tested only by a read that meets the end.
        char beyond = 0;
        return file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
               zip_fread(file.get(), &beyond, 1) == 0;
    }

private:
    Handle<zip_t, zip_discard> _zip;
};

} // namespace

extern "C" void openZip(const char* path, std::unique_ptr<ZipReader>& reader) {
    if (zip_t* zip = zip_open(path, ZIP_RDONLY, nullptr))
        reader = std::make_unique<Reader>(zip);
}

} // namespace engine
