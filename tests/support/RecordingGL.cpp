/*
 * Makes an unexpected OpenGL call a test failure and checks the order of the recorded calls.
 */
#include "support/RecordingGL.h"

#include <algorithm>

namespace RecordingGL {

void Install()
{
    HeadlessGL::Install();
    HeadlessGL::SetUnexpectedCallHandler(
        [](const std::string& name) { ADD_FAILURE() << "unexpected OpenGL call: " << name; });
}

testing::AssertionResult CalledInOrder(const std::vector<std::string>& names)
{
    const std::vector<std::string> recorded = Names();
    auto at = recorded.begin();
    for (const std::string& name : names) {
        at = std::find(at, recorded.end(), name);
        if (at == recorded.end()) {
            testing::AssertionResult failure = testing::AssertionFailure();
            failure << name << " missing or out of order; recorded:";
            for (const std::string& each : recorded) failure << " " << each;
            return failure;
        }
        // Steps past the match, so a name listed twice needs two calls: A, A matches a recording
        // of A, B, A but not A, B.
        ++at;
    }
    return testing::AssertionSuccess();
}

} // namespace RecordingGL
