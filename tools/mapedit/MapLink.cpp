/*
 * Packs map text into characters that suit a link, and unpacks them again. Encode runs Pack, which
 * writes a length, a checksum and tokens as bytes, then ToBase64Url, and puts the version letter
 * in front. Decode goes the other way through FromBase64Url, the two header numbers and Unpack,
 * and answers with a message as soon as a check fails. Nothing is kept between calls, but both
 * directions share minMatch, the alphabet and the token layout, so a change to one of these makes
 * existing links unreadable.
 */
#include "MapLink.h"

#include <array>
#include <cstdint>
#include <vector>

namespace {

// The packed form: varint text length, varint FNV-1a checksum of the text, then tokens. A token is a
// varint t: even, a run of t/2 + 1 literal bytes follows; odd, a copy of t/2 + minMatch bytes from
// varint (distance - 1) bytes back (it may overlap what it writes, which packs a long run).
constexpr size_t minMatch = 3;
// The table of chain heads has 2^14 = 16384 entries. Prefixes that share an entry cost only time,
// because Pack compares the bytes themselves.
constexpr size_t hashBits = 14;
constexpr int chainLimit = 48;  // earlier places tried per position: quick, and maps repeat nearby

const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::uint32_t Checksum(const std::string& text)
{
    // The product wraps modulo 2^32. Reading bytes as unsigned gives the same sum whether or not
    // char is signed.
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619u;
    }
    return hash;
}

// Seven bits go into each byte, lowest first, and the high bit says that more follow: 300 becomes
// 0xAC 0x02.
void PutVarint(std::vector<unsigned char>& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<unsigned char>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<unsigned char>(value));
}

// Moves `at` past the bytes it reads. False means that the input ended inside a number or that ten
// bytes went by without a last one.
bool GetVarint(const std::vector<unsigned char>& in, size_t& at, std::uint64_t& value)
{
    value = 0;
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        const unsigned char byte = in[at++];
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) {
            return true;
        }
    }
    return false;
}

// Reads three bytes, so callers first check that at + minMatch fits in the text. The shift keeps
// the top 14 bits of the product as an index into the heads.
size_t Hash(const std::string& text, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(text[at + i])); };
    return ((byte(0) << 16 | byte(1) << 8 | byte(2)) * 2654435761u) >> (32 - hashBits);
}

// An empty run must write nothing, since the smallest even token, 0, already stands for one byte;
// five bytes give token 8.
void PutLiterals(std::vector<unsigned char>& out, const std::string& text, size_t from, size_t to)
{
    if (to > from) {
        PutVarint(out, (to - from - 1) * 2);
        out.insert(out.end(), text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(to));
    }
}

// Greedy LZ77 over hash chains of three-byte prefixes.
std::vector<unsigned char> Pack(const std::string& text)
{
    std::vector<unsigned char> out;
    PutVarint(out, text.size());
    PutVarint(out, Checksum(text));
    // `head` holds the latest place of each hash and `previous` links a place to the one before it
    // with the same hash; -1 ends a chain.
    std::vector<long> head(size_t{1} << hashBits, -1);
    std::vector<long> previous(text.size(), -1);
    auto insert = [&](size_t at) {
        if (at + minMatch <= text.size()) {
            const size_t hash = Hash(text, at);
            previous[at] = head[hash];
            head[hash] = static_cast<long>(at);
        }
    };
    size_t literalStart = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t bestLength = 0;
        size_t bestFrom = 0;
        if (at + minMatch <= text.size()) {
            long candidate = head[Hash(text, at)];
            for (int tries = 0; candidate >= 0 && tries < chainLimit; ++tries) {
                size_t length = 0;
                const auto from = static_cast<size_t>(candidate);
                // The match may run on into the bytes it is producing. "WWWWWW" packs as one
                // literal W, then token 5 (length 5) with distance 1 stored as 0.
                while (at + length < text.size() && text[from + length] == text[at + length]) {
                    ++length;
                }
                // Chains run from the nearest place backwards, so requiring a longer match keeps
                // the smallest distance among equals.
                if (length > bestLength) {
                    bestLength = length;
                    bestFrom = from;
                }
                candidate = previous[from];
            }
        }
        if (bestLength < minMatch) {
            // The byte joins the pending literals, which start at literalStart and are written
            // before the next copy or at the end.
            insert(at++);
            continue;
        }
        PutLiterals(out, text, literalStart, at);
        PutVarint(out, (bestLength - minMatch) * 2 + 1);
        PutVarint(out, at - bestFrom - 1);
        // Places inside the copy are entered too, so later matches can start there.
        for (size_t end = at + bestLength; at < end;) {
            insert(at++);
        }
        literalStart = at;
    }
    PutLiterals(out, text, literalStart, at);
    return out;
}

