#pragma once

#include <cstddef>
#include <string>

// A map's text carried in a link: the text packed with a small LZ77 (repeated rows and long runs of one
// character are what maze maps are made of), followed by its length and checksum, written in base64url
// after a version letter. The page puts it in the address fragment ("#map=..."), so no server ever sees
// it. A link is only ever decoded back into map text, which the page then hands to the game's own map
// reader like any file: nothing in a link is run.
namespace MapLink {

// The version letter that starts every link this code writes.
constexpr char version = '1';
// The longest map text a link may carry (a 1001 by 1001 map with room for comments).
constexpr size_t largestText = 2 * 1024 * 1024;
// The longest link Decode reads, version letter included: room for `largestText` even where packing gains
// nothing.
constexpr size_t largestLink = (largestText / 2) * 3;

// The link text for a map's text: `version`, then base64url with no padding.
std::string Encode(const std::string& text);

// What decoding a link gave: the map text, or why the link was refused.
struct Decoded {
    bool ok = false;
    std::string text;   // the map's text, when ok
    std::string error;  // a sentence for the person who opened the link, when not
};

// Decodes a link made by Encode. Anything else (another version, a cut or damaged link, one that would
// unpack to more than `largestText`) is refused with a message; no input makes it do more work than its
// length and `largestText` allow.
Decoded Decode(const std::string& link);

} // namespace MapLink
