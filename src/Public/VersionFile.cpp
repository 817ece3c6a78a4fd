/*
 * Reads the update server's version file and finds the packages that lead to its version.
 * VersionFile::parse collects the sound packages first and then steps from the local version to
 * the server's, giving nothing if a step has no package. package later finds one by its key.
 */
#include "src/Public/VersionFile.h"

#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "src/Public/Json.h"

#include <nlohmann/json.hpp>

namespace brenvale {

namespace {

constexpr double largestPackage = 1e12;

std::optional<VersionFile::Package> readPackage(const Json& member) {
    if (!member.is_array() || member.size() < 2 || !member[0].is_string() || !member[1].is_number())
        return std::nullopt;
    const std::string url = member[0];
    const double size = member[1];
    const bool isWebAddress = url.starts_with("http://") || url.starts_with("https://");
    // The size is bounded before the cast below, which is undefined for a double that the integer
    // cannot hold.
    if (!isWebAddress || !isPlainFileName(fileNameOf(url)) || size < 0 || size > largestPackage)
        return std::nullopt;
    return VersionFile::Package{url, static_cast<std::int64_t>(size)};
}

} // namespace

std::optional<Version> Version::parse(std::string_view text) {
    const auto pieces = split(text, ".");
    if (pieces.size() < 2)
        return std::nullopt;
    const auto big = parseNumber(pieces[0]), small = parseNumber(pieces[1]);
    if (!big || !small || *big < 0 || *small < 0)
        return std::nullopt;
    return Version{*big, *small};
}

std::optional<VersionFile> VersionFile::parse(std::string_view text, Version local) {
    // With false, a syntax error gives a discarded value instead of an exception, and that is no
    // object. members is not const, so an absent version reads as null and is refused.
    auto members = Json::parse(text, nullptr, false);
    if (!members.is_object() || !members["version"].is_string())
        return std::nullopt;
    const std::string versionText = members["version"];
    const auto version = Version::parse(versionText);
    if (!version)
        return std::nullopt;

    VersionFile file{versionText, *version};
    // Unsound members are passed over, as is the version text; a gap matters only if the steps
    // below need that package.
    for (const auto& [key, member] : members.items())
        if (const auto package = readPackage(member))
            file.packages.emplace(key, *package);
    // From 1.2 to 1.4 this needs the keys 1.3 and 1.4 and leaves steps at 2. If the big numbers
    // differ or the local version is not older, steps stays 0.
    for (Version step = local; step.big == version->big && step < *version; ++file.steps) {
        ++step.small;
        if (!file.packages.contains(step.key()))
            return std::nullopt;
    }
    return file;
}

const VersionFile::Package& VersionFile::package(const std::string& key) const {
    const auto found = packages.find(key);
    if (found == packages.end())
        fail("the version file names no package {}", key);
    return found->second;
}

std::string fileNameOf(std::string_view url) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is returned.
    return std::string(url.substr(url.rfind('/') + 1));
}

bool isPlainFileName(std::string_view name) {
    // As a signed char, a byte of a non-ASCII letter would be negative and count as a control
    // character.
    const auto isForbidden = [](unsigned char letter) { return letter < ' ' || letter == '/' || letter == '\\'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

} // namespace brenvale
