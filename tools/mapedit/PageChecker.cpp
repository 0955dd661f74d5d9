// The map editor's WebAssembly (web/mapedit-worker.js runs it in a worker): the map checker's own rules
// from tools/mapcheck, with the same limits as the mapcheck command, the map link codec, and mapgen's
// generator for a new maze. Each call
// takes UTF-8 text and answers JSON that stays valid until the next call.

#include "MapLink.h"
#include "MapReport.h"
#include "MazeGenerator.h"
#include "MazeText.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string answer;

// A JSON string literal.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            out += '\\';
            out += character;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += character;
        }
    }
    return out + "\"";
}

} // namespace

// The report on a map's text, as `mapcheck` prints it for a file named "map": {"status", "report",
// "steps" and "route" (column, row, column, row, ... from the spawn) when solvable}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_check(const char* text, int length)
{
    const MapReport report = MapReport::CheckText("map", std::string(text, static_cast<size_t>(length)));
    answer = "{\"status\":" + std::to_string(report.status) + ",\"report\":" + Quoted(report.text);
    if (report.plan && report.layout) {
        answer += ",\"steps\":" + std::to_string(report.plan->steps) + ",\"route\":[";
        for (size_t i = 0; i < report.plan->route.size(); ++i) {
            const int cell = report.plan->route[i];
            answer += (i == 0 ? "" : ",") + std::to_string(report.layout->Column(cell)) + "," +
                      std::to_string(report.layout->Row(cell));
        }
        answer += "]";
    }
    answer += "}";
    return answer.c_str();
}

// The link text for a map's text.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_encode(const char* text, int length)
{
    answer = MapLink::Encode(std::string(text, static_cast<size_t>(length)));
    return answer.c_str();
}

// A link's map: {"ok": true, "text"} or {"ok": false, "error"}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_decode(const char* link)
{
    const MapLink::Decoded decoded = MapLink::Decode(link);
    answer = decoded.ok ? "{\"ok\":true,\"text\":" + Quoted(decoded.text) + "}"
                        : "{\"ok\":false,\"error\":" + Quoted(decoded.error) + "}";
    return answer.c_str();
}

// A new maze from mapgen's generator, as `mapgen --size SIZE --doors DOORS --seed SEED` writes it (the size
// made odd and kept from 7 to 101; as many doors as fit, up to DOORS).
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_generate(int size, int doors, int seed)
{
    MazeOptions options;
    options.size = std::clamp(size | 1, 7, 101);
    options.doors = std::clamp(doors, 0, 10);
    options.seed = static_cast<std::uint64_t>(std::max(seed, 0));
    MazeGenerator generator(options);
    const std::vector<std::string> rows = generator.Generate();
    answer = MazeMapText(options, "A maze made in the browser", rows);
    return answer.c_str();
}
