/*
 * Takes one map from its file to a printed result, stopping at the first stage that fails. The
 * text is read and checked, the checker's plan becomes an itinerary, and only then is a game
 * session opened and played. Each stage sets the status and text of the report that is returned,
 * so callers get a result rather than an error to catch.
 */
#include "AutoplayRun.h"

#include "MapReport.h"

#include "assets/MapText.h"

#include <cstdio>

namespace {

// The report's verdict: its last line, without the map's name in front.
std::string Verdict(const std::string& name, const std::string& text)
{
    // Only one trailing newline is removed, so that the search below finds the start of the last
    // line. If there is no newline left, npos + 1 wraps to 0 and the whole text is kept.
    std::string line = text;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    line = line.substr(line.find_last_of('\n') + 1);
    return line.rfind(name + ": ", 0) == 0 ? line.substr(name.size() + 2) : line;
}

// One summary line, then a line for each event, all starting with the map's name.
std::string Lines(const std::string& name, const PlayResult& play)
{
    std::string text;
    if (play.won) {
        text = name + ": won after " + std::to_string(play.frames) + " frames (about " + PlayTime(play.frames) +
               " at 60 frames a second)\n";
    } else {
        text = name + ": stuck at " + play.where + " after " + std::to_string(play.frames) + " frames: " + play.reason + "\n";
    }
    for (const PlayEvent& event : play.events) {
        text += name + ":   step " + std::to_string(event.step) + ", frame " + std::to_string(event.frame) + ": " +
                event.text + "\n";
    }
    return text;
}

} // namespace

std::string PlayTime(long frames)
{
    // Adding half a second first rounds to the nearest second: 90 frames become (90 + 30) / 60 =
    // 2, printed as "0:02".
    const long seconds = (frames + GameSession::framesPerSecond / 2) / GameSession::framesPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

AutoplayReport AutoplayMap(const std::string& path, const AutoplayOptions& options)
{
    AutoplayReport report;
    const MapReadResult read = ReadMapFile(path);
    if (!read.ok) {
        report.status = 1;
        report.text = path + ": not loaded: " + read.error;
        return report;
    }
    const MapReport check = MapReport::Check(path, read);
    if (!check.plan) {
        report.status = 2;
        report.text = path + ": not won: no plan to play: " + Verdict(path, check.text) + "\n";
        return report;
    }
    // The itinerary needs both layout and plan, and it must outlive the Autoplayer made below, so
    // it stays a local here.
    const Itinerary itinerary(*check.layout, *check.plan);
    if (options.planOnly) {
        report.text = path + ": plan: " + itinerary.Text(*check.layout) + "\n";
        return report;
    }
    GameSession session(path);
    if (!session.Loaded()) {
        report.status = 1;
        report.text = path + ": not loaded: " + session.EndMessage();
        if (report.text.back() != '\n') report.text += "\n";
        return report;
    }
    // The default of 30 minutes gives 30 * 60 * 60 = 108000 frames.
    const long frameLimit = static_cast<long>(options.maxMinutes * 60 * GameSession::framesPerSecond);
    report.play = Autoplayer(session, *check.layout, itinerary, frameLimit).Play();
    report.status = report.play.won ? 0 : 2;
    report.text = Lines(path, report.play);
    return report;
}