// Three bytes make four characters; one or two bytes left at the end make two or three, with the
// missing bits zero.
std::string ToBase64Url(const std::vector<unsigned char>& bytes)
{
    std::string out;
    out.reserve(bytes.size() * 4 / 3 + 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        group |= count > 1 ? static_cast<std::uint32_t>(bytes[i + 1]) << 8 : 0;
        group |= count > 2 ? bytes[i + 2] : 0;
        for (size_t j = 0; j <= count; ++j) {
            out.push_back(alphabet[(group >> (18 - 6 * j)) & 63]);
        }
    }
    return out;
}

bool FromBase64Url(const std::string& link, size_t start, std::vector<unsigned char>& bytes)
{
    std::array<int, 256> value{};
    value.fill(-1);
    for (int i = 0; i < 64; ++i) {
        value[static_cast<unsigned char>(alphabet[i])] = i;
    }
    // One character left over holds six bits, too few for a byte, and ToBase64Url never produces
    // such a length.
    if ((link.size() - start) % 4 == 1) {
        return false;
    }
    std::uint32_t group = 0;
    int bits = 0;
    for (size_t i = start; i < link.size(); ++i) {
        const int digit = value[static_cast<unsigned char>(link[i])];
        if (digit < 0) {
            return false;
        }
        group = (group << 6) | static_cast<std::uint32_t>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<unsigned char>(group >> bits));
            // Only the bits not yet used stay, fewer than eight, so the next shift cannot
            // overflow.
            group &= (1u << bits) - 1;
        }
    }
    return true;
}

MapLink::Decoded Refuse(const std::string& why)
{
    MapLink::Decoded decoded;
    decoded.error = why;
    return decoded;
}

// Replays the tokens after the header; false on any token that does not fit.
bool Unpack(const std::vector<unsigned char>& in, size_t at, size_t length, std::string& text)
{
    text.reserve(length);
    while (at < in.size()) {
        std::uint64_t token = 0;
        if (!GetVarint(in, at, token)) {
            return false;
        }
        if (token % 2 == 0) {
            const std::uint64_t count = token / 2 + 1;
            // Comparing with what remains, rather than adding to the position, keeps a huge count
            // from wrapping around.
            if (count > in.size() - at || count > length - text.size()) {
                return false;
            }
            text.append(in.begin() + static_cast<long>(at), in.begin() + static_cast<long>(at + count));
            at += count;
            continue;
        }
        std::uint64_t distance = 0;
        if (!GetVarint(in, at, distance)) {
            return false;
        }
        const std::uint64_t count = token / 2 + minMatch;
        // The stored distance is one less than the real one, so it must be below the text's size;
        // a copy before any literal therefore fails.
        if (distance >= text.size() || count > length - text.size()) {
            return false;
        }
        const size_t from = text.size() - static_cast<size_t>(distance) - 1;
        // Copying one character at a time lets an overlapping copy read what it has just appended.
        for (size_t i = 0; i < count; ++i) {
            text.push_back(text[from + i]);
        }
    }
    return text.size() == length;
}

} // namespace

namespace MapLink {

std::string Encode(const std::string& text)
{
    return std::string(1, version) + ToBase64Url(Pack(text));
}

Decoded Decode(const std::string& link)
{
    const std::string damaged = "The link is damaged (cut short or changed on the way): ask for it again.";
    if (link.empty()) {
        return Refuse("The link carries no map.");
    }
    if (link[0] != version) {
        return Refuse("The link was made by another version of this page, which this page cannot read.");
    }
    if (link.size() > MapLink::largestLink) {
        return Refuse("The link is too long to be a map this page makes.");
    }
    std::vector<unsigned char> bytes;
    std::uint64_t length = 0;
    std::uint64_t checksum = 0;
    size_t at = 0;
    if (!FromBase64Url(link, 1, bytes) || !GetVarint(bytes, at, length) || !GetVarint(bytes, at, checksum)) {
        return Refuse(damaged);
    }
    // This has to come before Unpack, which reserves the stated length at once.
    if (length > largestText) {
        return Refuse("The link's map is larger than the largest map this page opens.");
    }
    Decoded decoded;
    if (!Unpack(bytes, at, static_cast<size_t>(length), decoded.text) || Checksum(decoded.text) != checksum) {
        return Refuse(damaged);
    }
    decoded.ok = true;
    return decoded;
}

} // namespace MapLink
