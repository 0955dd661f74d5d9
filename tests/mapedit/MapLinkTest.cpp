// Map links: every map text comes back byte for byte, links shared before keep opening to their maps, the
// shipped mazes fit a link a mail or chat keeps whole, the largest map fits and one byte more does not, and
// links that were cut, changed, forged or made elsewhere are refused with a sentence, never
// unpacked past the largest map.

#include "MapLink.h"

#include "support/MapTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ShippedMap(const std::string& name)
{
    std::ifstream file(std::string(MAZE_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsLinkCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '-' || character == '_';
}

TEST(MapLinkTest, EveryTextComesBackWhole)
{
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte += static_cast<char>(byte);
    }
    const std::vector<std::string> texts = {
        "",
        "W",
        "ab",
        CorridorMap("Sa0A0G"),
        "3 2\r\n# a comment\r\n\r\nW0W\r\nWSW\r\n",
        std::string(100000, 'W'),                        // one long run: copies that overlap what they write
        everyByte + everyByte,                           // bytes the game would refuse still travel
        ShippedMap("map1.txt"),
        ShippedMap("map2.txt"),
        ShippedMap("map3.txt"),
    };
    for (const std::string& text : texts) {
        const std::string link = MapLink::Encode(text);
        EXPECT_EQ(link[0], MapLink::version);
        EXPECT_TRUE(std::all_of(link.begin(), link.end(), IsLinkCharacter)) << link;
        const MapLink::Decoded decoded = MapLink::Decode(link);
        EXPECT_TRUE(decoded.ok) << decoded.error;
        EXPECT_EQ(decoded.text, text);
    }
}

// The page offers a link up to about 8000 characters: the default maze and the large one must fit.
TEST(MapLinkTest, ShippedMazesPackSmall)
{
    for (const char* name : {"map2.txt", "map3.txt"}) {
        const std::string text = ShippedMap(name);
        const std::string link = MapLink::Encode(text);
        EXPECT_LT(link.size(), 8000u) << name;
        EXPECT_LT(link.size(), text.size()) << name;
    }
}

// Links already shared stay readable forever: these were made by this codec and handed out, so each must
// keep opening to the very text it carried, whatever the packer later writes for the same map (a change of
// the checksum or of the token layout breaks every link in every mail and chat). Never edit these; add a
// new version letter instead.
TEST(MapLinkTest, LinksSharedBeforeKeepOpeningToTheSameMaps)
{
    struct Shared {
        const char* name;
        std::string link;
        std::string text;
    };
    const Shared shared[] = {
        {"a corridor with a key and its door", "1H7KAlqcFCDggMwpXCQAOCldTYTBBMEcBCAsR",
         "8 3\nWWWWWWWW\nWSa0A0GW\nWWWWWWWW\n"},
        {"line ends of Windows and a comment", "1HoekgPkELDMgMg0KIyBhIGNvbW1lbnQNCg0KVzBXAQQAUwEE",
         "3 2\r\n# a comment\r\n\r\nW0W\r\nWSW\r\n"},
        {"a comment in UTF-8", "1KZD_894PLjUgMwojIGxhYnlyaW50aGUgw6l0w6kKVwMACApXUzBHAQUFCw",
         "5 3\n# labyrinthe \xc3\xa9t\xc3\xa9\nWWWWW\nWS0GW\nWWWWW\n"},
        {"map1 as shipped then",
         "1nQOp3ZuqDCoxNCAzCiMgbWFwMTogdGhlIGZpcnN0AQ9CemUsIG9uZSBzdHJhaWdodCBjb3JyaWRvciB0byBsZWFybgUuEGNvbnRyb2xzLg"
         "FENFdhbGsgd2l0aCBXLCBBLCBTIGFuZCBEOyB0dQEtBRgDMgptb3VzZSADSAEMFGFycm93IGtleXMuBz8CaW4BXwMZARMGIChhKQNuBHBp"
         "YwEYBnQgdXABZQAoAyweIGNhbm5vdCBiZSB0YWtlbgE2Eb0BCmZldyBzZQGaARpkcyBvZiBhIGdhbWUpLAE0BHJyeQNICWICZG8BhQEEKE"
         "EpAyQDDwBzASYB2wEGdHRlcgFoA7wBBnRvdWMHtQEFKwXDAQc_Am9wA3UCdCwDHAHcARW6AQZnb2xkARQSY3J5c3RhbCAoRwXFAQp3aW4u"
         "ClcVABIKV1MwMGEwMEEwAQAARwEOFx0",
         "14 3\n"
         "# map1: the first maze, one straight corridor to learn the controls.\n"
         "# Walk with W, A, S and D; turn with the mouse or the arrow keys. Walk into the key (a) to pick it up\n"
         "# (keys cannot be taken in the first few seconds of a game), carry it to the door (A) of the same letter\n"
         "# and touch the door with it to open it, then walk into the golden crystal (G) to win.\n"
         "WWWWWWWWWWWWWW\n"
         "WS00a00A0000GW\n"
         "WWWWWWWWWWWWWW\n"},
    };
    for (const Shared& link : shared) {
        const MapLink::Decoded decoded = MapLink::Decode(link.link);
        EXPECT_TRUE(decoded.ok) << link.name << ": " << decoded.error;
        EXPECT_EQ(decoded.text, link.text) << link.name;
    }
}

// The largest map text and the longest link are read; one byte or one character more is refused.
TEST(MapLinkTest, TheLargestMapAndLinkAreTheLastOnesRead)
{
    const MapLink::Decoded largest = MapLink::Decode(MapLink::Encode(std::string(MapLink::largestText, 'W')));
    EXPECT_TRUE(largest.ok) << largest.error;
    EXPECT_EQ(largest.text.size(), MapLink::largestText);
    const MapLink::Decoded beyond = MapLink::Decode(MapLink::Encode(std::string(MapLink::largestText + 1, 'W')));
    EXPECT_FALSE(beyond.ok);
    EXPECT_NE(beyond.error.find("larger than the largest map"), std::string::npos) << beyond.error;

    // Links of only 'A' are read as far as their tokens, which claim more than the empty map they declare.
    const std::string longest = std::string(1, MapLink::version) + std::string(MapLink::largestLink - 1, 'A');
    EXPECT_NE(MapLink::Decode(longest).error.find("damaged"), std::string::npos);
    EXPECT_NE(MapLink::Decode(longest + "A").error.find("too long"), std::string::npos);
}

struct RefusedCase {
    std::string name;
    std::string link;
    std::string message;  // a part of the refusal
};

std::string Damaged(std::string link, size_t at)
{
    link[at] = link[at] == 'A' ? 'B' : 'A';
    return link;
}

// A header claiming `length` bytes (checksum 0) and no tokens.
std::string ClaimingLength(unsigned long length)
{
    std::string packed;
    for (; length >= 0x80; length >>= 7) {
        packed += static_cast<char>((length & 0x7F) | 0x80);
    }
    packed += static_cast<char>(length);
    packed += '\0';
    // In base64url, spelled out here: the codec writes no header without a text behind it.
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string out(1, MapLink::version);
    for (size_t i = 0; i < packed.size(); i += 3) {
        unsigned group = 0;
        const size_t count = std::min<size_t>(3, packed.size() - i);
        for (size_t j = 0; j < 3; ++j) {
            group = group << 8 | (j < count ? static_cast<unsigned char>(packed[i + j]) : 0);
        }
        for (size_t j = 0; j <= count; ++j) {
            out += digits[(group >> (18 - 6 * j)) & 63];
        }
    }
    return out;
}

TEST(MapLinkTest, HostileLinksAreRefusedWithAMessage)
{
    const std::string good = MapLink::Encode(ShippedMap("map2.txt"));
    const std::vector<RefusedCase> cases = {
        {"empty", "", "carries no map"},
        {"another version", "2" + good.substr(1), "another version"},
        {"not base64url", good.substr(0, 20) + "+/=" + good.substr(23), "damaged"},
        {"cut short", good.substr(0, good.size() / 2), "damaged"},
        {"cut by one", good.substr(0, good.size() - 1), "damaged"},
        {"one letter changed", Damaged(good, good.size() / 2), "damaged"},
        {"only the version", std::string(1, MapLink::version), "damaged"},
        {"claims a huge map", ClaimingLength(1ul << 40), "larger than the largest map"},
        {"claims more than it holds", ClaimingLength(50), "damaged"},
        {"far too long", std::string(1, MapLink::version) + std::string(4'000'000, 'A'), "too long"},
    };
    for (const RefusedCase& refused : cases) {
        const MapLink::Decoded decoded = MapLink::Decode(refused.link);
        EXPECT_FALSE(decoded.ok) << refused.name;
        EXPECT_TRUE(decoded.text.empty()) << refused.name;
        EXPECT_NE(decoded.error.find(refused.message), std::string::npos) << refused.name << ": " << decoded.error;
    }
}

} // namespace
