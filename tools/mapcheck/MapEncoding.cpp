#include "MapEncoding.h"

std::string EncodingProblem(const std::string& text)
{
    const bool utf16Mark = text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0;
    // Without a mark, a header digit in UTF-16 is one zero byte beside it.
    const bool utf16Digit = text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
    if (utf16Mark || utf16Digit) {
        return "saved as UTF-16: save it as UTF-8";
    }
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) {
        return "starts with a UTF-8 byte-order mark: save it as UTF-8 without one";
    }
    return "";
}
