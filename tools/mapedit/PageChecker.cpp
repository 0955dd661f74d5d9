// The map editor's WebAssembly (web/mapedit-worker.js runs it in a worker): the map checker's own rules
// from tools/mapcheck, with the same limits as the mapcheck command, the map link codec, mapgen's
// generator for a new maze, the game's map reader and its table of pieces. Each call takes UTF-8 text and
// answers JSON that stays valid until the next call.

#include "MapLink.h"
#include "MapReport.h"
#include "MazeGenerator.h"
#include "MazeText.h"
#include "PieceTable.h"

#include "assets/MapText.h"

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

// The rows the reader met, from its echo ("Row N: ..." lines), as a JSON list of strings.
std::string EchoedRows(const std::string& echo)
{
    std::string rows = "[";
    size_t start = 0;
    for (size_t end = echo.find('\n'); end != std::string::npos; end = echo.find('\n', start)) {
        const size_t text = echo.find(": ", start) + 2;
        rows += (start == 0 ? "" : ",") + Quoted(echo.substr(text, end - text));
        start = end + 1;
    }
    return rows + "]";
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
// made odd and kept from the smallest size mapgen makes to 101; as many doors as fit, up to DOORS).
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_generate(int size, int doors, int seed)
{
    MazeOptions options;
    options.size = std::clamp(size | 1, MazeOptions::smallestSize, 101);
    options.doors = std::clamp(doors, 0, 10);
    options.seed = static_cast<std::uint64_t>(std::max(seed, 0));
    MazeGenerator generator(options);
    const std::vector<std::string> rows = generator.Generate();
    answer = MazeMapText(options, "A maze made in the browser", rows);
    return answer.c_str();
}

// The game's own reading of a map's text (the page's editor keeps a reading of its own, which must agree):
// {"ok", "width", "height" (as the header gave them), "rows" (every row line met, up to a wrong one),
// "error" (the game's message, empty when ok)}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_read(const char* text, int length)
{
    const MapReadResult read = ReadMapText(std::string(text, static_cast<size_t>(length)));
    answer = std::string("{\"ok\":") + (read.ok ? "true" : "false") + ",\"width\":" +
             std::to_string(read.grid.width) + ",\"height\":" + std::to_string(read.grid.height) +
             ",\"rows\":" + EchoedRows(read.echo) + ",\"error\":" + Quoted(read.error) + "}";
    return answer.c_str();
}

// The game's pieces for the editor's palette and grid (PieceTable.h).
extern "C" EMSCRIPTEN_KEEPALIVE const char* mapedit_tables()
{
    answer = PieceTableJson();
    return answer.c_str();
}
