// Writes the chart of music events, and the course whose points mark them, into the folder that it is given.

#include "src/Public/Writer.h"

#include <cmath>

namespace brenvale {
namespace {

using Table = DataValue::Table;

constexpr int beats = 240;
constexpr int beatsInBar = 4;
constexpr int beatsInPhrase = 32;
constexpr int millisecondsPerBeat = 500;
constexpr int pixelsPerBeat = 160;
constexpr int courseHeight = 2160;

int timeOf(int beat) {
    return beat * millisecondsPerBeat;
}

/// Every phrase ends in a rest, which does not count.
bool isRest(int beat) {
    return beat % beatsInPhrase == beatsInPhrase - 1;
}

int stepEventOf(int beat) {
    return 101 + beat % beatsInBar;
}

Table range(int margin) {
    return {{1, -margin}, {2, margin}};
}

/// A step on every beat, and an accent at the start of every phrase.
Table eventsAt(int beat) {
    Table events{{1, Table{{"eventID", stepEventOf(beat)},
                           {"apla", range(beat % beatsInBar == 0 ? 150 : 100)},
                           {"desc", beat == 0 ? "乐曲起始点" : ""},
                           {"isValid", !isRest(beat)}}}};
    if (beat % beatsInPhrase == 0)
        events.push_back({2, Table{{"eventID", 201 + beat / beatsInPhrase}, {"args", range(250)}, {"isValid", true}}});
    return events;
}

Table chart() {
    Table entries;
    for (int beat = 0; beat < beats; ++beat)
        entries.push_back(
            {beat + 1, Table{{"time", timeOf(beat)}, {"isValid", !isRest(beat)}, {"eventSet", eventsAt(beat)}}});
    return entries;
}

/// Long hills with small bumps on them, to a tenth of a pixel.
double heightAt(int beat) {
    return std::round(10 * (courseHeight / 2 + 620 * std::sin(beat / 11.0) + 140 * std::sin(beat / 1.7))) / 10;
}

Table course() {
    Table points;
    for (int beat = 0; beat < beats; ++beat) {
        Table point{{"x", (beat + 0.5) * pixelsPerBeat}, {"y", heightAt(beat)}};
        if (!isRest(beat))
            point.push_back({"sid", timeOf(beat) * 1000 + stepEventOf(beat)});
        points.push_back({beat + 1, std::move(point)});
    }
    return {{"size", Table{{"height", courseHeight}, {"width", beats * pixelsPerBeat}}}, {"posInfo", points}};
}

bool save(const Table& table, const std::string& path) {
    const auto result = writeTableToFile(table, path, "\n");
    if (!result)
        fmt::print(stderr, "{}\n", result.message);
    return result.written;
}

} // namespace
} // namespace brenvale

int main(int count, char** arguments) {
    using namespace brenvale;
    const std::string folder = count > 1 ? arguments[1] : ".";
    return save(course(), folder + "/qel_road.lua") && save(chart(), folder + "/qel_sound.lua") ? 0 : 1;
}
