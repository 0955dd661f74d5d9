// Map links: every map text comes back byte for byte, the shipped mazes fit a link a mail or chat keeps
// whole, and links that were cut, changed, forged or made elsewhere are refused with a sentence, never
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
