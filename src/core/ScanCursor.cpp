#include "core/ScanCursor.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The C locale's whitespace, as scanf skips it.
bool IsSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A decimal digit; end of text (-1) is none.
bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// A hexadecimal digit in either case.
bool IsHexDigit(int c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// ASCII lower case; end of text (-1) and other bytes pass through.
int ToLower(int c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Beyond this an integer is out of int's range anyway; saturating keeps it so without overflow.
constexpr long long integerCap = 1LL << 40;

} // namespace

// The next character as an unsigned byte, or -1 at the end; nothing is consumed.
int ScanCursor::Peek() const
{
    return position < text.size() ? static_cast<unsigned char>(text[position]) : -1;
}

// Consumes and returns the next character, or -1 at the end.
int ScanCursor::Take()
{
    const int c = Peek();
    if (c >= 0) {
        ++position;
    }
    return c;
}

// A whitespace directive: any amount of whitespace, none included.
void ScanCursor::SkipSpace()
{
    while (IsSpace(Peek())) {
        ++position;
    }
}

// Unlike "%s" into a fixed buffer, an overlong word stays one word and overruns nothing.
bool ScanCursor::ReadWord(std::string& word)
{
    SkipSpace();
    const size_t start = position;
    while (Peek() >= 0 && !IsSpace(Peek())) {
        ++position;
    }
    word.assign(text.substr(start, position - start));
    return position > start;
}

// Directive by directive; stops at the first mismatch or at the end of the text, as scanf does.
int ScanCursor::Scan(const char* format, float* floats, long long* ints)
{
    int stored = 0;
    for (const char* f = format; *f != '\0'; ++f) {
        if (IsSpace(static_cast<unsigned char>(*f))) {
            SkipSpace();
            continue;
        }
        Outcome outcome;
        const bool conversion = f[0] == '%' && (f[1] == 'f' || f[1] == 'd');
        if (conversion) {
            ++f;
            SkipSpace();
            outcome = *f == 'f' ? ReadFloat(*floats++) : ReadInt(*ints++);
        } else {
            outcome = MatchCharacter(*f);
        }
        if (outcome == Outcome::InputEnd) {
            return stored == 0 ? -1 : stored;
        }
        if (outcome == Outcome::Mismatch) {
            return stored;
        }
        stored += conversion ? 1 : 0;
    }
    return stored;
}

// "%f" after the whitespace: collects what scanf collects, then converts it as strtof does.
ScanCursor::Outcome ScanCursor::ReadFloat(float& value)
{
    if (Peek() < 0) {
        return Outcome::InputEnd;
    }
    std::string buffer;
    const bool gotSign = Peek() == '-' || Peek() == '+';
    if (gotSign) {
        buffer += static_cast<char>(Take());
        if (Peek() < 0) {
            return Outcome::Mismatch;
        }
    }
    const int first = ToLower(Peek());
    if (first == 'n' || first == 'i') {
        if (!ReadSpecialFloat(buffer)) {
            return Outcome::Mismatch;
        }
    } else {
        const bool hex = ReadFloatDigits(buffer);
        // Nothing but a sign, or a bare hexadecimal prefix, is no number.
        const size_t signLength = gotSign ? 1 : 0;
        if (buffer.size() == signLength || (hex && buffer.size() == signLength + 2)) {
            return Outcome::Mismatch;
        }
    }
    char* end = nullptr;
    const float converted = std::strtof(buffer.c_str(), &end);
    if (end == buffer.c_str()) {
        return Outcome::Mismatch;
    }
    value = converted;
    return Outcome::Stored;
}

// "nan", "inf" or "infinity" in any case. Trap: a mismatching letter is swallowed, not put back.
bool ScanCursor::ReadSpecialFloat(std::string& buffer)
{
    auto expect = [&](char lower) {
        const int c = Take();
        if (c < 0 || ToLower(c) != lower) {
            return false;
        }
        buffer += static_cast<char>(c);
        return true;
    };
    const int first = Take();
    buffer += static_cast<char>(first);
    if (ToLower(first) == 'n') {
        return expect('a') && expect('n');
    }
    if (!expect('n') || !expect('f')) {
        return false;
    }
    if (ToLower(Peek()) != 'i') {
        return true;
    }
    return expect('i') && expect('n') && expect('i') && expect('t') && expect('y');
}

// Digits, one decimal point and one exponent (decimal, or after "0x" hexadecimal with 'p'); true when
// the number is hexadecimal.
bool ScanCursor::ReadFloatDigits(std::string& buffer)
{
    bool hex = false;
    bool gotDigit = false;
    bool gotDot = false;
    bool gotExponent = false;
    if (Peek() == '0') {
        buffer += static_cast<char>(Take());
        if (ToLower(Peek()) == 'x') {
            buffer += static_cast<char>(Take());
            hex = true;
        } else {
            gotDigit = true;
        }
    }
    const char exponentChar = hex ? 'p' : 'e';
    while (true) {
        const int c = Peek();
        if (IsDigit(c) || (hex && !gotExponent && IsHexDigit(c))) {
            buffer += static_cast<char>(c);
            gotDigit = true;
        } else if (gotExponent && buffer.back() == exponentChar && (c == '-' || c == '+')) {
            buffer += static_cast<char>(c);
        } else if (gotDigit && !gotExponent && ToLower(c) == exponentChar) {
            buffer += exponentChar;
            gotExponent = true;
            gotDot = true;
        } else if (!gotDot && c == '.') {
            buffer += '.';
            gotDot = true;
        } else {
            return hex;
        }
        Take();
    }
}

// "%d" after the whitespace: an optional sign and decimal digits; a lone sign is swallowed.
ScanCursor::Outcome ScanCursor::ReadInt(long long& value)
{
    if (Peek() < 0) {
        return Outcome::InputEnd;
    }
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
        negative = Take() == '-';
    }
    if (!IsDigit(Peek())) {
        return Outcome::Mismatch;
    }
    long long magnitude = 0;
    while (IsDigit(Peek())) {
        magnitude = std::min(magnitude * 10 + (Take() - '0'), integerCap);
    }
    value = negative ? -magnitude : magnitude;
    return Outcome::Stored;
}

// An ordinary format character: it must come next, with no whitespace skipped before it.
ScanCursor::Outcome ScanCursor::MatchCharacter(char expected)
{
    const int c = Peek();
    if (c < 0) {
        return Outcome::InputEnd;
    }
    if (c != static_cast<unsigned char>(expected)) {
        return Outcome::Mismatch;
    }
    Take();
    return Outcome::Stored;
}
