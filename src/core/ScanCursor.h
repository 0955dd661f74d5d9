#pragma once

#include <string>
#include <string_view>

// Reads a text the way the C library's formatted input reads a stream, so a file read word by word with
// scanf formats can be read from memory with the same outcome: every operation consumes exactly what
// scanf would consume, including the characters swallowed by a failed conversion.
class ScanCursor {
public:
    explicit ScanCursor(std::string_view text) : text(text) {}

    // "%s": the next run of non-whitespace characters, however long; false when only whitespace is left.
    bool ReadWord(std::string& word);

    // Runs a scanf format made of whitespace, ordinary characters, "%f" (stored into `floats` in turn)
    // and "%d" (stored into `ints` in turn; values outside int saturate rather than wrap). Returns what
    // scanf would: the number of conversions stored, or -1 when the input ended before the first one.
    int Scan(const char* format, float* floats, long long* ints);

    // How many characters have been consumed.
    size_t Position() const { return position; }

private:
    enum class Outcome { Stored, Mismatch, InputEnd };

    int Peek() const;
    int Take();
    void SkipSpace();
    Outcome ReadFloat(float& value);
    bool ReadSpecialFloat(std::string& buffer);
    bool ReadFloatDigits(std::string& buffer);
    Outcome ReadInt(long long& value);
    Outcome MatchCharacter(char expected);

    std::string_view text;
    size_t position = 0;
};
